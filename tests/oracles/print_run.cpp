// Prints the values of a seeded generation run over the shipped data set for
// the Python oracles to check:
//   print_run TESTDATA COUNT SEED COLUMNS [KEY=VALUE...] CODE...
// runs COUNT records of each country CODE (in that order) with the columns of
// the ColumnOrder COLUMNS and the default configuration changed by the
// settings given (true and false are booleans, whole numbers integers, all
// else text); the settings "threads" and "chunk" set the run's worker threads
// and chunk size instead. Prints a heading line "CODE" and the column names,
// then one line per record: its country code and the stored values,
// separated by tabs.
#include "config/ConfigKeys.h"
#include "config/ConfigRecord.h"
#include "config/Log.h"
#include "config/VarLists.h"
#include "engine/ColumnCodes.h"
#include "engine/RecordStore.h"
#include "engine/run/GenerationRun.h"
#include "platform/RandomSource.h"
#include "tests/oracles/PrinterUsage.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

ConfigValue valueOf(const QString &text)
{
    if (text == QLatin1String("true") || text == QLatin1String("false"))
        return ConfigValue(text == QLatin1String("true"));
    bool whole = false;
    const qint64 number = text.toLongLong(&whole);
    return whole ? ConfigValue(number) : ConfigValue(text);
}

const char kUsage[] = "usage: print_run TESTDATA COUNT SEED COLUMNS [KEY=VALUE...] CODE...\n"
                      "Prints the values of a seeded generation run for the Python oracles of tests/oracles/.\n";

} // namespace

int main(int argc, char **argv)
{
    if (const std::optional<int> status = PrinterUsage::help(argc, argv, kUsage))
        return *status;
    QCoreApplication app(argc, argv);
    if (argc < 6)
        return PrinterUsage::refuse(kUsage);
    const QStringList args = app.arguments();
    const QString testData = args.at(1);
    const int count = args.at(2).toInt();
    const quint64 seed = args.at(3).toULongLong();
    const QString order = args.at(4);

    QTemporaryDir output;
    if (!output.isValid())
        return 1;
    ConfigRecord config = ConfigKeys::DefaultRecord();
    QStringList codes;
    int threads = 0;
    qint64 chunk = 0;
    for (int i = 5; i < args.size(); ++i) {
        const qsizetype equals = args.at(i).indexOf(QLatin1Char('='));
        const QString key = args.at(i).left(equals);
        const QString value = args.at(i).mid(equals + 1);
        if (equals < 0)
            codes << args.at(i);
        else if (key == QLatin1String("threads"))
            threads = value.toInt();
        else if (key == QLatin1String("chunk"))
            chunk = value.toLongLong();
        else
            config.set(key, valueOf(value));
    }
    config.set(QStringLiteral("InputPath"), QDir(testData).absolutePath());
    config.set(QStringLiteral("OutputPath"), output.path());
    config.set(QStringLiteral("OutputFormat"), QStringLiteral("CSV"));
    config.set(QStringLiteral("Dataset"), codes.join(QLatin1Char(';')));
    config.set(QStringLiteral("NumberRecords"), qint64(count) * codes.size());
    config.set(QStringLiteral("ColumnOrder"), order);
    RandomSource::seed(seed);

    Log log;
    GenerationRun run(config, log, QDir(output.path()).filePath(QStringLiteral("run.log")));
    run.setThreads(threads);
    if (chunk > 0)
        run.setChunkSize(chunk);
    if (run.Run({}).isEmpty()) {
        QTextStream(stderr) << run.errorString() << '\n';
        return 1;
    }
    QList<int> columns;
    for (const QChar code : order)
        columns << ColumnCodes::indexOfCode(code);
    const RecordStore &values = run.values();
    QTextStream out(stdout);
    out << "CODE";
    for (const int c : columns)
        out << '\t' << VarLists::names.at(c);
    out << '\n';
    for (qint64 row = 0; row < values.size(columns.first()); ++row) {
        out << codes.value(int(row / count));
        for (const int c : columns)
            out << '\t' << values.value(c, row);
        out << '\n';
    }
    return 0;
}
