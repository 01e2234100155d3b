#include "engine/run/GenerationRun.h"

#include "config/ConfigClass.h"
#include "config/ConfigJson.h"
#include "config/ConfigKeys.h"
#include "config/ConfigRecord.h"
#include "config/Languages.h"
#include "config/Log.h"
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
    m_closeResult = true;
    m_noCountry = false;
    m_refused = false;
    m_error.clear();
    m_values.clear();
    m_output.clear();
    m_previewCut = false;
    m_noOfLines = 0;

    const QTranslator *catalogue = hooks.translator ? hooks.translator : &m_catalogue;
    if (!CheckSettings(catalogue) || !StartLog() || !ReadKey() || !ReadColumns() || !ReadCounts() || !CheckResultName())
        return stopped(hooks);
    ReadTitles(catalogue);
    if (!MakeRecords(hooks) || !WriteResult() || !Finish())
        return stopped(hooks);
    return m_resultFile;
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

bool GenerationRun::StartLog()
{
    // Before the log opens: a refused name writes nothing anywhere.
    if (const RunFiles files = ConfigClass::GetRunFiles(m_config, QString(), m_logPath); !files.ok()) {
        m_error = files.message;
        return false;
    }
    if (!m_log.OpenLog(m_logPath)) {
        // The log's own reason names the file already.
        return fail(m_log.lastError());
    }
    logLine(QStringLiteral("Starting Log"));
    logLine(QStringLiteral("START RUN"));
    // A NUL ends a path for the system: the files would land elsewhere.
    if (m_config.text(QStringLiteral("InputPath")).contains(QChar(0)))
        return fail(QCoreApplication::translate("GenerationRun", "InputPath may not hold a NUL character"));
    m_outputPath = m_config.text(QStringLiteral("OutputPath"));
    m_outputDir = ConfigClass::get_OutputPath(m_outputPath);
    QDir().mkpath(m_outputDir);
    logLine(QStringLiteral("Output Path = ") + m_outputDir);
    return true;
}

bool GenerationRun::ReadKey()
{
    // Without a usable key no data file can be read; the storage keeps the
    // key for the data files.
    m_storage = std::make_unique<ConfigClass>();
    m_inputPath = m_config.text(QStringLiteral("InputPath"));
    m_keyEnding = m_config.text(QStringLiteral("CSVFile"));
    const QStringList created = missingDirectories(ConfigClass::get_InputPath(m_inputPath));
    const QString keyPath = ConfigClass::GetTestFile(QStringLiteral("crypto"), m_inputPath, m_keyEnding);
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

bool GenerationRun::ReadCounts()
{
    // A number beyond the range is named as such, whole or not.
    if (const QString problem = outOfRange(m_config); !problem.isEmpty())
        return fail(problem);
    if (!wholeNumber(m_config, QStringLiteral("NumberRecords"), &m_numberRecords))
        return fail(QCoreApplication::translate("GenerationRun", "NumberRecords is not a whole number of records"));
    m_dataSet = DataSetCodes(m_config.text(QStringLiteral("Dataset")));
    if (m_dataSet.size() > ReadLimits::DatasetEntries)
        return fail(QCoreApplication::translate("GenerationRun",
                                                "Dataset names %1 countries; no choice of countries needs more than %2")
                        .arg(m_dataSet.size())
                        .arg(ReadLimits::DatasetEntries));
    if (m_dataSet.isEmpty()) {
        // Not an error of the run: the user is asked to choose a country.
        m_noCountry = true;
        m_error = QCoreApplication::translate("GenerationRun", "No country selected");
        return false;
    }
    return true;
}

bool GenerationRun::CheckResultName()
{
    m_outputType = OutputTypeOf(m_config);
    if (!knownTypes.contains(m_outputType))
        return fail(QCoreApplication::translate("GenerationRun", "The output format %1 is unknown").arg(m_outputType));
    logLine(QStringLiteral("Output Path = ") + m_outputDir);
    m_resultName = m_config.text(QStringLiteral("Resultfile"));
    // The name was checked with the run log's before the log opened.
    m_resultEnding = m_config.text(m_outputType + QStringLiteral("File"));
    for (const QString &line : OutputWriter::UnknownFormatSettings(m_config))
        logLine(line);
    return true;
}

void GenerationRun::ReadTitles(const QTranslator *catalogue)
{
    const QStringList defaults = ColumnTitles::ListOfLists(catalogue, [this](const QString &line) { logLine(line); });
    m_titles = ColumnTitles::Titles(defaults, m_config, m_outputLanguage);
}

WriterContext GenerationRun::FormatContext() const
{
    WriterContext context;
    context.config = &m_config;
    context.values = &m_values;
    context.recordCount = m_numberRecords;
    context.columns = ColumnTitles::Columns(m_colOrder, m_titles);
    context.thisHeadline = m_titles;
    const int language = m_outputLanguage;
    context.translate = [language](const QString &name, const QString &value) {
        return CombinedFields::Translate(name, value, language);
    };
    return context;
}

bool GenerationRun::MakeRecords(const Hooks &hooks)
{
    m_sink = ResultSink::create(m_outputType, FormatContext(), {m_outputPath, m_resultName, m_resultEnding}, m_output);
    // Refused before a record is made or a file opened: a result that cannot
    // hold the run is never written in part.
    if (const QString refusal = m_sink->refusal(); !refusal.isEmpty())
        return fail(refusal);
    // Every table is loaded before the workers start: while they run,
    // nothing they read changes.
    DataTables tables;
    DataLoading loading(*m_storage, m_inputPath, m_keyEnding, [this](const QString &line) { logLine(line); });
    if (!loading.ReadWWData(tables))
        return fail(loading.errorString());
    // A country named several times shares one set of tables: its files are
    // read and decrypted once.
    QSet<QString> loaded;
    for (const QString &code : m_dataSet) {
        if (loaded.contains(code))
            continue;
        loaded.insert(code);
        if (!loading.ReadCountryData(code, m_selected, tables))
            return fail(loading.errorString());
    }
    m_shares = Shares(m_numberRecords, int(m_dataSet.size()));
    m_starts.clear();
    qint64 start = 0;
    for (const qint64 share : m_shares) {
        m_starts << start;
        start += share;
    }

    logLine(QStringLiteral("PER COUNTRY DIV = ") + QString::number(m_numberRecords / m_dataSet.size()));
    logLine(QStringLiteral("PER COUNTRY MOD = ") + QString::number(m_numberRecords % m_dataSet.size()));
    logLine(QStringLiteral("START PER COUNTRY"));

    const RecordAssembly::Settings settings = RecordAssembly::Settings::fromConfig(m_config, m_outputLanguage);
    // One draw of the program-wide generator seeds the whole run.
    const quint64 runSeed = RandomSource::engine()();
    const QByteArray lineEnd = m_log.lineEnd();
    // A stop asked for while the data loaded opens no result.
    if (hooks.stopRequested && hooks.stopRequested())
        return fail(stoppedAfter(0, m_numberRecords));
    // The start of the log and the run's settings are on disk before the
    // first record is made.
    if (!m_log.flush())
        return fail(m_log.lastError());
    if (!OpenResult())
        return false;

    qint64 delivered = 0;
    const auto progress = [&] {
        if (hooks.progress && m_numberRecords > 0)
            hooks.progress(int(100 * delivered / m_numberRecords));
    };
    QString failure;
    const ChunkPool pool(m_numberRecords, m_chunkSize, m_threads, m_sink->chunksAheadPerWorker(), m_bounds);
    // Several workers draw from tables of their own: a shared table's texts
    // would have their reference counts written by every core at once.
    std::vector<std::unique_ptr<DataTables>> ownTables(size_t(pool.threads()));
    const ChunkPool::Make make = [&](ChunkPool::Chunk &chunk) {
        const DataTables *drawn = &tables;
        if (pool.threads() > 1) {
            std::unique_ptr<DataTables> &own = ownTables[size_t(chunk.worker)];
            if (!own)
                own = std::make_unique<DataTables>(tables.detached());
            drawn = own.get();
        }
        MakeChunk(chunk, *drawn, settings, runSeed, lineEnd);
    };
    const ChunkPool::Deliver deliver = [&](ChunkPool::Chunk &chunk) {
        // Before each chunk, as before each record of a one-record chunk:
        // the bar never shows 100 during a run.
        progress();
        if (hooks.stopRequested && hooks.stopRequested())
            return false;
        if (!m_log.WriteBlock(std::move(chunk.log))) {
            failure = m_log.lastError();
            return false;
        }
        if (!m_sink->write(chunk)) {
            failure = m_sink->errorString();
            return false;
        }
        // A part the store could not put on disk fails the run: a preview
        // would miss records, and the disk the result needs is full.
        if (!m_values.appendStore(std::move(chunk.store))) {
            failure = m_values.errorString();
            return false;
        }
        delivered += chunk.count;
        return true;
    };
    const ChunkPool::Idle idle = [&] {
        progress();
        return !(hooks.stopRequested && hooks.stopRequested());
    };
    const bool complete = pool.run(make, deliver, idle);
    m_peakFlightBytes = pool.peakFlightBytes();
    if (!complete) {
        m_sink.reset();
        return fail(!failure.isEmpty() ? failure : stoppedAfter(delivered, m_numberRecords));
    }
    // Countries left without a record still say so, after the last record.
    for (int c = 0; c < m_dataSet.size(); ++c) {
        if (m_starts.at(c) >= m_numberRecords)
            LogCountryStart(m_log, c);
    }

    m_noOfLines = delivered;
    logLine(QStringLiteral("LAST LINE NUMBER                 = ") + QString::number(delivered));
    logLine(QStringLiteral("NUMBER RECORDS                   = ") + QString::number(m_numberRecords));
    logLine(QStringLiteral("NUMBER OF LINES AFTER GENERATING = ") + QString::number(m_noOfLines));
    return true;
}

void GenerationRun::LogCountryStart(Log &log, int country) const
{
    const QString &code = m_dataSet.at(country);
    log.WriteLog(QStringLiteral("START NEW COUNTRY = ") + code);
    log.WriteLog(QStringLiteral("NUMBER OF LINES PER COUNTRY ") + code + QStringLiteral(" = ")
                 + QString::number(m_shares.at(country)));
}

void GenerationRun::MakeChunk(ChunkPool::Chunk &chunk, const DataTables &tables,
                              const RecordAssembly::Settings &settings, quint64 runSeed,
                              const QByteArray &lineEnd) const
{
    RandomSource::Engine stream = RandomSource::stream(runSeed, quint64(chunk.index));
    const RandomSource::StreamScope scope(stream);
    // Room for a part's log lines at once, in a block the log's writer is
    // done with where it has one: growing buffers and fresh memory cost more
    // than the lines themselves.
    const qsizetype lineBytes = 80;
    const qsizetype selected = qsizetype(std::count(m_selected.cbegin(), m_selected.cend(), true));
    Log lines;
    const auto startPart = [&](qint64 records) {
        QByteArray room = m_log.spareBlock();
        room.reserve(qMax(room.capacity(), qsizetype(records) * selected * lineBytes + 4096));
        lines.StartMemory(lineEnd, std::move(room));
        chunk.store.reserve(records);
    };
    const qint64 begin = chunk.first;
    const qint64 end = chunk.first + chunk.count;
    startPart(chunk.count);
    if (!chunk.mayGoOn())
        return;
    for (int c = 0; c < m_dataSet.size(); ++c) {
        const qint64 first = m_starts.at(c);
        if (first >= begin && first < end)
            LogCountryStart(lines, c);
        const qint64 from = qMax(first, begin);
        const qint64 to = qMin(first + m_shares.at(c), end);
        if (from >= to)
            continue;
        // The chunk's own copy of the code: its records copy and hash it
        // many times, and the shared one's reference count, written by every
        // core at once, sits beside its characters.
        const QString &code = m_dataSet.at(c);
        const QString country(code.constData(), code.size());
        RecordAssembly assembly(m_config, tables, chunk.store, m_selected, settings);
        assembly.setRunLog(&lines);
        assembly.PrepareCharacterSets();
        assembly.StartCountry();
        for (qint64 r = from; r < to; ++r) {
            assembly.Newline(country, r + 1);
            if (r + 1 == end)
                break;
            if (!chunk.mayGoOn())
                return;
            // Records of long values go on in parts of bounded bytes; the
            // records themselves stay those of the whole chunk.
            if (chunk.partFull()) {
                chunk.count = r + 1 - chunk.first;
                chunk.last = false;
                chunk.log = lines.TakeMemory();
                m_sink->prepare(chunk);
                if (!chunk.handOn())
                    return;
                startPart(end - chunk.first);
            }
        }
    }
    chunk.count = end - chunk.first;
    chunk.last = true;
    chunk.log = lines.TakeMemory();
    m_sink->prepare(chunk);
}

bool GenerationRun::OpenResult()
{
    m_resultFile = ConfigClass::GetResultFile(m_outputPath, m_resultName, m_outputType, m_resultEnding);
    // Checked at the start; again here, as the data took time to load.
    if (const QString problem = ConfigClass::WriteTargetProblem(m_resultFile, false); !problem.isEmpty())
        return fail(problem);
    return m_sink->open(m_resultFile) || fail(m_sink->errorString());
}

bool GenerationRun::WriteResult()
{
    logLine(QStringLiteral("Nach Resultfile Output Path = ") + m_outputDir);
    for (const QString &line : OutputWriter::HeadlineLog(m_titles))
        logLine(line);
    logLine(QStringLiteral("AFTER HEADLINE NUMBER OF LINE = ") + QString::number(m_noOfLines));
    const bool written = m_sink->commit([this](const QString &line) { logLine(line); });
    const QString reason = m_sink->errorString();
    if (written)
        m_resultFile = m_sink->resultFile();
    m_previewCut = m_sink->previewCut();
    m_sink.reset();
    return written || fail(reason);
}

bool GenerationRun::Finish()
{
    logLine(QStringLiteral("LASTLINE"));
    // A run log that could not be written is a failed run too.
    if (!m_log.CloseLog() || m_log.failed())
        return fail(m_log.lastError());
    m_closeResult = true;
    return true;
}
