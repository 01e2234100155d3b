#include "config/VarLists.h"
#include "config/XX_Files.h"

#include <gtest/gtest.h>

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
