/*
 * Carries out one run, from the settings to the finished result file. Run() opens the log, checks
 * the key and the settings, loads the data, lets RecordAssembly make the records country by
 * country and then passes m_values to an OutputWriter. The order matters: the key comes before the
 * data files, a country's tables before its records, and the titles before the writer's context.
 * An error ends the run through stop(), whose empty text is Run()'s result; success returns the
 * path of the file.
 */
#include "GenerationRun.h"

#include "ColumnCodes.h"
#include "CombinedFields.h"
#include "ConfigClass.h"
#include "ConfigRecord.h"
#include "DataLoading.h"
#include "DataTables.h"
#include "Log.h"
#include "OutputWriter.h"
#include "RecordAssembly.h"
#include "VarLists.h"
#include "config/Languages.h"

#include <QDir>

namespace {

// Compared after "Excel" has become "XLSX"; the name also forms the settings key of the file
// ending, such as "CSVFile".
const QStringList knownTypes = {QStringLiteral("CSV"), QStringLiteral("JSON"),
                                QStringLiteral("XML"), QStringLiteral("SQL"),
                                QStringLiteral("XLSX")};

// A whole number of the record, or nothing when it holds none.
bool wholeNumber(const ConfigRecord &config, const QString &key, qint64 *value)
{
    const ConfigValue stored = config.value(key);
    bool ok = false;
    *value = stored.toInt(&ok);
    // Floats, booleans and null are refused even where toInt() accepts them. *value is written in
    // either case, so the caller must test the result before using it.
    return ok && !stored.isFloat() && !stored.isBoolean() && !stored.isNull();
}

} // namespace

GenerationRun::GenerationRun(const ConfigRecord &config, Log &log, const QString &logPath)
    : m_config(config), m_log(log), m_logPath(logPath), m_outputLanguage(OutputLanguageIndex(config))
{
    // Without the catalogue the titles keep their English source texts.
    static_cast<void>(m_catalogue.load(Languages::catalogue(m_outputLanguage)));
}

int GenerationRun::OutputLanguageIndex(const ConfigRecord &config)
{
    bool ok = false;
    const qint64 language = config.value(QStringLiteral("Language")).toInt(&ok);
    // A setting that does not convert to a number gives English.
    return ok ? Languages::outputIndex(language) : Languages::English;
}

GenerationRun::~GenerationRun() = default;

void GenerationRun::logLine(const QString &text)
{
    m_log.WriteLog(text);
}

// Records the reason, logs it and tells the caller's hook, if there is one. The empty text it
// returns lets Run() leave with "return stop(...)". The hook's false marks an error; a run without
// a country passes true instead.
QString GenerationRun::stop(const Hooks &hooks, const QString &reason)
{
    m_error = reason;
    m_closeResult = false;
    logLine(QStringLiteral("RUN STOPPED: ") + reason);
    // The reason is on disk before the user reads it.
    m_log.flush();
    if (hooks.stopped)
        hooks.stopped(false, reason);
    return QString();
}

// Splits the records evenly and gives the first countries one more each until the remainder is
// used up: 10 records for 3 countries give 4, 3, 3, and 2 records give 1, 1, 0. The shares add up
// to the record count for any count from 0 up.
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

// "DE;;AT;" gives DE and AT. A code that is listed twice stays twice and gets two shares.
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
    // Drops what an earlier call left in the members, so that its records and output do not mix
    // with the new ones.
    m_closeResult = true;
    m_error.clear();
    m_values.clear();
    m_output.clear();
    m_noOfLines = 0;

    // 1-2: log and output directory.
    if (!m_log.OpenLog(m_logPath)) {
        return stop(hooks, QStringLiteral("The run log %1 cannot be written: %2")
                               .arg(m_logPath, m_log.lastError()));
    }
    logLine(QStringLiteral("Starting Log"));
    logLine(QStringLiteral("START RUN"));
    const QString outputPath = m_config.text(QStringLiteral("OutputPath"));
    m_outputDir = ConfigClass::get_OutputPath(outputPath);
    QDir().mkpath(m_outputDir);
    logLine(QStringLiteral("Output Path = ") + m_outputDir);

    // 3: the key file; without a usable key no data file can be read.
    ConfigClass storage;
    const QString inputPath = m_config.text(QStringLiteral("InputPath"));
    // The setting "CSVFile" serves here as the ending of the key file and the data files, whatever
    // the output format is.
    const QString keyEnding = m_config.text(QStringLiteral("CSVFile"));
    const QString keyPath = ConfigClass::GetTestFile(QStringLiteral("crypto"), inputPath, keyEnding);
    const CryptoKeyResult key = storage.CryptoKey_Read(keyPath);
    if (!key.ok()) {
        return stop(hooks, key.message.isEmpty()
                               ? QStringLiteral("The key file %1 cannot be used").arg(keyPath)
                               : key.message);
    }
    logLine(QStringLiteral("Crypto Key Read"));

    // 4: columns.
    m_colOrder = m_config.text(QStringLiteral("ColumnOrder"));
    logLine(QStringLiteral("Load Columnorder: ") + m_colOrder);
    // Cleared first, as the loop only ever sets entries. A character that is no column code
    // selects nothing.
    m_selected.fill(false);
    for (const QChar code : m_colOrder) {
        const int column = ColumnCodes::indexOfCode(code);
        if (column >= 0)
            m_selected[size_t(column)] = true;
    }

    // 5-6: record count and countries.
    qint64 numberRecords = 0;
    // The sign is tested only once the number has been read. Zero is accepted: no record is made,
    // yet the writer still gets its Headline and Lastline calls.
    if (!wholeNumber(m_config, QStringLiteral("NumberRecords"), &numberRecords) || numberRecords < 0)
        return stop(hooks, QStringLiteral("NumberRecords is not a whole number of records"));
    const QStringList dataSet = DataSetCodes(m_config.text(QStringLiteral("Dataset")));
    // Handled apart from stop(): no "RUN STOPPED" line is logged and the hook receives true.
    // Leaving here also keeps the divisions by the number of countries below from dividing by
    // zero.
    if (dataSet.isEmpty()) {
        m_closeResult = false;
        m_error = QStringLiteral("No country selected");
        m_log.flush();
        if (hooks.stopped)
            hooks.stopped(true, m_error);
        return QString();
    }

    // 7-9: output type, directory and result name.
    m_outputType = m_config.text(QStringLiteral("OutputFormat"));
    // Renamed before the ending is looked up, so its key is "XLSXFile" and not "ExcelFile".
    if (m_outputType == QLatin1String("Excel"))
        m_outputType = QStringLiteral("XLSX");
    if (!knownTypes.contains(m_outputType))
        return stop(hooks, QStringLiteral("The output format %1 is unknown").arg(m_outputType));
    logLine(QStringLiteral("Output Path = ") + m_outputDir);
    const QString resultName = m_config.text(QStringLiteral("Resultfile"));
    const QString resultEnding = m_config.text(m_outputType + QStringLiteral("File"));
    // Name and ending make one file name; they may not lead out of the directory.
    if (!ConfigClass::isSafeFileStem(resultName) || !ConfigClass::isSafeFileStem(resultName + resultEnding)) {
        // The joined name is tested as well because ".." can arise at the seam: "a." and ".csv"
        // are each without it, "a..csv" is not.
        return stop(hooks, QStringLiteral("The result file name \"%1\" may not hold a path "
                                          "separator or \"..\"")
                               .arg(resultName + resultEnding));
    }

    // 10-13: settings, generators and the world data.
    const int language = m_outputLanguage;
    DataTables tables;
    DataLoading loading(storage, inputPath, keyEnding, [this](const QString &line) { logLine(line); });
    // World-wide tables are read once; each country's tables are added to the same object in the
    // loop below.
    if (!loading.ReadWWData(tables))
        return stop(hooks, loading.errorString());
    RecordAssembly assembly(m_config, tables, m_values, m_selected,
                            RecordAssembly::Settings::fromConfig(m_config, language),
                            [this](const QString &line) { logLine(line); });
    assembly.setRunLog(&m_log);
    assembly.PrepareCharacterSets();

    m_values.reserve(numberRecords);

    // 14-15: the records, country by country.
    const QVector<qint64> shares = Shares(numberRecords, int(dataSet.size()));
    logLine(QStringLiteral("PER COUNTRY DIV = ") + QString::number(numberRecords / dataSet.size()));
    logLine(QStringLiteral("PER COUNTRY MOD = ") + QString::number(numberRecords % dataSet.size()));
    // Counts on across the countries, so the first record of the second country follows the last
    // of the first.
    qint64 linenumber = 0;
    logLine(QStringLiteral("START PER COUNTRY"));
    for (int c = 0; c < dataSet.size(); ++c) {
        const QString &code = dataSet.at(c);
        // A country's data must be in place before StartCountry() and the first Newline() for it.
        if (!loading.ReadCountryData(code, m_selected, tables))
            return stop(hooks, loading.errorString());
        assembly.StartCountry();
        logLine(QStringLiteral("START NEW COUNTRY = ") + code);
        logLine(QStringLiteral("NUMBER OF LINES PER COUNTRY ") + code + QStringLiteral(" = ")
                + QString::number(shares.at(c)));
        for (qint64 r = 0; r < shares.at(c); ++r) {
            // The count of records already begun is used, so the progress starts at 0 and stays
            // below 100: the last of 200 records reports 99. Multiplying first keeps the
            // whole-number division from giving 0 throughout. The divisor is not zero here, since
            // a share above zero needs at least one record.
            if (hooks.progress)
                hooks.progress(int(100 * linenumber / numberRecords));
            ++linenumber;
            if (linenumber > numberRecords)
                break;
            assembly.Newline(code, linenumber);
        }
    }

    // 16-17: counts and titles.
    m_noOfLines = linenumber;
    logLine(QStringLiteral("LAST LINE NUMBER                 = ") + QString::number(linenumber));
    logLine(QStringLiteral("NUMBER RECORDS                   = ") + QString::number(numberRecords));
    logLine(QStringLiteral("NUMBER OF LINES AFTER GENERATING = ") + QString::number(m_noOfLines));
    // The caller's translator goes first; without one the catalogue loaded in the constructor is
    // used.
    const QStringList defaults =
        ColumnTitles::ListOfLists(hooks.translator ? hooks.translator : &m_catalogue, [this](const QString &line) { logLine(line); });
    m_titles = ColumnTitles::Titles(defaults, m_config, language);

    // 18-19: the result file.
    m_resultFile = ConfigClass::GetResultFile(outputPath, resultName, m_outputType, resultEnding);
    logLine(QStringLiteral("Nach Resultfile Output Path = ") + m_outputDir);

    // The context points at members of this object, so the settings, records and output buffer
    // must stay in place while the writer works.
    WriterContext context;
    context.config = &m_config;
    context.values = &m_values;
    context.recordCount = m_noOfLines;
    context.columns = ColumnTitles::Columns(m_colOrder, m_titles);
    context.thisHeadline = m_titles;
    context.translate = [language](const QString &name, const QString &value) {
        return CombinedFields::Translate(name, value, language);
    };
    context.log = [this](const QString &line) { logLine(line); };
    context.output = &m_output;
    const std::unique_ptr<OutputWriter> writer = OutputWriter::create(m_outputType, context);
    bool written = writer->Headline(m_resultFile);
    logLine(QStringLiteral("AFTER HEADLINE NUMBER OF LINE = ") + QString::number(m_noOfLines));
    // Ends at the first record that fails to be written. Endline() still follows that record and
    // is told true only for the last one, r = 2 of 3.
    for (qint64 r = 0; written && r < m_noOfLines; ++r) {
        writer->Beginline();
        written = writer->Everyline(r);
        writer->Endline(r == m_noOfLines - 1);
    }
    // Lastline() stands to the left of && so that it is called even after a failed record; with
    // the operands swapped it would be skipped. Its success does not hide the earlier failure.
    written = writer->Lastline(m_outputDir, resultName, m_outputType, resultEnding) && written;
    if (!written) {
        // The writer's own reason is preferred; the general text stands in where it gives none.
        return stop(hooks, writer->errorString().isEmpty()
                               ? QStringLiteral("The result file %1 could not be written").arg(m_resultFile)
                               : writer->errorString());
    }
    // The writer's name for the file replaces the one worked out before writing, and is what the
    // caller gets.
    m_resultFile = writer->resultFile();

    // 20: done.
    logLine(QStringLiteral("LASTLINE"));
    m_log.CloseLog();
    m_closeResult = true;
    return m_resultFile;
}
