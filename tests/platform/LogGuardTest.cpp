// A log's writer that dies mid-write: a child process opens the log as the
// run log is opened, writes what a killed write leaves (the system stops a
// write at a page boundary) and dies. Its guard then cuts the log back to its
// last whole line, and leaves it alone after writes that ended as they should.

#include "platform/LogGuard.h"
#include "platform/BlockWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Case
{
    const char *name;
    QByteArray earlier; // the file before the writer opens it
    QByteArray written; // what the writer's writes left in it
    bool killed;
    QByteArray expected;
};

// In a forked child: standard output handed to the guard's pipe, the log opened for
// appending with a writer of whole lines on it; `writes` does the child's part and
// ends it (the child exits 0 if it returns).
template <typename Writes>
[[noreturn]] void childWithLog(const QString &path, const int out[2], Writes writes)
{
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        ::_exit(3);
    BlockWriter writer(file, 1 << 20, BlockWriter::Lines::Whole);
    writes(fd, writer);
    ::_exit(0);
}

// Runs the writer in a child and returns once the child and its guard have
// ended: the guard keeps the child's standard output open until then.
void runWriter(const QString &path, const Case &c)
{
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        childWithLog(path, out, [&c](int fd, BlockWriter &writer) {
            if (::write(fd, c.written.constData(), size_t(c.written.size())) != c.written.size())
                ::_exit(4);
            if (c.killed)
                ::raise(SIGKILL);
            writer.finish();
        });
    }
    ::close(out[1]);
    char byte;
    while (::read(out[0], &byte, 1) > 0) {
    }
    ::close(out[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (c.killed) {
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
    } else {
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);
    }
}

} // namespace

TEST(LogGuardTest, TheGuardLiesBesideTheProgram)
{
    EXPECT_TRUE(QFileInfo(LogGuard::program()).isExecutable()) << LogGuard::program().toStdString();
}

TEST(LogGuardTest, AKilledWriterLeavesItsLogAtAWholeLine)
{
    const QByteArray longLine = "a\n" + QByteArray(200000, 'x'); // past the guard's reading block
    const Case cases[] = {
        {"cut mid-line", "old\n", "a\nb", true, "old\na\n"},
        {"only a part of a line", "old\n", "abc", true, "old\n"},
        {"never below where the writer began", "old", "xy", true, "old"},
        {"an earlier end without a line end", "old", "x\ny", true, "oldx\n"},
        {"cut inside a CRLF line end", "", "a\r\nb\r", true, "a\r\n"},
        {"killed at a line end", "old\n", "a\n", true, "old\na\n"},
        {"a cut line longer than a read", "", longLine, true, "a\n"},
        {"nothing written", "old\n", "", true, "old\n"},
        {"writes that ended well are left alone", "old\n", "a\nb", false, "old\na\nb"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("run.log"));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(c.earlier), c.earlier.size());
        }
        runWriter(path, c);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().left(100), c.expected.left(100));
        EXPECT_EQ(file.size(), c.expected.size());
    }
}

TEST(LogGuardTest, TheGuardOutlivesAKillOfTheWritersWholeProcessGroup)
{
    // SIGKILL to a job, as a shell or a service manager sends it: the
    // writer leads a process group of its own, and the group is killed.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("run.log"));
    int out[2];
    int ready[2];
    ASSERT_EQ(::pipe(out), 0);
    ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setpgid(0, 0);
        childWithLog(path, out, [&ready](int fd, BlockWriter &) {
            // What a write the kill stopped at a page boundary leaves.
            if (::write(fd, "old\na\nb", 7) != 7 || ::write(ready[1], "r", 1) != 1)
                ::_exit(4);
            for (;;)
                ::pause();
        });
    }
    ::close(out[1]);
    ::close(ready[1]);
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(::kill(-child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // The guard keeps the writer's standard output until it is done.
    while (::read(out[0], &byte, 1) > 0) {
    }
    ::close(out[0]);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old\na\n"));
}

TEST(LogGuardTest, ACommandLineItCannotTakeIsRefusedInOneLine)
{
    struct Call
    {
        QStringList arguments;
        int status;
        bool usageOnOut;
    };
    const Call calls[] = {
        {{QStringLiteral("--bogus")}, 2, false},
        {{QStringLiteral("12x")}, 2, false},
        {{}, 2, false},
        {{QStringLiteral("--help")}, 0, true},
    };
    for (const Call &call : calls) {
        SCOPED_TRACE(call.arguments.join(u' ').toStdString());
        QProcess guard;
        guard.start(LogGuard::program(), call.arguments);
        ASSERT_TRUE(guard.waitForFinished(60000));
        EXPECT_EQ(guard.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(guard.exitCode(), call.status);
        const QByteArray out = guard.readAllStandardOutput();
        const QByteArray err = guard.readAllStandardError();
        if (call.usageOnOut) {
            EXPECT_TRUE(out.startsWith("Usage: pelgano-logguard START\n")) << out.constData();
            EXPECT_TRUE(err.isEmpty()) << err.constData();
        } else {
            EXPECT_TRUE(out.isEmpty()) << out.constData();
            EXPECT_TRUE(err.startsWith("pelgano-logguard: ")) << err.constData();
            EXPECT_EQ(err.count('\n'), 1) << err.constData();
            EXPECT_TRUE(err.endsWith('\n')) << err.constData();
        }
    }
}
