#include "config/ConfigClass.h"
#include "config/ConfigRecord.h"
#include "config/VarLists.h"
#include "config/XX_Files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

// The console programs as a user meets them: --help lists every option and
// code, and a wrong option or code is refused with status 2 instead of a run
// of placeholder values.
namespace {

struct Invocation
{
    const char *name;
    const char *program;
    QStringList arguments;
    int status;
    QStringList out; // every text must appear on standard output
    QStringList err; // every text must appear on standard error
};

struct Finished
{
    int status = -1;
    QString out;
    QString err;
};

Finished run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(PELGANO_RUNTIME_DIR "/") + program, arguments);
    Finished finished;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return finished;
    finished.status = process.exitCode();
    finished.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    finished.err = QString::fromLocal8Bit(process.readAllStandardError());
    return finished;
}

// Every column code with its name and every country code, as a user reads them.
QStringList everyCode()
{
    QStringList codes;
    for (int i = 0; i < VarLists::ColumnCount; ++i)
        codes << QStringLiteral("  %1  %2\n").arg(VarLists::chars.at(i), VarLists::lists.at(i));
    for (int i = 0; i < XX_Files::Country_Code.size(); ++i)
        codes << QStringLiteral("%1  %2").arg(XX_Files::Country_Code.at(i), XX_Files::Country_English.at(i));
    return codes;
}

} // namespace

TEST(ConsoleProgramsTest, HelpListsEverythingAndWrongInputIsRefused)
{
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    const QString config = QStringLiteral(PELGANO_SOURCE_DIR "/bench/bench-config.json");
    const QStringList benchRun = {QStringLiteral("--config"),     config,
                                  QStringLiteral("--records"),    QStringLiteral("5"),
                                  QStringLiteral("--output-dir"), output.path()};
    const QStringList benchOptions = {
        QStringLiteral("--help"),       QStringLiteral("--config"),  QStringLiteral("--records"),
        QStringLiteral("--dataset"),    QStringLiteral("--columns"), QStringLiteral("--format"),
        QStringLiteral("--output-dir"), QStringLiteral("--threads"), QStringLiteral("--chunk-size")};
    const auto with = [&](QStringList extra) { return benchRun + extra; };

    const Invocation cases[] = {
        {"generate help",
         "pelgano-generate",
         {QStringLiteral("--help")},
         0,
         QStringList{QStringLiteral("--help"), QStringLiteral("[FILE]")} + everyCode(),
         {}},
        {"bench help", "pelgano-bench", {QStringLiteral("--help")}, 0, benchOptions + everyCode(), {}},
        {"generate unknown option",
         "pelgano-generate",
         {QStringLiteral("--records")},
         2,
         {},
         {QStringLiteral("Unknown option 'records'")}},
        {"generate two files",
         "pelgano-generate",
         {QStringLiteral("a.json"), QStringLiteral("b.json")},
         2,
         {},
         {QStringLiteral("one configuration file at most")}},
        {"bench unknown option",
         "pelgano-bench",
         with({QStringLiteral("--rows"), QStringLiteral("5")}),
         2,
         {},
         {QStringLiteral("Unknown option 'rows'")}},
        {"unknown country",
         "pelgano-bench",
         with({QStringLiteral("--dataset"), QStringLiteral("DE;XX")}),
         2,
         {},
         {QStringLiteral("unknown country code \"XX\"")}},
        {"country in lower case",
         "pelgano-bench",
         with({QStringLiteral("--dataset"), QStringLiteral("de")}),
         2,
         {},
         {QStringLiteral("unknown country code \"de\"")}},
        {"unknown column",
         "pelgano-bench",
         with({QStringLiteral("--columns"), QStringLiteral("FL?Z")}),
         2,
         {},
         {QStringLiteral("unknown column code \"?\"")}},
        {"known codes run",
         "pelgano-bench",
         with({QStringLiteral("--dataset"), QStringLiteral("DE;CZ;"), QStringLiteral("--columns"),
               QStringLiteral("FL0")}),
         0,
         {QStringLiteral("\"records\":5"), QStringLiteral("\"columns\":\"FL0\"")},
         {}},
    };
    for (const Invocation &c : cases) {
        SCOPED_TRACE(c.name);
        const Finished finished = run(QString::fromLatin1(c.program), c.arguments);
        EXPECT_EQ(finished.status, c.status) << finished.err.toStdString();
        for (const QString &text : c.out)
            EXPECT_TRUE(finished.out.contains(text)) << text.toStdString() << " not in\n" << finished.out.toStdString();
        for (const QString &text : c.err)
            EXPECT_TRUE(finished.err.contains(text)) << text.toStdString() << " not in\n" << finished.err.toStdString();
        if (c.status == 2) {
            EXPECT_TRUE(finished.out.isEmpty()) << finished.out.toStdString();
        }
    }
}

namespace {

struct Convention
{
    const char *program;
    QStringList stray;    // a stray argument, empty where every argument is taken
    QStringList badValue; // a value the program refuses, empty where it takes none
};

} // namespace

// Every console program the README names keeps the same conventions: --help
// prints the usage on standard output with status 0; an unknown option, a
// stray argument or a bad value is refused on standard error with status 2,
// before anything is written.
TEST(ConsoleProgramsTest, EveryProgramKeepsTheConventions)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString config = QStringLiteral(PELGANO_SOURCE_DIR "/bench/bench-config.json");
    const QString out = scratch.filePath(QStringLiteral("out"));
    const QStringList bench = {QStringLiteral("--config"), config, QStringLiteral("--output-dir"), out};
    const QStringList csv = bench + QStringList{QStringLiteral("--format"), QStringLiteral("csv")};
    const Convention programs[] = {
        {"pelgano-generate", {QStringLiteral("a.json"), QStringLiteral("b.json")}, {}},
        {"pelgano-bench", bench + QStringList{QStringLiteral("stray")}, csv},
        {"pelgano-bench", {}, bench + QStringList{QStringLiteral("--records"), QStringLiteral("-1")}},
        {"pelgano-bench", {}, bench + QStringList{QStringLiteral("--threads"), QStringLiteral("0")}},
        {"pelgano-bench", {}, bench + QStringList{QStringLiteral("--seed"), QStringLiteral("x")}},
        {"pelgano-bench-preview", bench + QStringList{QStringLiteral("stray")}, csv},
        {"pelgano-bench-json", {}, {QStringLiteral("1000"), QStringLiteral("many")}},
        {"pelgano-data", {QStringLiteral("keygen"), out, QStringLiteral("stray")}, {QStringLiteral("frob"), out}},
        {"pelgano-check", {QStringLiteral("stray")}, {}},
        {"pelgano-maintain", {QStringLiteral("convert"), QStringLiteral("stray")}, {QStringLiteral("frob")}},
        {"Orvane", {QStringLiteral("stray")}, {}},
        {"pelgano-document", {QStringLiteral("a.md"), QStringLiteral("a.pdf"), QStringLiteral("stray")}, {}},
        {"pelgano-logguard", {QStringLiteral("0"), QStringLiteral("stray")}, {QStringLiteral("12x")}},
    };
    // HOME and the working directory are the scratch directory: a refused
    // command line must leave it empty.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), scratch.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const auto call = [&](const QString &program, const QStringList &arguments) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(scratch.path());
        // The document tool is a build step and stays in the build tree.
        process.start(program == QLatin1String("pelgano-document") ? QStringLiteral(PELGANO_DOCUMENT_TOOL)
                                                                   : QStringLiteral(PELGANO_RUNTIME_DIR "/") + program,
                      arguments);
        Finished finished;
        if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit) {
            finished.status = process.exitCode();
            finished.out = QString::fromLocal8Bit(process.readAllStandardOutput());
            finished.err = QString::fromLocal8Bit(process.readAllStandardError());
        }
        return finished;
    };
    for (const Convention &c : programs) {
        const QString program = QString::fromLatin1(c.program);
        const QList<std::pair<const char *, QStringList>> refused = {
            {"unknown option", {QStringLiteral("--bogus")}}, {"stray argument", c.stray}, {"bad value", c.badValue}};
        {
            SCOPED_TRACE(std::string(c.program) + " --help");
            const Finished help = call(program, {QStringLiteral("--help")});
            EXPECT_EQ(help.status, 0) << help.err.toStdString();
            EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: "))) << help.out.toStdString();
            EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
        }
        for (const auto &[what, arguments] : refused) {
            if (arguments.isEmpty())
                continue;
            SCOPED_TRACE(std::string(c.program) + ", " + what + ": " + arguments.join(u' ').toStdString());
            const Finished finished = call(program, arguments);
            EXPECT_EQ(finished.status, 2) << finished.err.toStdString();
            EXPECT_TRUE(finished.out.isEmpty()) << finished.out.toStdString();
            EXPECT_TRUE(finished.err.contains(program + QStringLiteral(": "))) << finished.err.toStdString();
            EXPECT_TRUE(QDir(scratch.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                << QDir(scratch.path())
                       .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                       .join(u' ')
                       .toStdString();
        }
    }
}

// The README's console run from any working directory: the shipped relative
// InputPath finds the data set beside the program. A run whose data set is
// missing says why once and leaves no input directory behind.
TEST(ConsoleProgramsTest, GenerateFindsTheDataSetBesideItselfAndSaysAFailureOnce)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    ConfigClass storage;
    const JsonFileResult shipped = storage.ReadJSON(QStringLiteral(PELGANO_SOURCE_DIR "/ConfigData/Pelgano.json"));
    ASSERT_TRUE(shipped.ok) << shipped.message.toStdString();
    ASSERT_EQ(shipped.object.text(QStringLiteral("InputPath")), QStringLiteral("TestData"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), scratch.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const struct
    {
        const char *inputPath;
        int status;
    } cases[] = {{"TestData", 0}, {"Missing", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.inputPath);
        ConfigRecord config = shipped.object;
        config.set(QStringLiteral("InputPath"), QString::fromLatin1(c.inputPath));
        config.set(QStringLiteral("NumberRecords"), 3);
        const QString file = scratch.filePath(QStringLiteral("Pelgano.json"));
        ASSERT_TRUE(storage.WriteJSON(file, config).ok);
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(scratch.path());
        process.start(QStringLiteral(PELGANO_RUNTIME_DIR "/pelgano-generate"), {file});
        ASSERT_TRUE(process.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), c.status) << err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(scratch.filePath(QStringLiteral("TestData"))));
        if (c.status != 0) {
            // No data set there: the run is refused before it opens a file, in one line.
            EXPECT_TRUE(err.startsWith(QStringLiteral("pelgano-generate: the run cannot start: ")))
                << err.toStdString();
            EXPECT_EQ(err.count(QStringLiteral("without data files")), 1) << err.toStdString();
        }
    }
}
