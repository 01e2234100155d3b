// What a run finds at its result and run-log names: a file the user
// protected, a link (to a file outside the output directory, or dangling), a
// directory, a pipe, or a run log with a second name (a hard link).
// Every format refuses the same way, through the console run, before any file
// is opened: the same message, a failed status, and every file, the link's
// target included, as it was.

#include "tests/app/ConsoleRun.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Case
{
    const char *label;
    // Puts the case in place for a run whose result is RESULT and whose
    // log is LOG; OUTSIDE is a file outside the output directory.
    void (*plant)(const QString &result, const QString &log, const QString &outside);
    // The refusal, with {result} and {log} for the two names.
    const char *message;
};

const Case kCases[] = {
    {"read-only earlier result",
     [](const QString &result, const QString &, const QString &) {
         ASSERT_TRUE(TempConfigDir::writeBytes(result, "an earlier result the user protected\n"));
         ASSERT_TRUE(QFile::setPermissions(result, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
     },
     "Existing file {result} is not writable"},
    {"result name a link",
     [](const QString &result, const QString &, const QString &outside) { ASSERT_TRUE(QFile::link(outside, result)); },
     "The result file {result} is a link; a run never writes through a link"},
    {"run-log name a link",
     [](const QString &, const QString &log, const QString &outside) { ASSERT_TRUE(QFile::link(outside, log)); },
     "The run log {log} is a link; a run never writes through a link"},
    {"dangling link at the result name",
     [](const QString &result, const QString &, const QString &outside) {
         ASSERT_TRUE(QFile::link(outside + QStringLiteral(".missing"), result));
     },
     "The result file {result} is a link; a run never writes through a link"},
    {"a directory at the result name",
     [](const QString &result, const QString &, const QString &) { ASSERT_TRUE(QDir().mkpath(result)); },
     "The result file {result} is not a regular file; a run writes only regular files"},
    {"a pipe at the result name",
     [](const QString &result, const QString &, const QString &) {
         ASSERT_EQ(::mkfifo(QFile::encodeName(result).constData(), 0644), 0);
     },
     "The result file {result} is not a regular file; a run writes only regular files"},
    {"a pipe at the run-log name",
     [](const QString &, const QString &log, const QString &) {
         ASSERT_EQ(::mkfifo(QFile::encodeName(log).constData(), 0644), 0);
     },
     "The run log {log} is not a regular file; a run writes only regular files"},
    {"run-log name a hard link to a file outside",
     [](const QString &, const QString &log, const QString &outside) {
         ASSERT_EQ(::link(QFile::encodeName(outside).constData(), QFile::encodeName(log).constData()), 0);
     },
     "The run log {log} has 2 names (hard links); a run appends only to a file of one name"},
};

} // namespace

TEST(EarlierResult, EveryFormatRefusesTheSameWayAndKeepsEveryFile)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.label);
        QString firstMessage;
        for (const ConsoleRun::Format &format : ConsoleRun::kFormats) {
            SCOPED_TRACE(format.name);
            QTemporaryDir root;
            ASSERT_TRUE(root.isValid());
            const QString output = root.filePath(QStringLiteral("out"));
            ASSERT_TRUE(QDir().mkpath(output));
            const QString outside = root.filePath(QStringLiteral("outside.txt"));
            ASSERT_TRUE(TempConfigDir::writeBytes(outside, "a file outside the output directory\n"));
            const ConfigRecord config = ConsoleRun::config(output, QString::fromLatin1(format.name), 2);
            const QString result = ConsoleRun::resultFile(config);
            const QString log = ConsoleRun::logFile(config);
            ASSERT_FALSE(result.isEmpty());
            ASSERT_NO_FATAL_FAILURE(c.plant(result, log, outside));
            const QString configFile = root.filePath(QStringLiteral("Pelgano.json"));
            ConfigClass().WriteJSON(configFile, config);
            const QMap<QString, QByteArray> before = ConsoleRun::snapshot(root.path());

            QProcess run;
            ConsoleRun::start(run, config, configFile, root.path());
            ASSERT_TRUE(run.waitForFinished(120000));
            EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
            EXPECT_NE(run.exitCode(), 0);
            QString errors = QString::fromLocal8Bit(run.readAllStandardError());
            const QString expected = QString::fromLatin1(c.message)
                                         .replace(QStringLiteral("{result}"), result)
                                         .replace(QStringLiteral("{log}"), log);
            EXPECT_TRUE(errors.contains(expected)) << errors.toStdString();
            // The same words for every format: only the result's name differs.
            errors.replace(result, QStringLiteral("{result}")).replace(root.path(), QStringLiteral("{root}"));
            if (firstMessage.isEmpty())
                firstMessage = errors;
            EXPECT_EQ(errors, firstMessage);
            EXPECT_EQ(ConsoleRun::snapshot(root.path()), before);
        }
    }
}

// The output directory itself may be a link, the user's choice: every
// format writes its result and log into the directory it points to.
TEST(EarlierResult, AnOutputDirectoryThatIsALinkIsUsed)
{
    for (const ConsoleRun::Format &format : ConsoleRun::kFormats) {
        SCOPED_TRACE(format.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString real = root.filePath(QStringLiteral("real"));
        ASSERT_TRUE(QDir().mkpath(real));
        const QString output = root.filePath(QStringLiteral("out"));
        ASSERT_TRUE(QFile::link(real, output));
        const ConfigRecord config = ConsoleRun::config(output, QString::fromLatin1(format.name), 2);
        QProcess run;
        ConsoleRun::start(run, config, root.filePath(QStringLiteral("Pelgano.json")), root.path());
        ASSERT_TRUE(run.waitForFinished(120000));
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        const QString name = QFileInfo(ConsoleRun::resultFile(config)).fileName();
        EXPECT_GT(QFileInfo(real + QLatin1Char('/') + name).size(), 0);
        EXPECT_TRUE(QFileInfo(real + QLatin1Char('/') + QFileInfo(ConsoleRun::logFile(config)).fileName()).isFile());
        EXPECT_TRUE(QFileInfo(output).isSymLink());
    }
}
