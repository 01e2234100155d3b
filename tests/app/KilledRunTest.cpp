// A console run ended from outside at a few points of its way: killed
// outright (SIGKILL) or asked to end (SIGTERM, which stops it as the window's
// Stop does). Whatever the point, the output directory holds the earlier
// result, whole, and the run log of whole lines; nothing else.

#include "tests/app/ConsoleRun.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <functional>
#include <sys/types.h>

namespace {

// Where the run stands when the signal comes, by the size of its log: its
// first lines are on disk; the records are being made; far into them.
constexpr qint64 kPoints[] = {1, 1 << 20, 8 << 20};

// Asks DONE every few milliseconds until it holds or MS have passed; its
// last answer.
bool pollUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    bool answer = done();
    while (!answer && timer.elapsed() < ms) {
        QThread::msleep(2);
        answer = done();
    }
    return answer;
}

// Waits until the file at PATH holds at least BYTES, or the run ended.
bool waitForLog(QProcess &run, const QString &path, qint64 bytes)
{
    const auto reached = [&] { return QFileInfo(path).size() >= bytes; };
    return pollUntil([&] { return reached() || run.state() == QProcess::NotRunning; }, 60000) && reached();
}

// The log once the run's guard is done with it: a kill may stop a write at a
// page boundary of the file, and the guard, which outlives the run by a
// moment, cuts it back to its last whole line.
QByteArray wholeLog(const QString &path)
{
    QByteArray lines;
    pollUntil(
        [&] {
            lines = TempConfigDir::readBytes(path);
            return lines.endsWith('\n');
        },
        10000);
    return lines;
}

} // namespace

TEST(KilledRun, LeavesTheEarlierResultAndALogOfWholeLines)
{
    // Without its guard a killed run's log could end mid-line.
    ASSERT_TRUE(QFileInfo(QStringLiteral(PELGANO_RUNTIME_DIR "/pelgano-logguard")).isExecutable());
    const QRegularExpression stamped(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d(\\.\\d{6})? "));
    for (const char *format : {"Excel", "CSV"}) {
        for (const int signal : {SIGKILL, SIGTERM}) {
            for (const qint64 point : kPoints) {
                SCOPED_TRACE(std::string(format) + (signal == SIGKILL ? " SIGKILL" : " SIGTERM") + " at "
                             + std::to_string(point));
                QTemporaryDir root;
                ASSERT_TRUE(root.isValid());
                const QString output = root.filePath(QStringLiteral("out"));
                ASSERT_TRUE(QDir().mkpath(output));
                // Long enough that every point comes before its end.
                ConfigRecord config = ConsoleRun::config(output, QString::fromLatin1(format), 1000000);
                config.set(QStringLiteral("ColumnOrder"), QStringLiteral("SFLA"));
                const QString result = ConsoleRun::resultFile(config);
                const QString log = ConsoleRun::logFile(config);
                const QByteArray earlier = "the result of an earlier run\n";
                ASSERT_TRUE(TempConfigDir::writeBytes(result, earlier));

                QProcess run;
                ConsoleRun::start(run, config, root.filePath(QStringLiteral("Pelgano.json")), root.path());
                ASSERT_TRUE(run.waitForStarted());
                ASSERT_TRUE(waitForLog(run, log, point)) << run.readAllStandardError().toStdString();
                ASSERT_EQ(::kill(pid_t(run.processId()), signal), 0);
                ASSERT_TRUE(run.waitForFinished(120000));
                if (signal == SIGKILL) {
                    EXPECT_EQ(run.exitStatus(), QProcess::CrashExit);
                } else {
                    // Stopped as Stop does: a status that says so, and the
                    // reason in the log.
                    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
                    EXPECT_EQ(run.exitCode(), 128 + SIGTERM) << run.readAllStandardError().toStdString();
                }

                QStringList expected{QFileInfo(log).fileName(), QFileInfo(result).fileName()};
                expected.sort();
                const QStringList found = QDir(output).entryList(
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
                EXPECT_EQ(found.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
                EXPECT_EQ(TempConfigDir::readBytes(result), earlier);
                const QByteArray lines = wholeLog(log);
                ASSERT_TRUE(lines.endsWith('\n')) << lines.right(200).constData();
                const QList<QByteArray> all = lines.chopped(1).split('\n');
                // The last lines are whole lines with their stamps.
                for (qsizetype i = qMax<qsizetype>(0, all.size() - 3); i < all.size(); ++i)
                    EXPECT_TRUE(stamped.match(QString::fromUtf8(all.at(i))).hasMatch()) << all.at(i).constData();
                EXPECT_TRUE(all.first().contains("START LOG"));
                if (signal == SIGTERM) {
                    EXPECT_TRUE(all.last().contains(" RUN STOPPED: The run was stopped after "))
                        << all.last().constData();
                }
            }
        }
    }
}
