/*
 * Drives a generation run inside the test process and has a separate Python process judge the
 * files it wrote. baseConfig() gives a record that a test can change and pass to run(), which
 * returns an Outcome even when the run is refused. manifestEntry() needs that same record beside
 * the Outcome, and readersReject() checks an array of such entries with one Python start.
 */
#include "tests/hostile/HostileRun.h"

#include "config/Log.h"
#include "engine/CombinedFields.h"
#include "engine/run/GenerationRun.h"
#include "engine/writers/ColumnTitles.h"
#include "engine/writers/FieldNames.h"
#include "engine/writers/OutputWriter.h"
#include "platform/RandomSource.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace HostileRun {

// The codes are joined with no separator because ColumnOrder is a run of one-character codes:
// "FLN" gives three columns.
QString allColumns() { return ConfigKeys::ColumnChars().join(QString()); }

ConfigRecord baseConfig(const QString &outputPath, const QString &format)
{
    ConfigRecord config = ConfigKeys::DefaultRecord();
    config.set(QStringLiteral("InputPath"), kTestData);
    config.set(QStringLiteral("OutputPath"), outputPath);
    config.set(QStringLiteral("OutputFormat"), format);
    config.set(QStringLiteral("Dataset"), QStringLiteral("CZ;US"));
    config.set(QStringLiteral("NumberRecords"), 2);
    config.set(QStringLiteral("ColumnOrder"), allColumns());
    config.set(QStringLiteral("Language"), 1);
    return config;
}

Outcome run(const ConfigRecord &config, const QString &logPath, quint64 seed)
{
    Outcome outcome;
    // Seed 0 stands for a fresh seed from the system, so it cannot serve as a fixed one.
    if (seed != 0)
        RandomSource::seed(seed);
    else
        RandomSource::seedFromSystem();
    Log log;
    // The log is declared first and so outlives the generation that uses it.
    GenerationRun generation(config, log, logPath);
    outcome.resultFile = generation.Run({});
    // An empty path is the only sign of failure taken here; the fields below are filled in either
    // way.
    outcome.ok = !outcome.resultFile.isEmpty();
    outcome.error = generation.errorString();
    outcome.outputDirectory = generation.outputDirectory();
    outcome.records = generation.NoOfLines();
    const QVector<OutputColumn> columns = ColumnTitles::Columns(generation.colOrder(), generation.thisHeadline());
    outcome.columns = int(columns.size());
    QStringList names;
    for (const OutputColumn &column : columns)
        names.append(FieldNames::FromTitle(column.title));
    outcome.sqlColumns = FieldNames::Unique(names, Qt::CaseInsensitive);
    const int language = generation.outputLanguage();
    for (qint64 r = 0; r < outcome.records; ++r) {
        QJsonArray row;
        for (const OutputColumn &column : columns) {
            QString value =
                CombinedFields::TranslateColumn(column.index, generation.values().value(column.index, r), language);
            // Comes after the translation, so that apostrophes in translated text are replaced
            // too: O'Connor becomes O´Connor.
            value.replace(QLatin1Char('\''), QChar(0x00B4));
            row.append(value.isEmpty() ? QJsonValue() : QJsonValue(value));
        }
        outcome.sqlRows.append(row);
    }
    return outcome;
}

QJsonObject manifestEntry(const ConfigRecord &config, const Outcome &outcome, const QString &label)
{
    QJsonObject entry;
    QString format = config.text(QStringLiteral("OutputFormat"));
    if (format == QLatin1String("Excel"))
        format = QStringLiteral("XLSX");
    entry[QStringLiteral("format")] = format;
    entry[QStringLiteral("path")] = outcome.resultFile;
    entry[QStringLiteral("records")] = outcome.records;
    entry[QStringLiteral("columns")] = outcome.columns;
    entry[QStringLiteral("case")] = label;
    const QString quote = OutputWriter::CSVQuote(config);
    entry[QStringLiteral("delimiter")] = OutputWriter::CSVDelimiter(config);
    // Unquoted output has an empty quote; the entry then carries a double quote, so this key is
    // never empty.
    entry[QStringLiteral("quotechar")] = quote.isEmpty() ? QStringLiteral("\"") : quote;
    entry[QStringLiteral("lineterminator")] = OutputWriter::CSVLineBreak(config);
    return entry;
}

QString readersReject(const QJsonArray &manifest, const QString &scratchDir)
{
    const QString path = QDir(scratchDir).filePath(QStringLiteral("manifest.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write ") + path;
    file.write(QJsonDocument(manifest).toJson());
    // Closing flushes the buffered bytes, so that the Python process finds the whole manifest.
    file.close();
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral(PELGANO_PYTHON),
                 {QStringLiteral(PELGANO_SOURCE_DIR "/tests/oracles/check_readable.py"), path});
    // Waits five minutes at most (300000 ms); a Python that could not be started ends up here as
    // well.
    if (!python.waitForFinished(300000))
        return QStringLiteral("the reader check did not finish");
    const QString output = QString::fromUtf8(python.readAll());
    // The exit code means nothing after a crash, so the exit status is tested first. What a
    // successful check prints is dropped, since returned text means rejection.
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return output.isEmpty() ? QStringLiteral("the reader check failed") : output;
    return QString();
}

} // namespace HostileRun
