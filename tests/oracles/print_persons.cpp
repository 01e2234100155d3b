// Prints the person fields of a generation run over the shipped data set for
// the Python oracles to check:
//   print_persons TESTDATA COUNT CODE...
// runs COUNT records of each country CODE (in that order) and prints one line
// per record: "PERSON <code>" and, separated by tabs, salutation, forename,
// last name, birth name, marital status (English), mail address and the six
// social-network links.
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

const char kUsage[] = "usage: print_persons TESTDATA COUNT CODE...\n"
                      "Prints the person fields of a generation run for the Python oracles of tests/oracles/.\n";

} // namespace

int main(int argc, char **argv)
{
    if (const std::optional<int> status = PrinterUsage::help(argc, argv, kUsage))
        return *status;
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return PrinterUsage::refuse(kUsage);
    const QString testData = QString::fromLocal8Bit(argv[1]);
    const int count = QString::fromLocal8Bit(argv[2]).toInt();
    QStringList codes;
    for (int i = 3; i < argc; ++i)
        codes << QString::fromLocal8Bit(argv[i]);

    QTemporaryDir output;
    if (!output.isValid())
        return 1;
    ConfigRecord config = ConfigKeys::DefaultRecord();
    config.set(QStringLiteral("InputPath"), QDir(testData).absolutePath());
    config.set(QStringLiteral("OutputPath"), output.path());
    config.set(QStringLiteral("OutputFormat"), QStringLiteral("CSV"));
    config.set(QStringLiteral("Language"), 1);
    config.set(QStringLiteral("Dataset"), codes.join(QLatin1Char(';')));
    config.set(QStringLiteral("NumberRecords"), count * codes.size());
    // Names only: the local parts show how the names are written.
    config.set(QStringLiteral("PercentageFantasy"), 0);
    const QList<int> columns = {
        ColumnCodes::Salutation,    ColumnCodes::Forename,  ColumnCodes::Lastname, ColumnCodes::Birthname,
        ColumnCodes::MaritalStatus, ColumnCodes::Mail,      ColumnCodes::Linkedin, ColumnCodes::Facebook,
        ColumnCodes::Instagram,     ColumnCodes::Pinterest, ColumnCodes::X,        ColumnCodes::Telegram};
    QString order;
    for (const int c : columns)
        order += VarLists::chars.at(c);
    config.set(QStringLiteral("ColumnOrder"), order);
    RandomSource::seed(2026);

    Log log;
    GenerationRun run(config, log, QDir(output.path()).filePath(QStringLiteral("run.log")));
    if (run.Run({}).isEmpty()) {
        QTextStream(stderr) << run.errorString() << '\n';
        return 1;
    }
    const RecordStore &values = run.values();
    QTextStream out(stdout);
    for (qint64 row = 0; row < values.size(ColumnCodes::Forename); ++row) {
        out << "PERSON " << codes.value(int(row / count));
        for (const int c : columns)
            out << '\t' << values.value(c, row);
        out << '\n';
    }
    return 0;
}
