#include "engine/run/GenerationRun.h"

#include "config/ConfigClass.h"
#include "config/ConfigJson.h"
#include "config/ConfigKeys.h"
#include "config/ConfigRecord.h"
#include "config/Languages.h"
#include "config/Log.h"
#include "config/LogPart.h"
#include "config/ReadLimits.h"
#include "config/VarLists.h"
#include "engine/ColumnCodes.h"
#include "engine/CombinedFields.h"
#include "engine/DataTables.h"
#include "engine/run/DataLoading.h"
#include "engine/run/RecordAssembly.h"
#include "engine/run/RunChecks.h"
#include "engine/writers/OutputWriter.h"
#include "engine/writers/ResultSink.h"
#include "platform/RandomSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

// The directories of PATH that do not exist yet, the deepest first: what
// resolving the input directory is about to create.
QStringList missingDirectories(const QString &path)
{
    QStringList missing;
    for (QString dir = QDir::cleanPath(QDir::current().absoluteFilePath(path)); !QFileInfo::exists(dir);) {
        missing << dir;
        const QString parent = QFileInfo(dir).path();
        if (parent == dir)
            break;
        dir = parent;
    }
    return missing;
}

const QStringList knownTypes = {QStringLiteral("CSV"), QStringLiteral("JSON"), QStringLiteral("XML"),
                                QStringLiteral("SQL"), QStringLiteral("XLSX")};

// A whole number of the record, or nothing when it holds none.
bool wholeNumber(const ConfigRecord &config, const QString &key, qint64 *value)
{
    const ConfigValue stored = config.value(key);
    bool ok = false;
    *value = stored.toInt(&ok);
    return ok && !stored.isFloat() && !stored.isBoolean() && !stored.isNull();
}

// Bounds of the whole-number settings. Lengths, ages and percentages beyond
// these make no test data, only a run that fills the memory or never ends.
struct Range
{
    qint64 low;
    qint64 high;
};

Range rangeOf(const QString &key)
{
    if (key == QLatin1String("NumberRecords"))
        return {0, 100000000};
    if (key == QLatin1String("StartNumberSequence"))
        return {-1000000000000000, 1000000000000000};
    if (key == QLatin1String("DeliveryDate"))
        return {-36500, 36500};
    return {-1000000, 1000000};
}

// The first whole-number setting outside its bounds, as a message.
QString outOfRange(const ConfigRecord &config)
{
    for (const ConfigRecord::Entry &entry : config.entries()) {
        if (ConfigKeys::DefaultValue(entry.key).type() != ConfigValue::Type::Integer
            || entry.key == QLatin1String("Language"))
            continue;
        const Range range = rangeOf(entry.key);
        QString shown;
        if (entry.value.isFloat()) {
            // 1e18 is a whole number too, beyond the range of any setting.
            const double value = entry.value.toDouble();
            if (value >= double(range.low) && value <= double(range.high))
                continue;
            shown = QString::fromLatin1(ConfigJson::floatText(value).value_or("nan"));
        } else {
            const qint64 value = config.integer(entry.key);
            if (value >= range.low && value <= range.high)
                continue;
            shown = QString::number(value);
        }
        return QCoreApplication::translate("GenerationRun", "%1 is %2, out of range: it must lie between %3 and %4")
            .arg(entry.key, shown)
            .arg(range.low)
            .arg(range.high);
    }
    return QString();
}

} // namespace

namespace {
QString stoppedAfter(qint64 delivered, qint64 records)
{
    return QCoreApplication::translate("GenerationRun", "The run was stopped after %1 of %2 records")
        .arg(delivered)
        .arg(records);
}

bool stopAsked(const GenerationRun::Hooks &hooks) { return hooks.stopRequested && hooks.stopRequested(); }

// Before each chunk, as before each record of a one-record chunk: the bar
// never shows 100 during a run.
void showProgress(const GenerationRun::Hooks &hooks, qint64 delivered, qint64 records)
{
    if (hooks.progress && records > 0)
        hooks.progress(int(100 * delivered / records));
}

// The first record of each country, counted from 0.
QVector<qint64> startsOf(const QVector<qint64> &shares)
{
    QVector<qint64> starts;
    qint64 start = 0;
    for (const qint64 share : shares) {
        starts << start;
        start += share;
    }
    return starts;
}

// The tables each worker draws from. Several workers draw from tables of
// their own: a shared table's texts would have their reference counts
// written by every core at once.
class WorkerTables
{
public:
    WorkerTables(const DataTables &tables, int threads)
        : m_tables(tables),
          m_own(size_t(threads))
    {
    }

    // On the worker WORKER only: its copy is made there, at its first chunk.
    // A single worker draws from the tables themselves.
    const DataTables &of(int worker)
    {
        if (m_own.size() <= 1)
            return m_tables;
        std::unique_ptr<DataTables> &own = m_own[size_t(worker)];
        if (!own)
            own = std::make_unique<DataTables>(m_tables.detached());
        return *own;
    }

private:
    const DataTables &m_tables;
    std::vector<std::unique_ptr<DataTables>> m_own;
};
} // namespace

GenerationRun::GenerationRun(const ConfigRecord &config, Log &log, const QString &logPath)
    : m_config(config),
      m_log(log),
      m_logPath(logPath),
      m_outputLanguage(OutputLanguageIndex(config))
{
    // Without the catalogue the titles keep their English source texts.
    static_cast<void>(m_catalogue.load(Languages::catalogue(m_outputLanguage)));
}

int GenerationRun::OutputLanguageIndex(const ConfigRecord &config)
{
    bool ok = false;
    const qint64 language = config.value(QStringLiteral("Language")).toInt(&ok);
    return ok ? Languages::outputIndex(language) : Languages::English;
}

GenerationRun::~GenerationRun() = default;

void GenerationRun::logLine(const QString &text) { m_log.WriteLog(text); }

QVector<qint64> GenerationRun::Shares(qint64 records, int countries)
{
    QVector<qint64> shares;
    if (countries <= 0)
        return shares;
    const qint64 quotient = records / countries;
    const qint64 remainder = records % countries;
    for (int i = 0; i < countries; ++i)
        shares << quotient + (i < remainder ? 1 : 0);
    return shares;
}

QString GenerationRun::OutputTypeOf(const ConfigRecord &config)
{
    const QString format = config.text(QStringLiteral("OutputFormat"));
    return format == QLatin1String("Excel") ? QStringLiteral("XLSX") : format;
}

QStringList GenerationRun::DataSetCodes(const QString &dataset)
{
    QStringList codes;
    for (const QString &code : dataset.split(QLatin1Char(';'))) {
        if (!code.isEmpty())
            codes << code;
    }
    return codes;
}

QString GenerationRun::Run(const Hooks &hooks)
{
    clearResults();
    const QTranslator *catalogue = hooks.translator ? hooks.translator : &m_catalogue;
    Plan plan;
    if (!CheckSettings(catalogue) || !StartLog(plan) || !ReadKey(plan) || !ReadColumns() || !ReadCounts(plan.countries)
        || !CheckResultName(plan))
        return stopped(hooks);
    ReadTitles(catalogue);
    if (!MakeRecords(plan, hooks) || !WriteResult() || !Finish())
        return stopped(hooks);
    return m_resultFile;
}

void GenerationRun::clearResults()
{
    m_closeResult = true;
    m_noCountry = false;
    m_refused = false;
    m_error.clear();
    m_values.clear();
    m_output.clear();
    m_previewCut = false;
    m_noOfLines = 0;
}

QString GenerationRun::stopped(const Hooks &hooks)
{
    m_closeResult = false;
    // The reason is on disk before the user reads it.
    m_log.flush();
    if (hooks.stopped)
        hooks.stopped(m_noCountry, m_error);
    return QString();
}

bool GenerationRun::fail(const QString &reason)
{
    m_error = reason;
    logLine(QStringLiteral("RUN STOPPED: ") + reason);
    return false;
}

bool GenerationRun::CheckSettings(const QTranslator *catalogue)
{
    const QString type = OutputTypeOf(m_config);
    const QStringList titles = ColumnTitles::Titles(ColumnTitles::ListOfLists(catalogue), m_config, m_outputLanguage);
    const QString inputDir = ConfigClass::get_InputPath(m_config.text(QStringLiteral("InputPath")));
    m_error = RunChecks::Refusal(m_config, titles, inputDir, type);
    m_refused = !m_error.isEmpty();
    return !m_refused;
}

bool GenerationRun::StartLog(Plan &plan)
{
    // Before the log opens: a refused name writes nothing anywhere.
    if (const RunFiles files = ConfigClass::GetRunFiles(m_config, QString(), m_logPath); !files.ok()) {
        m_error = files.message;
        m_refused = true;
        return false;
    }
    // Made only now, past every refusal, so that a refused run leaves the
    // disk as it was; the console's run log lies in it.
    plan.outputPath = m_config.text(QStringLiteral("OutputPath"));
    m_outputDir = ConfigClass::get_OutputPath(plan.outputPath);
    QDir().mkpath(m_outputDir);
    if (!m_log.OpenLog(m_logPath)) {
        // The log's own reason names the file already.
        return fail(m_log.lastError());
    }
    logLine(QStringLiteral("Starting Log"));
    logLine(QStringLiteral("START RUN"));
    // A NUL ends a path for the system: the files would land elsewhere.
    if (m_config.text(QStringLiteral("InputPath")).contains(QChar(0)))
        return fail(QCoreApplication::translate("GenerationRun", "InputPath may not hold a NUL character"));
    logLine(QStringLiteral("Output Path = ") + m_outputDir);
    return true;
}

bool GenerationRun::ReadKey(Plan &plan)
{
    // Without a usable key no data file can be read; the storage keeps the
    // key for the data files.
    m_storage = std::make_unique<ConfigClass>();
    plan.inputPath = m_config.text(QStringLiteral("InputPath"));
    plan.keyEnding = m_config.text(QStringLiteral("CSVFile"));
    const QStringList created = missingDirectories(ConfigClass::get_InputPath(plan.inputPath));
    const QString keyPath = ConfigClass::GetTestFile(QStringLiteral("crypto"), plan.inputPath, plan.keyEnding);
    const CryptoKeyResult key = m_storage->CryptoKey_Read(keyPath);
    if (!key.ok()) {
        // A run that cannot start leaves no empty input directory behind.
        for (const QString &dir : created)
            QDir().rmdir(dir);
        return fail(key.message.isEmpty()
                        ? QCoreApplication::translate("GenerationRun", "The key file %1 cannot be used").arg(keyPath)
                        : key.message);
    }
    logLine(QStringLiteral("Crypto Key Read"));
    return true;
}

bool GenerationRun::ReadColumns()
{
    m_colOrder.clear();
    // Every character makes an output column: a text of millions would stall
    // the run long before the first record.
    const QString order = m_config.text(QStringLiteral("ColumnOrder"));
    if (order.size() > ReadLimits::ColumnOrderLength)
        return fail(QCoreApplication::translate(
                        "GenerationRun", "ColumnOrder holds %1 characters; no choice of columns needs more than %2")
                        .arg(order.size())
                        .arg(ReadLimits::ColumnOrderLength));
    m_colOrder = order;
    logLine(QStringLiteral("Load Columnorder: ") + m_colOrder);
    m_selected.fill(false);
    for (const QChar code : m_colOrder) {
        const int column = ColumnCodes::indexOfCode(code);
        if (column >= 0)
            m_selected[size_t(column)] = true;
    }
    // Without a column the result would be an empty file passed off as a run.
    if (std::none_of(m_selected.cbegin(), m_selected.cend(), [](bool on) { return on; }))
        return fail(
            QCoreApplication::translate("GenerationRun", "No column is selected: choose the output columns first"));
    return true;
}

bool GenerationRun::ReadCounts(Countries &countries)
{
    // A number beyond the range is named as such, whole or not.
    if (const QString problem = outOfRange(m_config); !problem.isEmpty())
        return fail(problem);
    if (!wholeNumber(m_config, QStringLiteral("NumberRecords"), &countries.records))
        return fail(QCoreApplication::translate("GenerationRun", "NumberRecords is not a whole number of records"));
    countries.codes = DataSetCodes(m_config.text(QStringLiteral("Dataset")));
    if (countries.codes.size() > ReadLimits::DatasetEntries)
        return fail(QCoreApplication::translate("GenerationRun",
                                                "Dataset names %1 countries; no choice of countries needs more than %2")
                        .arg(countries.codes.size())
                        .arg(ReadLimits::DatasetEntries));
    if (countries.codes.isEmpty()) {
        // Not an error of the run: the user is asked to choose a country.
        m_noCountry = true;
        m_error = QCoreApplication::translate("GenerationRun", "No country selected");
        return false;
    }
    countries.shares = Shares(countries.records, int(countries.codes.size()));
    countries.starts = startsOf(countries.shares);
    return true;
}

bool GenerationRun::CheckResultName(Plan &plan)
{
    m_outputType = OutputTypeOf(m_config);
    if (!knownTypes.contains(m_outputType))
        return fail(QCoreApplication::translate("GenerationRun", "The output format %1 is unknown").arg(m_outputType));
    logLine(QStringLiteral("Output Path = ") + m_outputDir);
    plan.resultName = m_config.text(QStringLiteral("Resultfile"));
    // The name was checked with the run log's before the log opened.
    plan.resultEnding = m_config.text(m_outputType + QStringLiteral("File"));
    for (const QString &line : OutputWriter::UnknownFormatSettings(m_config))
        logLine(line);
    return true;
}

void GenerationRun::ReadTitles(const QTranslator *catalogue)
{
    const QStringList defaults = ColumnTitles::ListOfLists(catalogue, [this](const QString &line) { logLine(line); });
    m_titles = ColumnTitles::Titles(defaults, m_config, m_outputLanguage);
}

WriterContext GenerationRun::FormatContext(qint64 records) const
{
    WriterContext context;
    context.config = &m_config;
    context.values = &m_values;
    context.recordCount = records;
    context.columns = ColumnTitles::Columns(m_colOrder, m_titles);
    context.thisHeadline = m_titles;
    const int language = m_outputLanguage;
    context.translate = [language](const QString &name, const QString &value) {
        return CombinedFields::Translate(name, value, language);
    };
    return context;
}

bool GenerationRun::MakeRecords(const Plan &plan, const Hooks &hooks)
{
    // Every table is loaded before the workers start: while they run,
    // nothing they read changes.
    DataTables tables;
    if (!createSink(plan) || !loadTables(plan, tables))
        return false;
    logSplit(plan.countries);
    const Drawing drawing = prepareDrawing(plan.countries);
    if (!readyToOpen(hooks, plan.countries.records) || !OpenResult(plan))
        return false;
    const Delivery delivery = runPool(tables, drawing, hooks);
    if (!delivery.complete) {
        m_sink.reset();
        return fail(!delivery.failure.isEmpty() ? delivery.failure
                                                : stoppedAfter(delivery.delivered, plan.countries.records));
    }
    logCounts(plan.countries, delivery.delivered);
    return true;
}

bool GenerationRun::createSink(const Plan &plan)
{
    m_sink = ResultSink::create(m_outputType, FormatContext(plan.countries.records),
                                {plan.outputPath, plan.resultName, plan.resultEnding}, m_output);
    // Refused before a record is made or a file opened: a result that cannot
    // hold the run is never written in part.
    if (const QString refusal = m_sink->refusal(); !refusal.isEmpty())
        return fail(refusal);
    return true;
}

bool GenerationRun::loadTables(const Plan &plan, DataTables &tables)
{
    DataLoading loading(*m_storage, plan.inputPath, plan.keyEnding, [this](const QString &line) { logLine(line); });
    if (!loading.ReadWWData(tables))
        return fail(loading.errorString());
    // A country named several times shares one set of tables: its files are
    // read and decrypted once.
    QSet<QString> loaded;
    for (const QString &code : plan.countries.codes) {
        if (loaded.contains(code))
            continue;
        loaded.insert(code);
        if (!loading.ReadCountryData(code, m_selected, tables))
            return fail(loading.errorString());
    }
    return true;
}

void GenerationRun::logSplit(const Countries &countries)
{
    const qint64 records = countries.records;
    logLine(QStringLiteral("PER COUNTRY DIV = ") + QString::number(records / countries.codes.size()));
    logLine(QStringLiteral("PER COUNTRY MOD = ") + QString::number(records % countries.codes.size()));
    logLine(QStringLiteral("START PER COUNTRY"));
}

GenerationRun::Drawing GenerationRun::prepareDrawing(const Countries &countries) const
{
    RecordAssembly::Settings settings = RecordAssembly::Settings::fromConfig(m_config, m_outputLanguage);
    // One draw of the program-wide generator seeds the whole run.
    const quint64 runSeed = RandomSource::engine()();
    return {std::move(settings), runSeed, countries};
}

bool GenerationRun::readyToOpen(const Hooks &hooks, qint64 records)
{
    // A stop asked for while the data loaded opens no result.
    if (stopAsked(hooks))
        return fail(stoppedAfter(0, records));
    // The start of the log and the run's settings are on disk before the
    // first record is made.
    return m_log.flush() || fail(m_log.lastError());
}

GenerationRun::Delivery GenerationRun::runPool(const DataTables &tables, const Drawing &drawing, const Hooks &hooks)
{
    Delivery delivery;
    const qint64 records = drawing.countries.records;
    const ChunkPool pool(records, m_chunkSize, m_threads, m_sink->chunksAheadPerWorker(), m_bounds);
    WorkerTables workerTables(tables, pool.threads());
    const ChunkPool::Make make = [&](ChunkPool::Chunk &chunk) {
        MakeChunk(chunk, workerTables.of(chunk.worker), drawing);
    };
    const ChunkPool::Deliver deliver = [&](ChunkPool::Chunk &chunk) {
        showProgress(hooks, delivery.delivered, records);
        return deliverChunk(chunk, hooks, delivery);
    };
    const ChunkPool::Idle idle = [&] {
        showProgress(hooks, delivery.delivered, records);
        return !stopAsked(hooks);
    };
    const ChunkPool::Queued queued = [&] { return m_sink->queuedBytes() + m_log.queuedBytes(); };
    delivery.complete = pool.run(make, deliver, idle, queued);
    m_peakFlightBytes = pool.peakFlightBytes();
    return delivery;
}

bool GenerationRun::deliverChunk(ChunkPool::Chunk &chunk, const Hooks &hooks, Delivery &delivery)
{
    if (stopAsked(hooks))
        return false;
    if (!m_log.WritePart(std::move(chunk.log))) {
        delivery.failure = m_log.lastError();
        return false;
    }
    if (!m_sink->write(chunk)) {
        delivery.failure = m_sink->errorString();
        return false;
    }
    // A part the store could not put on disk fails the run: a preview
    // would miss records, and the disk the result needs is full.
    if (!m_values.appendStore(std::move(chunk.store))) {
        delivery.failure = m_values.errorString();
        return false;
    }
    delivery.delivered += chunk.count;
    return true;
}

void GenerationRun::logCounts(const Countries &countries, qint64 delivered)
{
    // Countries left without a record still say so, after the last record.
    for (int c = 0; c < countries.codes.size(); ++c) {
        if (countries.starts.at(c) >= countries.records)
            LogCountryStart(m_log, countries, c);
    }
    m_noOfLines = delivered;
    logLine(QStringLiteral("LAST LINE NUMBER                 = ") + QString::number(delivered));
    logLine(QStringLiteral("NUMBER RECORDS                   = ") + QString::number(countries.records));
    logLine(QStringLiteral("NUMBER OF LINES AFTER GENERATING = ") + QString::number(m_noOfLines));
}

template <class Lines>
void GenerationRun::LogCountryStart(Lines &log, const Countries &countries, int country)
{
    const QString &code = countries.codes.at(country);
    log.WriteLog(QStringLiteral("START NEW COUNTRY = ") + code);
    log.WriteLog(QStringLiteral("NUMBER OF LINES PER COUNTRY ") + code + QStringLiteral(" = ")
                 + QString::number(countries.shares.at(country)));
}

void GenerationRun::MakeChunk(ChunkPool::Chunk &chunk, const DataTables &tables, const Drawing &drawing) const
{
    RandomSource::Engine stream = RandomSource::stream(drawing.runSeed, quint64(chunk.index));
    const RandomSource::StreamScope scope(stream);
    LogPart lines;
    ChunkWork work{chunk, lines, tables, drawing, chunk.first + chunk.count};
    const qint64 begin = chunk.first;
    startPart(work, chunk.count);
    if (!chunk.mayGoOn())
        return;
    const Countries &countries = drawing.countries;
    for (int c = 0; c < countries.codes.size(); ++c) {
        const qint64 first = countries.starts.at(c);
        if (first >= begin && first < work.end)
            LogCountryStart(lines, countries, c);
        const qint64 from = qMax(first, begin);
        const qint64 to = qMin(first + countries.shares.at(c), work.end);
        if (from < to && !makeCountryRecords(work, c, from, to))
            return;
    }
    endPart(chunk, lines, work.end, true);
}

void GenerationRun::startPart(ChunkWork &work, qint64 records) const
{
    // Room for a part's log lines at once: growing buffers cost more than
    // the lines themselves.
    work.lines.reserve(records);
    work.chunk.store.reserve(records);
}

bool GenerationRun::makeCountryRecords(ChunkWork &work, int country, qint64 from, qint64 to) const
{
    ChunkPool::Chunk &chunk = work.chunk;
    // The chunk's own copy of the code: its records copy and hash it many
    // times, and the shared one's reference count, written by every core at
    // once, sits beside its characters.
    const QString &shared = work.drawing.countries.codes.at(country);
    const QString code(shared.constData(), shared.size());
    RecordAssembly assembly(m_config, work.tables, chunk.store, m_selected, work.drawing.settings);
    assembly.setRunLog(&work.lines);
    assembly.PrepareCharacterSets();
    assembly.StartCountry();
    for (qint64 r = from; r < to; ++r) {
        assembly.Newline(code, r + 1);
        if (r + 1 == work.end)
            break;
        if (!chunk.mayGoOn())
            return false;
        // Records of long values go on in parts of bounded bytes; the
        // records themselves stay those of the whole chunk.
        if (chunk.partFull()) {
            endPart(chunk, work.lines, r + 1, false);
            if (!chunk.handOn())
                return false;
            startPart(work, work.end - chunk.first);
        }
    }
    return true;
}

void GenerationRun::endPart(ChunkPool::Chunk &chunk, LogPart &lines, qint64 end, bool last) const
{
    chunk.count = end - chunk.first;
    chunk.last = last;
    chunk.log = std::exchange(lines, LogPart());
    m_sink->prepare(chunk);
}

bool GenerationRun::OpenResult(const Plan &plan)
{
    m_resultFile = ConfigClass::GetResultFile(plan.outputPath, plan.resultName, m_outputType, plan.resultEnding);
    // Checked at the start; again here, as the data took time to load.
    if (const QString problem = ConfigClass::WriteTargetProblem(m_resultFile, false); !problem.isEmpty()) {
        m_refused = true;
        return fail(problem);
    }
    return m_sink->open(m_resultFile) || fail(m_sink->errorString());
}

bool GenerationRun::WriteResult()
{
    logLine(QStringLiteral("Nach Resultfile Output Path = ") + m_outputDir);
    for (const QString &line : OutputWriter::HeadlineLog(m_titles))
        logLine(line);
    logLine(QStringLiteral("AFTER HEADLINE NUMBER OF LINE = ") + QString::number(m_noOfLines));
    const bool written = m_sink->finish([this](const QString &line) { logLine(line); });
    m_previewCut = m_sink->previewCut();
    if (!written) {
        const QString reason = m_sink->errorString();
        m_sink.reset();
        return fail(reason);
    }
    m_resultFile = m_sink->resultFile();
    return true;
}

bool GenerationRun::Finish()
{
    // The result is written whole beside the earlier one; the log ends
    // before it takes the name, so that a log that cannot end (a full disk)
    // fails the run with the earlier result still in place. What is left,
    // the rename, writes nothing.
    logLine(QStringLiteral("LASTLINE"));
    if (!m_log.CloseLog() || m_log.failed()) {
        m_sink.reset();
        return fail(m_log.lastError());
    }
    const bool placed = m_sink->commit();
    const QString reason = m_sink->errorString();
    m_sink.reset();
    if (!placed)
        return fail(reason);
    m_closeResult = true;
    return true;
}
