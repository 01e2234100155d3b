#include "seeder/CopyThread.h"

#include "tests/seeder/SeederFixture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryFile>

#include <cstdio>

namespace {

// Captures what the worker prints on standard output.
class StdoutCapture
{
public:
    StdoutCapture()
    {
        m_file.open();
        std::fflush(stdout);
        m_saved = ::dup(1);
        ::dup2(m_file.handle(), 1);
    }
    ~StdoutCapture() { restore(); }
    QByteArray text()
    {
        restore();
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stdout);
        ::dup2(m_saved, 1);
        ::close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};

using SeederCreateDir = SeederFixture;
using SeederCopy = SeederFixture;

TEST_F(SeederCreateDir, GivesTheFourResults)
{
    const QString made = root.filePath("made");
    EXPECT_EQ(CopyThread::create_dir(made), CopyThread::Created);
    EXPECT_TRUE(QFileInfo(made).isDir());
    EXPECT_EQ(CopyThread::create_dir(made), CopyThread::Exists);
    put(root.filePath("plain"), "x");
    EXPECT_EQ(CopyThread::create_dir(root.filePath("plain")), CopyThread::Exists);
    EXPECT_EQ(CopyThread::create_dir(root.filePath("missing/child")), CopyThread::OtherFailure);

    const QString locked = root.filePath("locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    ::chmod(QFile::encodeName(locked).constData(), 0555);
    const QString inLocked = locked + "/child";
    EXPECT_EQ(asUnprivileged([&] { return CopyThread::create_dir(inLocked); }), CopyThread::PermissionDenied);
    EXPECT_FALSE(QFileInfo::exists(inLocked));
}

TEST_F(SeederCreateDir, ExpandsALeadingTilde)
{
    EXPECT_EQ(CopyThread::expandHome("~/Library/x"), QDir::homePath() + "/Library/x");
    EXPECT_EQ(CopyThread::expandHome("/abs/~/x"), "/abs/~/x");
}

TEST_F(SeederCopy, CopiesOnlyJsonFilesDirectlyInTheFolder)
{
    for (const char *name : {"a.json", "b.JSON", ".hidden.json", "c.json.txt", "e.json"})
        putSource(name, QByteArray("{\"name\": \"") + name + "\"}");
    putSource("sub/d.json", "{}");
    ASSERT_TRUE(QDir().mkpath(dest));

    CopyThread worker(volume, dest, 0);
    StdoutCapture out;
    EXPECT_TRUE(worker.extract_dmg(volume, dest));
    EXPECT_TRUE(out.text().isEmpty());
    QStringList copied = QDir(dest).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot);
    copied.sort();
    EXPECT_EQ(copied, QStringList({"a.json", "e.json"}));
    EXPECT_EQ(read(dest + "/a.json"), "{\"name\": \"a.json\"}");
    EXPECT_FALSE(worker.failed());
}

TEST_F(SeederCopy, KeepsModificationTimeAndPermissionBits)
{
    putSource("a.json", "{}");
    const QString source = volume + "/Configuration/a.json";
    const QDateTime then(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(then, QFileDevice::FileModificationTime));
    }
    QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    ASSERT_TRUE(QDir().mkpath(dest));

    CopyThread worker(volume, dest, 0);
    ASSERT_TRUE(worker.extract_dmg(volume, dest));
    const QFileInfo copy(dest + "/a.json");
    EXPECT_EQ(copy.lastModified().toUTC(), then);
    EXPECT_EQ(copy.permissions() & 0x0777, QFileInfo(source).permissions() & 0x0777);
}

TEST_F(SeederCopy, KeepsAChangedFileAsBackupAndLeavesAnEqualOneAlone)
{
    putSource("changed.json", "{\"v\": 2}");
    putSource("same.json", "{\"v\": 1}");
    put(dest + "/changed.json", "{\"v\": \"mine\"}");
    put(dest + "/changed.json.bak", "older backup");
    put(dest + "/same.json", "{\"v\": 1}");
    put(dest + "/other.json", "untouched");
    const QDateTime sameTime = QFileInfo(dest + "/same.json").lastModified();

    CopyThread worker(volume, dest, 0);
    ASSERT_TRUE(worker.extract_dmg(volume, dest));
    EXPECT_EQ(read(dest + "/changed.json"), "{\"v\": 2}");
    EXPECT_EQ(read(dest + "/changed.json.bak"), "{\"v\": \"mine\"}");
    EXPECT_EQ(read(dest + "/same.json"), "{\"v\": 1}");
    EXPECT_FALSE(QFileInfo::exists(dest + "/same.json.bak"));
    EXPECT_EQ(QFileInfo(dest + "/same.json").lastModified(), sameTime);
    EXPECT_EQ(read(dest + "/other.json"), "untouched");
}

TEST_F(SeederCopy, AFailureMidwayKeepsEarlierCopiesSkipsTheRestAndSaysSoOnce)
{
    for (const char *name : {"a.json", "b.json", "c.json", "d.json"})
        putSource(name, name);
    const QStringList order = QDir(volume + "/Configuration").entryList(QDir::Files, QDir::Unsorted);
    ASSERT_EQ(order.size(), 4);
    // A directory in the way of the second file in listing order: no write
    // can replace it, not even root's.
    ASSERT_TRUE(QDir().mkpath(dest + "/" + order[1] + "/inside"));

    CopyThread worker(volume, dest, 0);
    StdoutCapture out;
    EXPECT_FALSE(worker.extract_dmg(volume, dest));
    const QByteArray text = out.text();
    EXPECT_TRUE(worker.failed());
    EXPECT_EQ(read(dest + "/" + order[0]), order[0].toUtf8());
    EXPECT_TRUE(QFileInfo(dest + "/" + order[1]).isDir());
    EXPECT_FALSE(QFileInfo::exists(dest + "/" + order[2]));
    EXPECT_FALSE(QFileInfo::exists(dest + "/" + order[3]));
    EXPECT_EQ(text.count("JSON FILES TO COPY IN DIR: " + dest.toUtf8() + " PROBLEM: "), 1) << text.constData();
    EXPECT_EQ(text.count('\n'), 1);
    // Nothing half-written is left beside the files.
    EXPECT_EQ(QDir(dest).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(SeederCopy, AReadOnlyFileInTheDestinationStopsTheCopying)
{
    putSource("a.json", "new");
    put(dest + "/a.json", "protected");
    ::chmod(QFile::encodeName(dest + "/a.json").constData(), 0444);
    const QString d = dest, v = volume;
    const int status = asUnprivileged([&] {
        CopyThread worker(v, d, 0);
        return worker.extract_dmg(v, d) ? 0 : 1;
    });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(read(dest + "/a.json"), "protected");
}

TEST_F(SeederCopy, RunWithoutAVolumeMakesTheDirectoriesAndCopiesNothing)
{
    ASSERT_TRUE(QDir().mkpath(root.filePath("Home/Library")));
    CopyThread worker(root.filePath("NoVolume"), dest, 0);
    QSignalSpy done(&worker, &CopyThread::finished);
    StdoutCapture out;
    worker.start();
    ASSERT_TRUE(worker.wait(10000));
    EXPECT_EQ(done.size(), 1);
    EXPECT_TRUE(out.text().isEmpty());
    EXPECT_TRUE(QFileInfo(dest).isDir());
    EXPECT_TRUE(QDir(dest).isEmpty());
    EXPECT_FALSE(worker.failed());
}

TEST_F(SeederCopy, RunReportsADestinationThatCouldNotBeMade)
{
    // No Library folder: the parent cannot be made one level at a time.
    putSource("a.json", "{}");
    CopyThread worker(volume, dest, 0);
    StdoutCapture out;
    worker.start();
    ASSERT_TRUE(worker.wait(10000));
    EXPECT_TRUE(worker.failed());
    EXPECT_EQ(out.text().count("JSON FILES TO COPY IN DIR: "), 1);
}

} // namespace
