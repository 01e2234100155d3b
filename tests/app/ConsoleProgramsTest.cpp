/*
 * Starts the built console programs as child processes and holds their exit status, standard
 * output, standard error and the files they leave against tables of expected results. Tests that
 * need nothing special from the environment go through run(), while those that watch the home or
 * working directory start the process with HOME and the working directory set to a temporary one.
 * Both ways can end in a Finished, whose default status stands for a run that gave no exit code.
 * Every test makes its own temporary directory, so the tests need no order among themselves, but
 * within a test the cases may share files and then depend on what earlier ones left.
 */
#include "config/ConfigClass.h"
#include "config/ConfigRecord.h"
#include "config/VarLists.h"
#include "config/XX_Files.h"
#include "tests/app/ConsoleRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

// The console programs as a user meets them: --help lists every option and
// code, and a wrong option or code is refused with status 2 instead of a run
// of placeholder values.
namespace {

// One command line and what it must produce. The texts are looked for as substrings, so an empty
// list demands nothing of that stream; a row with status 2 must in addition leave standard output
// empty.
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
    // A process that ends normally on Linux reports 0 to 255, so -1 matches no expected status: a
    // program that could not start, crashed or ran too long fails the status check.
    int status = -1;
    QString out;
    QString err;
};

// Blocks until the program ends, for two minutes at most, and passes on the test's own environment
// and working directory. PROGRAM is a bare file name in the runtime directory.
Finished run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(PELGANO_RUNTIME_DIR "/") + program, arguments);
    Finished finished;
    // waitForFinished() is false both for a program that never started and for one still running
    // at the limit; the exit status catches a crash. What was printed is dropped in these cases,
    // so the failure shows status -1 with empty texts. A process still running is killed when
    // QProcess is destroyed on return.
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
    // Built from the same tables the configuration code offers, so a code added there is demanded
    // of the help texts without a change here.
    QStringList codes;
    // The closing newline makes the name reach the end of its line: a help text that adds words
    // after a name, or cuts it short, does not match. Both values go into one arg() call, so a
    // percent sign in a code is not taken for a place marker.
    for (int i = 0; i < VarLists::ColumnCount; ++i)
        codes << QStringLiteral("  %1  %2\n").arg(VarLists::chars.at(i), VarLists::lists.at(i));
    // No line start or newline here, unlike the columns: code and name may stand anywhere in a
    // line, as long as two spaces part them.
    for (int i = 0; i < XX_Files::Country_Code.size(); ++i)
        codes << QStringLiteral("%1  %2").arg(XX_Files::Country_Code.at(i), XX_Files::Country_English.at(i));
    return codes;
}

} // namespace

// Runs every row of one table through run(). Help rows look for texts on standard output, refused
// rows for the reason on standard error, and the last row shows that a good command line with
// codes still generates.
TEST(ConsoleProgramsTest, HelpListsEverythingAndWrongInputIsRefused)
{
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    const QString config = QStringLiteral(PELGANO_SOURCE_DIR "/bench/bench-config.json");
    // A complete command line that would run as it stands, so a row that appends to it can only be
    // refused for what it appended.
    const QStringList benchRun = {QStringLiteral("--config"),     config,
                                  QStringLiteral("--records"),    QStringLiteral("5"),
                                  QStringLiteral("--output-dir"), output.path()};
    const QStringList benchOptions = {
        QStringLiteral("--help"),       QStringLiteral("--config"),  QStringLiteral("--records"),
        QStringLiteral("--dataset"),    QStringLiteral("--columns"), QStringLiteral("--format"),
        QStringLiteral("--output-dir"), QStringLiteral("--threads"), QStringLiteral("--chunk-size")};
    const auto with = [&](QStringList extra) { return benchRun + extra; };

    // "DE;XX" shows that one unknown code is enough to refuse the whole list, and "de" that codes
    // are compared with their case. In "FL?Z" the message must name just the "?", not the whole
    // order. The accepted row ends its list with a semicolon, "DE;CZ;", so an empty last entry
    // must not count as an unknown code.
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
        // Names the row in every failure below, since all rows fail at the same source lines.
        SCOPED_TRACE(c.name);
        const Finished finished = run(QString::fromLatin1(c.program), c.arguments);
        EXPECT_EQ(finished.status, c.status) << finished.err.toStdString();
        for (const QString &text : c.out)
            EXPECT_TRUE(finished.out.contains(text)) << text.toStdString() << " not in\n" << finished.out.toStdString();
        for (const QString &text : c.err)
            EXPECT_TRUE(finished.err.contains(text)) << text.toStdString() << " not in\n" << finished.err.toStdString();
        // A refusal must not mix with output a script would read: nothing may have reached
        // standard output before the program gave up.
        if (c.status == 2) {
            EXPECT_TRUE(finished.out.isEmpty()) << finished.out.toStdString();
        }
    }
}

namespace {

// One program with the arguments it must refuse. An empty list means that the check does not apply
// and is skipped; --help and an unknown option are tried for every row.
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
    // Only a path; the directory is not made here. A program that creates it before it refuses the
    // command line is caught by the check for an empty scratch directory.
    const QString out = scratch.filePath(QStringLiteral("out"));
    const QStringList bench = {QStringLiteral("--config"), config, QStringLiteral("--output-dir"), out};
    // The bad value is the lower case: "csv" is refused, while "CSV" is the spelling the runs
    // further down use.
    const QStringList csv = bench + QStringList{QStringLiteral("--format"), QStringLiteral("csv")};
    // A row holds one bad value, so a program with several has several rows; the later ones leave
    // the stray argument empty because the first has already tried it.
    const Convention programs[] = {
        {"pelgano-generate", {QStringLiteral("a.json"), QStringLiteral("b.json")}, {}},
        {"pelgano-bench", bench + QStringList{QStringLiteral("stray")}, csv},
        {"pelgano-bench", {}, bench + QStringList{QStringLiteral("--records"), QStringLiteral("-1")}},
        {"pelgano-bench", {}, bench + QStringList{QStringLiteral("--threads"), QStringLiteral("0")}},
        {"pelgano-bench", {}, bench + QStringList{QStringLiteral("--seed"), QStringLiteral("x")}},
        {"pelgano-bench-preview", bench + QStringList{QStringLiteral("stray")}, csv},
        {"pelgano-bench-json", {}, {QStringLiteral("1000"), QStringLiteral("many")}},
        {"pelgano-bench-log", {}, {QStringLiteral("1000"), QStringLiteral("many")}},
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
    // Lets a program that starts a Qt GUI application run on a machine without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Does the work of run() with the environment and working directory under control. It captures
    // env by reference, so changes to env would reach all later calls.
    const auto call = [&](const QString &program, const QStringList &arguments) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(scratch.path());
        // The document tool is a build step and stays in the build tree.
        process.start(program == QLatin1String("pelgano-document") ? QStringLiteral(PELGANO_DOCUMENT_TOOL)
                                                                   : QStringLiteral(PELGANO_RUNTIME_DIR "/") + program,
                      arguments);
        Finished finished;
        // As in run(), a failed start, a crash or a timeout leaves the status at -1.
        if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit) {
            finished.status = process.exitCode();
            finished.out = QString::fromLocal8Bit(process.readAllStandardOutput());
            finished.err = QString::fromLocal8Bit(process.readAllStandardError());
        }
        return finished;
    };
    for (const Convention &c : programs) {
        const QString program = QString::fromLatin1(c.program);
        // The unknown option is given alone, without the arguments a real run needs, so it must be
        // reported ahead of anything that is lacking.
        const QList<std::pair<const char *, QStringList>> refused = {
            {"unknown option", {QStringLiteral("--bogus")}}, {"stray argument", c.stray}, {"bad value", c.badValue}};
        {
            SCOPED_TRACE(std::string(c.program) + " --help");
            const Finished help = call(program, {QStringLiteral("--help")});
            EXPECT_EQ(help.status, 0) << help.err.toStdString();
            // The usage must be the very first thing printed, with no banner or log line ahead of
            // it.
            EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: "))) << help.out.toStdString();
            EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
        }
        for (const auto &[what, arguments] : refused) {
            // Without this skip, an empty list would start the program with no arguments at all,
            // which is a different request and not a refused one.
            if (arguments.isEmpty())
                continue;
            SCOPED_TRACE(std::string(c.program) + ", " + what + ": " + arguments.join(u' ').toStdString());
            const Finished finished = call(program, arguments);
            EXPECT_EQ(finished.status, 2) << finished.err.toStdString();
            EXPECT_TRUE(finished.out.isEmpty()) << finished.out.toStdString();
            // The message carries the program's own name, such as "pelgano-check: ", so that a
            // user of a pipeline can tell who complained. Other text may precede it.
            EXPECT_TRUE(finished.err.contains(program + QStringLiteral(": "))) << finished.err.toStdString();
            // Hidden is needed to see dot entries such as a .config directory, and NoDotAndDotDot
            // because "." and ".." would make every directory look filled. The scratch directory
            // is shared by all rows and never cleared, so a file left by one program, even by its
            // --help, also fails the checks that follow; the first failure is the one to look at.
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
    // The test rests on a relative InputPath in the shipped file. If that value changes, stop
    // here, since the cases below would no longer show how a relative path is resolved.
    ASSERT_EQ(shipped.object.text(QStringLiteral("InputPath")), QStringLiteral("TestData"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), scratch.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The same configuration twice, differing in InputPath alone: a name that exists beside the
    // program and one that does not.
    const struct
    {
        const char *inputPath;
        int status;
    } cases[] = {{"TestData", 0}, {"Missing", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.inputPath);
        // A fresh copy for each case, so the edits of one do not reach the next. The file written
        // from it is overwritten by the second case.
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
        // Holds for both cases: the successful run must read the data set beside the program and
        // not make a TestData in the home directory, and the refused run must not create the
        // directory it misses.
        EXPECT_FALSE(QFileInfo::exists(scratch.filePath(QStringLiteral("TestData"))));
        if (c.status != 0) {
            // No data set there: the run is refused before it opens a file, in one line.
            EXPECT_TRUE(err.startsWith(QStringLiteral("pelgano-generate: the run cannot start: ")))
                << err.toStdString();
            // The message gives the full path, here TestData/Missing below the scratch directory
            // for an InputPath of "Missing". A count of exactly 1 fails both when the reason is
            // absent and when two layers report it.
            EXPECT_EQ(err.count(QStringLiteral("The input directory %1 does not exist")
                                    .arg(scratch.filePath(QStringLiteral("TestData/Missing")))),
                      1)
                << err.toStdString();
        }
    }
}

// A console run refused before it starts leaves the disk as it was: the
// shipped configuration's output directory, ~/ResultData, is not made for a
// run that never writes there.
TEST(ConsoleProgramsTest, ARefusedGenerationLeavesTheDiskAsItWas)
{
    // Each row spoils one key of a configuration that would otherwise run, so the expected message
    // can only come from that key.
    const struct
    {
        const char *label;
        const char *key;
        const char *value; // null: the key is missing
        const char *message;
    } cases[] = {
        {"missing input directory", "InputPath", "Missing", "The input directory"},
        {"country code without data", "Dataset", "DE;XX", "Dataset names a country code without data files"},
        {"column code no column has", "ColumnOrder", "AB~", "ColumnOrder holds a code that no column has"},
        {"result name not plain", "Resultfile", "../Pelgano", "may not hold a path separator"},
        {"key missing", "NumberRecords", nullptr, "lacks 1 of the keys a run reads: NumberRecords"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // A new home for each row, so that nothing left by an earlier run can hide in the snapshot
        // taken before.
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        ConfigRecord config = ConfigClass().ReadJSON(ConsoleRun::kShipped + QStringLiteral("/Pelgano.json")).object;
        // A relative output path is the point of the test: it is the directory a run would create
        // in the home directory, and the snapshots below would show it.
        ASSERT_EQ(config.text(QStringLiteral("OutputPath")), QStringLiteral("ResultData"));
        // Must come before the row's own edit. The last row removes NumberRecords; set afterwards,
        // the key would be back and the run would be accepted.
        config.set(QStringLiteral("NumberRecords"), 3);
        if (c.value)
            config.set(QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        else
            ASSERT_TRUE(config.remove(QString::fromLatin1(c.key)));
        const QString file = home.filePath(QStringLiteral("Pelgano.json"));
        ASSERT_TRUE(ConfigClass().WriteJSON(file, config).ok);
        // Taken after the configuration file is written, because that file lies in the home
        // directory too. ConsoleRun::start() writes the same record to the same path again, which
        // must leave the bytes unchanged for the comparison to hold.
        const QMap<QString, QByteArray> before = ConsoleRun::snapshot(home.path());

        QProcess process;
        ConsoleRun::start(process, config, file, home.path());
        ASSERT_TRUE(process.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), 2) << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromLatin1(c.message))) << err.toStdString();
        const QMap<QString, QByteArray> after = ConsoleRun::snapshot(home.path());
        // The names are compared first, so a failure lists the entry that appeared or vanished.
        // The contents follow as a plain true or false, which keeps file bytes out of the failure
        // text.
        EXPECT_EQ(after.keys(), before.keys());
        EXPECT_TRUE(after == before);
    }
}

// The benchmark programs take every option their --help lists, and only
// those: each listed option with a good value runs a small generation.
TEST(ConsoleProgramsTest, BenchProgramsTakeEveryOptionTheirHelpLists)
{
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    const QString config = QStringLiteral(PELGANO_SOURCE_DIR "/bench/bench-config.json");
    // A good value for every option either program has; an empty value is a switch.
    const std::map<QString, QString> goodValues = {
        {QStringLiteral("config"), config},
        {QStringLiteral("records"), QStringLiteral("3")},
        {QStringLiteral("dataset"), QStringLiteral("DE")},
        {QStringLiteral("columns"), QStringLiteral("FL0")},
        {QStringLiteral("format"), QStringLiteral("CSV")},
        {QStringLiteral("output-dir"), output.path()},
        {QStringLiteral("threads"), QStringLiteral("1")},
        {QStringLiteral("chunk-size"), QStringLiteral("2")},
        {QStringLiteral("part-bytes"), QStringLiteral("1048576")},
        {QStringLiteral("flight-bytes"), QStringLiteral("16777216")},
        {QStringLiteral("ahead-bytes"), QStringLiteral("8388608")},
        {QStringLiteral("seed"), QStringLiteral("7")},
        {QStringLiteral("preview"), QString()},
    };
    const struct
    {
        const char *program;
        // Each must be absent from the help and also refused when given, so help and parser cannot
        // drift apart unnoticed.
        QStringList notListed; // options of the other program that this one does not take
    } programs[] = {
        {"pelgano-bench", {QStringLiteral("preview")}},
        {"pelgano-bench-preview",
         {QStringLiteral("chunk-size"), QStringLiteral("part-bytes"), QStringLiteral("flight-bytes"),
          QStringLiteral("ahead-bytes")}},
    };
    // Picks the long names out of the help text. MultilineOption lets ^ match at every line, and
    // the short form is optional and not captured: "  -h, --help" and "  --help" both give "help"
    // as capture 1. Description lines indented further do not match, since a dash must follow the
    // two spaces.
    static const QRegularExpression optionLine(QStringLiteral("^  (?:-\\w, )?--([a-z-]+)"),
                                               QRegularExpression::MultilineOption);
    for (const auto &p : programs) {
        const QString program = QString::fromLatin1(p.program);
        const Finished help = run(program, {QStringLiteral("--help")});
        ASSERT_EQ(help.status, 0) << p.program << ": " << help.err.toStdString();
        QStringList listed;
        for (QRegularExpressionMatchIterator it = optionLine.globalMatch(help.out); it.hasNext();)
            listed << it.next().captured(1);
        // Guards the loop below: if the help layout changed and the pattern found nothing, the
        // loop would run zero times and the test would pass without trying an option.
        EXPECT_TRUE(listed.contains(QStringLiteral("seed")))
            << p.program << " lists " << listed.join(u' ').toStdString();
        for (const QString &option : listed) {
            // The help options print and exit instead of generating, and --config is already part
            // of every command line below.
            if (option == QLatin1String("help") || option == QLatin1String("help-all")
                || option == QLatin1String("config"))
                continue;
            SCOPED_TRACE(std::string(p.program) + " --" + option.toStdString());
            const auto good = goodValues.find(option);
            // A new option in a help text stops the test here until goodValues has an entry for
            // it.
            ASSERT_NE(good, goodValues.end()) << "no good value known for a listed option";
            // For --records and --output-dir the option then appears twice. Both times it has the
            // same value, so the checks below do not depend on which one counts; keep the 3 here,
            // in goodValues and in the expected output equal.
            QStringList arguments = {QStringLiteral("--config"),     config,
                                     QStringLiteral("--records"),    QStringLiteral("3"),
                                     QStringLiteral("--output-dir"), output.path()};
            arguments << QStringLiteral("--") + option;
            // A switch gets no value: an empty argument after it would be read as a stray one.
            if (!good->second.isEmpty())
                arguments << good->second;
            const Finished finished = run(program, arguments);
            EXPECT_EQ(finished.status, 0) << finished.err.toStdString();
            EXPECT_TRUE(finished.out.contains(QStringLiteral("\"records\":3"))) << finished.out.toStdString();
        }
        for (const QString &option : p.notListed) {
            SCOPED_TRACE(std::string(p.program) + " --" + option.toStdString());
            EXPECT_FALSE(listed.contains(option));
            // The option is refused for its name, so the value 2 plays no part, and no output
            // directory is given because the run must not get that far.
            const Finished finished =
                run(program, {QStringLiteral("--config"), config, QStringLiteral("--") + option, QStringLiteral("2")});
            EXPECT_EQ(finished.status, 2);
            EXPECT_TRUE(finished.err.contains(QStringLiteral("Unknown option '%1'").arg(option)))
                << finished.err.toStdString();
        }
    }
}

// A fixed seed makes the preview program's run repeatable, as the plain
// benchmark's: two runs with one seed write the same result.
TEST(ConsoleProgramsTest, BenchPreviewTakesAFixedSeed)
{
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    QByteArray results[2];
    // Each result is read into memory before the next run starts. Both runs share one output
    // directory, so the second could otherwise overwrite the file the first is to be compared by.
    for (QByteArray &result : results) {
        const Finished finished =
            run(QStringLiteral("pelgano-bench-preview"),
                {QStringLiteral("--config"), QStringLiteral(PELGANO_SOURCE_DIR "/bench/bench-config.json"),
                 QStringLiteral("--records"), QStringLiteral("20"), QStringLiteral("--format"), QStringLiteral("CSV"),
                 QStringLiteral("--output-dir"), output.path(), QStringLiteral("--seed"), QStringLiteral("11")});
        ASSERT_EQ(finished.status, 0) << finished.err.toStdString();
        // Takes the path from the report on standard output instead of building the file name
        // here. The capture ends at the next quotation mark and is used as printed.
        const QRegularExpressionMatch file =
            QRegularExpression(QStringLiteral("\"result_file\":\"([^\"]+)\"")).match(finished.out);
        ASSERT_TRUE(file.hasMatch()) << finished.out.toStdString();
        QFile written(file.captured(1));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << file.captured(1).toStdString();
        result = written.readAll();
    }
    // Two empty files would be equal as well, so equality alone proves nothing.
    EXPECT_FALSE(results[0].isEmpty());
    EXPECT_EQ(results[0], results[1]);
}

// keygen never replaces a key in silence: the files encrypted with it could
// no longer be read. --replace says that the user means it.
TEST(ConsoleProgramsTest, DataKeygenKeepsAnExistingKeyUnlessToldToReplaceIt)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString key = scratch.filePath(QStringLiteral("crypto.csv"));
    const QString link = scratch.filePath(QStringLiteral("dangling.csv"));
    // QFile::link() makes the link although its target does not exist. A plain existence test
    // follows the link and answers no, so keygen has to look at the name itself to refuse it.
    ASSERT_TRUE(QFile::link(scratch.filePath(QStringLiteral("nowhere")), link));
    // Gives an empty array when the file cannot be opened, so a key that was deleted counts as
    // changed in the comparison below.
    const auto keyBytes = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    const Finished made = run(QStringLiteral("pelgano-data"), {QStringLiteral("keygen"), key});
    ASSERT_EQ(made.status, 0) << made.err.toStdString();
    const QByteArray first = keyBytes(key);
    // Pins the size of a fresh key file, which the end of the test compares with again after the
    // replacement.
    ASSERT_EQ(first.size(), 44);

    // The rows work on the same key file in turn. The refused ones come first and must leave it
    // alone; the encrypt row shows that --replace is taken by keygen and not by every command, and
    // its input files need not exist because the option is refused.
    const struct
    {
        const char *name;
        QStringList arguments;
        int status;
        bool replaced;
    } cases[] = {
        {"existing key", {QStringLiteral("keygen"), key}, 2, false},
        {"dangling link", {QStringLiteral("keygen"), link}, 2, false},
        {"--replace on encrypt",
         {QStringLiteral("encrypt"), QStringLiteral("--replace"), key, scratch.filePath(QStringLiteral("a")),
          scratch.filePath(QStringLiteral("b"))},
         2,
         false},
        {"--replace", {QStringLiteral("keygen"), QStringLiteral("--replace"), key}, 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew for each row, so a change is charged to the row that made it.
        const QByteArray before = keyBytes(key);
        const Finished finished = run(QStringLiteral("pelgano-data"), c.arguments);
        EXPECT_EQ(finished.status, c.status) << finished.err.toStdString();
        // Checks both directions: a refused command must keep the bytes, and --replace must really
        // write a different key, not merely report success.
        EXPECT_EQ(keyBytes(key) != before, c.replaced);
        if (c.status == 2) {
            // One newline means one line: the reason is given once, without a usage text after it.
            EXPECT_EQ(finished.err.count(u'\n'), 1) << finished.err.toStdString();
            EXPECT_TRUE(finished.err.startsWith(QStringLiteral("pelgano-data: "))) << finished.err.toStdString();
        }
    }
    // Writing through the link would have created "nowhere", and replacing the name would have
    // turned the link into a regular file. The two checks rule out both.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(scratch.filePath(QStringLiteral("nowhere"))));
    // Repeats the refusal after the replacement: a key written with --replace is protected like
    // the first, and the message names the file in the way.
    const Finished refused = run(QStringLiteral("pelgano-data"), {QStringLiteral("keygen"), key});
    EXPECT_TRUE(refused.err.contains(QStringLiteral("the key file %1 exists").arg(key))) << refused.err.toStdString();
    EXPECT_EQ(keyBytes(key).size(), 44);
}
