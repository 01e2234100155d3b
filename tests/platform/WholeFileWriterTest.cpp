// The whole-file write of the configuration, template and language files: a
// replaced file keeps its mode, its bytes are on disk before it takes its name,
// and a process killed while writing leaves the old file or none.
#include "platform/WholeFileWriter.h"

#include "tests/support/GoneProcess.h"
#include "tests/support/Strace.h"
#include "tests/support/TempConfigDir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kChildVariable[] = "PELGANO_WHOLE_FILE_CHILD";
const QByteArray kOld = "the old content\n";
const QByteArray kNew = "the new content, whole\n";

mode_t modeOf(const QString &path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

bool plant(const QString &path, const QByteArray &bytes, mode_t mode)
{
    return TempConfigDir::writeBytes(path, bytes) && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

QStringList entries(const QString &directory)
{
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The program's side of the traced tests: one write of the path the parent names.
TEST(WholeFileWriterChild, WritesTheFileItIsGiven)
{
    const QString path = qEnvironmentVariable(kChildVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "runs as the child of the traced WholeFileWriter tests only";
    EXPECT_EQ(WholeFileWriter::write(path, kNew), QString());
}

class WholeFileWriterTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString file(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// The cases that watch or interrupt the system calls of a child that writes.
class WholeFileWriterTracedTest : public WholeFileWriterTest
{
protected:
    void SetUp() override
    {
        WholeFileWriterTest::SetUp();
        ASSERT_TRUE(m_traces.isValid());
        QString why;
        m_strace = Strace::usable(&why);
        if (m_strace.isEmpty())
            GTEST_SKIP() << why.toStdString();
    }

    struct Traced
    {
        bool killed = false;
        int exitCode = -1;
        QString output;
        QString trace; // what strace wrote
    };
    // The child writes PATH under strace with OPTIONS.
    Traced runTraced(const QString &path, const QStringList &options) const
    {
        Traced traced;
        const QString log = m_traces.filePath(QStringLiteral("trace"));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kChildVariable), path);
        // A sanitized build's leak check cannot run under ptrace and would fail the traced
        // child at its exit; the traced tests look at the order of calls, not at leaks.
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           asan.isEmpty() ? QStringLiteral("detect_leaks=0")
                                          : asan + QStringLiteral(":detect_leaks=0"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(m_strace,
                    QStringList{QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), log} + options
                        + QStringList{QCoreApplication::applicationFilePath(),
                                      QStringLiteral("--gtest_filter=WholeFileWriterChild.*")});
        if (!child.waitForFinished(60000)) {
            child.kill();
            child.waitForFinished();
            traced.output = QStringLiteral("the child did not end");
            return traced;
        }
        traced.killed = child.exitStatus() == QProcess::CrashExit || child.exitCode() == 128 + SIGKILL;
        traced.exitCode = child.exitCode();
        traced.output = QString::fromLocal8Bit(child.readAll());
        traced.trace = QString::fromLocal8Bit(TempConfigDir::readBytes(log));
        QFile::remove(log);
        return traced;
    }

    QTemporaryDir m_traces;
    QString m_strace;
};

// Whatever mode the user gave the file, the new content keeps it; through a link the
// link's target is written and keeps its mode, and the link stays a link.
TEST_F(WholeFileWriterTest, AReplacedFileKeepsItsMode)
{
    const mode_t modes[] = {0640, 0604, 0664, 0660, 0700, 0755, 0444};
    for (const mode_t mode : modes) {
        SCOPED_TRACE(QString::number(mode, 8).toStdString());
        const QString target = file(QStringLiteral("config-%1.json").arg(mode, 0, 8));
        ASSERT_TRUE(plant(target, kOld, mode));
        if (::access(QFile::encodeName(target).constData(), W_OK) != 0)
            continue; // refused, not replaced (below)
        EXPECT_EQ(WholeFileWriter::write(target, kNew), QString());
        EXPECT_EQ(TempConfigDir::readBytes(target), kNew);
        EXPECT_EQ(modeOf(target), mode);
    }

    const QString target = file(QStringLiteral("target.json"));
    const QString link = file(QStringLiteral("link.json"));
    ASSERT_TRUE(plant(target, kOld, 0640));
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_EQ(WholeFileWriter::write(link, kNew), QString());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(TempConfigDir::readBytes(target), kNew);
    EXPECT_EQ(modeOf(target), mode_t(0640));
}

// A new file gets the mode every new file of the process gets.
TEST_F(WholeFileWriterTest, ANewFileGetsTheModeTheUmaskGives)
{
    for (const mode_t mask : {mode_t(022), mode_t(027), mode_t(077)}) {
        SCOPED_TRACE(QString::number(mask, 8).toStdString());
        const mode_t earlier = ::umask(mask);
        const QString target = file(QStringLiteral("new-%1.json").arg(mask, 0, 8));
        const QString written = WholeFileWriter::write(target, kNew);
        ::umask(earlier);
        EXPECT_EQ(written, QString());
        EXPECT_EQ(TempConfigDir::readBytes(target), kNew);
        EXPECT_EQ(modeOf(target), mode_t(0666 & ~mask));
    }
}

TEST_F(WholeFileWriterTest, RefusesNoNameAndADirectory)
{
    EXPECT_EQ(WholeFileWriter::write(QString(), kNew), QStringLiteral("No file name given"));
    const QString directory = file(QStringLiteral("a-directory.json"));
    ASSERT_TRUE(QDir().mkdir(directory));
    EXPECT_EQ(WholeFileWriter::write(directory, kNew), QStringLiteral("Filename refers to a directory"));
    EXPECT_TRUE(QFileInfo(directory).isDir());
    EXPECT_EQ(entries(m_dir.path()), QStringList{QStringLiteral("a-directory.json")});
}

TEST_F(WholeFileWriterTest, RefusesAFileTheUserMayNotWriteAndLeavesItAsItWas)
{
    const QString readOnly = file(QStringLiteral("protected.json"));
    ASSERT_TRUE(plant(readOnly, kOld, 0444));
    if (::access(QFile::encodeName(readOnly).constData(), W_OK) == 0)
        GTEST_SKIP() << "this user may write a file of mode 0444 (root)";
    EXPECT_EQ(WholeFileWriter::write(readOnly, kNew), QStringLiteral("Existing file %1 is not writable").arg(readOnly));
    EXPECT_EQ(TempConfigDir::readBytes(readOnly), kOld);
    EXPECT_EQ(entries(m_dir.path()), QStringList{QStringLiteral("protected.json")});
}

// The order of the calls, as strace sees them: the unnamed file is written and its data
// synced before it is linked into the directory, whether under the target's name (a new
// file) or under the temporary name that is renamed over the old one.
TEST_F(WholeFileWriterTracedTest, ItsBytesAreOnDiskBeforeItTakesItsName)
{
    const QString target = file(QStringLiteral("Pelgano.json"));
    for (const bool exists : {false, true}) {
        SCOPED_TRACE(exists ? "replacing a file" : "a new file");
        if (exists) {
            ASSERT_TRUE(plant(target, kOld, 0644));
        }
        const Traced traced =
            runTraced(target, {QStringLiteral("-e"), QStringLiteral("trace=openat,write,fdatasync,fsync,linkat")});
        ASSERT_EQ(traced.exitCode, 0) << traced.output.toStdString();
        ASSERT_EQ(TempConfigDir::readBytes(target), kNew);

        // "PID openat(AT_FDCWD, "DIR", O_WRONLY|O_CLOEXEC|O_TMPFILE, 0600) = FD"
        const QRegularExpression unnamed(
            QStringLiteral(R"(^(\d+) +openat\(AT_FDCWD, "%1", [^)]*O_TMPFILE[^)]*\) = (\d+)$)")
                .arg(QRegularExpression::escape(m_dir.path())),
            QRegularExpression::MultilineOption);
        const QRegularExpressionMatch opened = unnamed.match(traced.trace);
        if (!opened.hasMatch())
            GTEST_SKIP() << "this file system has no unnamed files; the fallback writes through QSaveFile";
        const QString pid = opened.captured(1);
        const QString fd = opened.captured(2);
        const QStringList calls = traced.trace.mid(opened.capturedEnd()).split(QLatin1Char('\n'));
        bool wrote = false;
        bool synced = false;
        bool linked = false;
        for (const QString &call : calls) {
            if (!call.startsWith(pid + QLatin1Char(' ')))
                continue;
            const QString what = call.mid(pid.size()).trimmed();
            if (what.startsWith(QStringLiteral("write(%1, ").arg(fd)))
                wrote = true;
            else if (what.startsWith(QStringLiteral("fdatasync(%1)").arg(fd))
                     || what.startsWith(QStringLiteral("fsync(%1)").arg(fd)))
                synced = wrote && what.endsWith(QLatin1String(" = 0"));
            else if (what.startsWith(QStringLiteral("linkat(AT_FDCWD, \"/proc/self/fd/%1\"").arg(fd))) {
                linked = true;
                EXPECT_TRUE(wrote && synced) << "named before its bytes were synced:\n" << traced.trace.toStdString();
                break;
            }
        }
        EXPECT_TRUE(linked) << traced.trace.toStdString();
    }
}

// Killed after its bytes were written but before the file took a name: the old file is
// as it was (or there is none), and nothing else lies in the directory. Killed between the
// temporary name and the rename: the old file is whole, and the next lock of the directory
// removes what is left.
TEST_F(WholeFileWriterTracedTest, AKilledWriteLeavesTheOldFileOrNone)
{
    const QString target = file(QStringLiteral("Pelgano.json"));
    const struct
    {
        const char *point;
        bool exists;
        const char *syscall;
        bool leftover; // a temporary name stays until removeLeftovers
    } cases[] = {
        {"a new file, before its data is synced", false, "fdatasync,fsync", false},
        {"a new file, before it is named", false, "linkat", false},
        {"a replaced file, before its data is synced", true, "fdatasync,fsync", false},
        {"a replaced file, before it is renamed over the old one", true, "rename,renameat,renameat2", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.point);
        for (const QString &name : entries(m_dir.path()))
            QFile::remove(file(name));
        if (c.exists) {
            ASSERT_TRUE(plant(target, kOld, 0640));
        }
        const Traced traced = runTraced(target,
                                        {QStringLiteral("-e"), QStringLiteral("trace=%1").arg(QLatin1String(c.syscall)),
                                         QStringLiteral("-e"),
                                         QStringLiteral("inject=%1:signal=KILL:when=1").arg(QLatin1String(c.syscall))});
        ASSERT_TRUE(traced.killed) << traced.output.toStdString();
        if (c.exists) {
            EXPECT_EQ(TempConfigDir::readBytes(target), kOld);
            EXPECT_EQ(modeOf(target), mode_t(0640));
        } else {
            EXPECT_FALSE(QFileInfo::exists(target));
        }
        const QStringList names = entries(m_dir.path());
        EXPECT_EQ(names.size(), (c.exists ? 1 : 0) + (c.leftover ? 1 : 0))
            << names.join(QLatin1Char(' ')).toStdString();
        WholeFileWriter::removeLeftovers(m_dir.path());
        EXPECT_EQ(entries(m_dir.path()), c.exists ? QStringList{QStringLiteral("Pelgano.json")} : QStringList());
    }
}

// Only the temporary names of writers that are gone: a live writer's (this process's), a
// name without the mark, a marked name that is not hidden and a directory all stay.
TEST_F(WholeFileWriterTest, RemovesOnlyTheLeftoversOfWritersThatAreGone)
{
    const qint64 gone = goneProcessId();
    const QString live = QString::number(QCoreApplication::applicationPid());
    const QString goneName = QStringLiteral(".Pelgano.json.pelgano-save-%1-k3x9").arg(gone);
    const QStringList kept = {
        QStringLiteral(".Pelgano.json.pelgano-save-%1-a1").arg(live),
        QStringLiteral(".Pelgano.json"),
        QStringLiteral("Pelgano.json.pelgano-save-%1-b2").arg(gone),
        QStringLiteral(".Pelgano.json.pelgano-save-none"),
    };
    for (const QString &name : kept + QStringList{goneName})
        ASSERT_TRUE(TempConfigDir::writeBytes(file(name), kOld));
    const QString directory = QStringLiteral(".dir.pelgano-save-%1-c3").arg(gone);
    ASSERT_TRUE(QDir().mkdir(file(directory)));

    WholeFileWriter::removeLeftovers(m_dir.path());
    QStringList expected = kept + QStringList{directory};
    expected.sort();
    QStringList found = entries(m_dir.path());
    found.sort();
    EXPECT_EQ(found, expected);
}

} // namespace
