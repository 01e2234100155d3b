/*
 * Exercises CopyThread inside the test process: its static helpers directly, extract_dmg as a
 * plain call on the test's own thread, and the whole run through start() and wait(). Tests that
 * call extract_dmg make the destination themselves, whereas those that start the thread leave this
 * to the worker. What the worker prints is caught by StdoutCapture, which swaps descriptor 1 for a
 * temporary file until text() is called. Cases that depend on permissions go through
 * asUnprivileged, since mode bits do not hold root back.
 */
#include "seeder/CopyThread.h"

#include "tests/seeder/SeederFixture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryFile>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Captures what the worker prints on standard output.
class StdoutCapture
{
public:
    StdoutCapture()
    {
        m_file.open();
        // Sends text buffered so far to the real output; it would otherwise be flushed into the
        // file and look like the worker's.
        std::fflush(stdout);
        // The duplicate keeps the real output open while descriptor 1 points to the file.
        m_saved = ::dup(1);
        ::dup2(m_file.handle(), 1);
    }
    // Puts the output back also when a failed ASSERT leaves the test before text() is called.
    ~StdoutCapture() { restore(); }
    QByteArray text()
    {
        // Ends the capture, so what is printed later is not in the result. It has to come before
        // the reading, because it flushes what is still buffered into the file.
        restore();
        // The two descriptors share one file position, which stands at the end after the writing.
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    void restore()
    {
        // Already restored, either by an earlier text() or before the destructor runs.
        if (m_saved < 0)
            return;
        // Must happen while descriptor 1 is still the file, or the last lines would go to the real
        // output and be missing from the capture.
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
    // A plain file at the path counts as Exists too, so this result does not prove that there is a
    // directory.
    EXPECT_EQ(CopyThread::create_dir(root.filePath("plain")), CopyThread::Exists);
    // One level is made at a time; a missing parent is a failure and is not created on the way.
    EXPECT_EQ(CopyThread::create_dir(root.filePath("missing/child")), CopyThread::OtherFailure);

    const QString locked = root.filePath("locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    ::chmod(QFile::encodeName(locked).constData(), 0555);
    const QString inLocked = locked + "/child";
    // Root could create the folder in spite of mode 0555, so the call is made without privileges.
    EXPECT_EQ(asUnprivileged([&] { return CopyThread::create_dir(inLocked); }), CopyThread::PermissionDenied);
    EXPECT_FALSE(QFileInfo::exists(inLocked));
}

TEST_F(SeederCreateDir, ExpandsALeadingTilde)
{
    EXPECT_EQ(CopyThread::expandHome("~/Library/x"), QDir::homePath() + "/Library/x");
    // A tilde further inside the path is an ordinary name.
    EXPECT_EQ(CopyThread::expandHome("/abs/~/x"), "/abs/~/x");
}

TEST_F(SeederCopy, CopiesOnlyJsonFilesDirectlyInTheFolder)
{
    // Near misses beside two proper names: the suffix in capitals, a hidden file, and ".json" that
    // is not at the end.
    for (const char *name : {"a.json", "b.JSON", ".hidden.json", "c.json.txt", "e.json"})
        putSource(name, QByteArray("{\"name\": \"") + name + "\"}");
    putSource("sub/d.json", "{}");
    // extract_dmg is called without run(), so the destination has to be there already.
    ASSERT_TRUE(QDir().mkpath(dest));

    CopyThread worker(volume, dest, 0);
    StdoutCapture out;
    EXPECT_TRUE(worker.extract_dmg(volume, dest));
    EXPECT_TRUE(out.text().isEmpty());
    // Hidden files and folders are listed too, so a copied ".hidden.json" or "sub" would show up.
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
    // This is 0640. A new file under the usual umask of 022 would get 0644, so the test does not
    // pass by chance.
    QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    ASSERT_TRUE(QDir().mkpath(dest));

    CopyThread worker(volume, dest, 0);
    ASSERT_TRUE(worker.extract_dmg(volume, dest));
    const QFileInfo copy(dest + "/a.json");
    EXPECT_EQ(copy.lastModified().toUTC(), then);
    // Qt keeps these flags as hexadecimal digits for owner, user, group and others. 0x0777 drops
    // the owner's digit and compares the other three.
    EXPECT_EQ(copy.permissions() & 0x0777, QFileInfo(source).permissions() & 0x0777);
}

timespec atNanoseconds(time_t seconds, long nanoseconds)
{
    timespec t{};
    t.tv_sec = seconds;
    t.tv_nsec = nanoseconds;
    return t;
}

bool sameTime(const timespec &a, const timespec &b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// The result of stat is not checked. For a missing file the struct stays zero, with time 0 and
// mode 0, and the comparisons that follow fail.
struct stat statOf(const QString &path)
{
    struct stat info
    {
    };
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}

// Both times as the volume's file has them before the copy reads it, to the nanosecond, also
// where the destination's file differs from them by less than a millisecond.
TEST_F(SeederCopy, KeepsAccessAndModificationTimeToTheNanosecond)
{
    // The two times lie 106 seconds apart and have different nanoseconds, so swapped or shortened
    // times are noticed.
    const timespec accessed = atNanoseconds(981173106, 123456789);
    const timespec modified = atNanoseconds(981173000, 987654321);
    const QString source = volume + "/Configuration/a.json";
    for (const char *mine : {"none", "equal but a microsecond off"}) {
        SCOPED_TRACE(mine);
        QDir(dest).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dest));
        putSource("a.json", "{}");
        const timespec times[] = {accessed, modified};
        // Set anew in each pass, after the file is written, because writing moves the modification
        // time and reading in the pass before may have moved the access time.
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(source).constData(), times, 0), 0);
        if (QLatin1String(mine) != QLatin1String("none")) {
            put(dest + "/a.json", "{}");
            ::chmod(QFile::encodeName(dest + "/a.json").constData(), statOf(source).st_mode & 07777);
            // Bytes and mode are equal, so the time is the one difference: 987654321 becomes
            // 987653321 nanoseconds. Both are 987 ms, and a comparison through QDateTime would
            // take them for the same time.
            const timespec off[] = {accessed, atNanoseconds(modified.tv_sec, modified.tv_nsec - 1000)};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(dest + "/a.json").constData(), off, 0), 0);
        }

        CopyThread worker(volume, dest, 0);
        ASSERT_TRUE(worker.extract_dmg(volume, dest));
        // Taken before anything reads the copy, since a read could change the access time checked
        // below.
        const struct stat copy = statOf(dest + "/a.json");
        EXPECT_TRUE(sameTime(copy.st_mtim, modified)) << copy.st_mtim.tv_sec << "." << copy.st_mtim.tv_nsec;
        EXPECT_TRUE(sameTime(copy.st_atim, accessed)) << copy.st_atim.tv_sec << "." << copy.st_atim.tv_nsec;
        EXPECT_FALSE(QFileInfo::exists(dest + "/Backups")) << "the same bytes need no backup";
    }
}

// Bytes over three blocks; CHANGE alters one byte at that position.
QByteArray overBlocks(qint64 change = -1)
{
    // Two full blocks and a third of 3 bytes, so the last positions run from 2 * blockSize to 2 *
    // blockSize + 2.
    QByteArray bytes(2 * CopyThread::blockSize + 3, '\0');
    // The letters a to w repeat, and '#' is not among them, so a change at any position really
    // alters the byte.
    for (qint64 i = 0; i < bytes.size(); ++i)
        bytes[i] = char('a' + i % 23);
    if (change >= 0)
        bytes[change] = '#';
    return bytes;
}

// Tells a file left alone from one replaced by a new file under the same name. 0 stands for a file
// that is not there.
ino_t inodeOf(const QString &path)
{
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Local time, matching the 2001-02-03_040506 in the names of the backups below.
const QDateTime earlier(QDate(2001, 2, 3), QTime(4, 5, 6));

// What lies on the volume and in the destination before one run, and what Backups/ must hold after
// it. An empty byte array means that the file is not created.
struct BackupCase
{
    const char *name;
    QByteArray shipped;       // a.json on the volume
    QByteArray mine;          // a.json already in the destination, empty for none
    QByteArray besideBackup;  // a.json.bak beside it as earlier versions kept it, dated `earlier`
    QByteArray earlierBackup; // Backups/a_2001-02-03_040506.json already there
    bool shippedTime;         // a.json in the destination has the volume's time already
    // What Backups/ holds afterwards, by name: "NOW" stands for the date and
    // time of the run.
    QList<QPair<QString, QByteArray>> backups;
};

void PrintTo(const BackupCase &c, std::ostream *os) { *os << c.name; }

class SeederBackup : public SeederFixture, public ::testing::WithParamInterface<BackupCase>
{
};

// Backups never lie directly in the destination, where Pelgano reads every
// file as a possible template.
TEST_P(SeederBackup, KeepsReplacedFilesInTheBackupFolderOnly)
{
    const BackupCase &c = GetParam();
    putSource("a.json", c.shipped);
    // This name is not on the volume: it must be neither removed, changed nor backed up. It also
    // makes sure that the destination exists when the case has no a.json of its own.
    put(dest + "/b.json", "untouched");
    if (!c.mine.isEmpty()) {
        put(dest + "/a.json", c.mine);
        if (c.shippedTime) {
            // To the nanosecond, as a copy keeps it.
            const timespec times[] = {{0, UTIME_OMIT}, statOf(volume + "/Configuration/a.json").st_mtim};
            // UTIME_OMIT leaves the access time alone. QFile::setFileTime would not do here, as a
            // QDateTime ends at milliseconds and the files would still differ.
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(dest + "/a.json").constData(), times, 0), 0);
        } else {
            QFile mine(dest + "/a.json");
            ASSERT_TRUE(mine.open(QIODevice::ReadWrite));
            ASSERT_TRUE(mine.setFileTime(earlier, QFileDevice::FileModificationTime));
        }
    }
    if (!c.besideBackup.isEmpty()) {
        put(dest + "/a.json.bak", c.besideBackup);
        QFile bak(dest + "/a.json.bak");
        ASSERT_TRUE(bak.open(QIODevice::ReadWrite));
        // The date of this file becomes part of the name it gets in Backups/, so it has to be
        // fixed.
        ASSERT_TRUE(bak.setFileTime(earlier, QFileDevice::FileModificationTime));
    }
    if (!c.earlierBackup.isEmpty())
        put(dest + "/Backups/a_2001-02-03_040506.json", c.earlierBackup);
    // Read before the run, while a.json is still the user's file. In a case without one the time
    // is invalid and the inode 0, and neither is used later.
    const QDateTime mineTime = QFileInfo(dest + "/a.json").lastModified();
    const ino_t mineInode = inodeOf(dest + "/a.json");
    // The names in Backups/ hold whole seconds. A backup made at 12:00:05.7 is named ..._120005,
    // which would lie before a start taken at 12:00:05.3; one second less gives 12:00:04.3.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

    CopyThread worker(volume, dest, 0);
    ASSERT_TRUE(worker.extract_dmg(volume, dest));
    const QDateTime after = QDateTime::currentDateTime();

    EXPECT_EQ(read(dest + "/a.json"), c.shipped);
    EXPECT_EQ(read(dest + "/b.json"), "untouched");
    // No ".bak" and no half-written file may remain beside the two. Backups is a folder and so is
    // not in this list.
    EXPECT_EQ(QDir(dest).entryList(QDir::Files | QDir::Hidden, QDir::Name), QStringList({"a.json", "b.json"}));
    EXPECT_EQ(QFileInfo(dest + "/a.json").lastModified(), QFileInfo(volume + "/Configuration/a.json").lastModified());
    if (c.shippedTime) {
        EXPECT_EQ(inodeOf(dest + "/a.json"), mineInode) << "a file equal in all is left alone";
    }

    const QStringList kept = QDir(dest + "/Backups").entryList(QDir::Files | QDir::Hidden, QDir::Name);
    // Must stop the test on a difference, because the loop uses one index for both lists. Both are
    // in name order, where a_2001-... comes before a backup of today.
    ASSERT_EQ(kept.size(), c.backups.size()) << kept.join(' ').toStdString();
    for (qsizetype i = 0; i < kept.size(); ++i) {
        // Escaped first and filled in afterwards; the other way round the added pattern would be
        // escaped as well and match nothing.
        const QString pattern =
            QRegularExpression::escape(c.backups[i].first).replace("NOW", "(\\d{4}-\\d{2}-\\d{2}_\\d{6})");
        const QRegularExpressionMatch match =
            QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(kept[i]);
        ASSERT_TRUE(match.hasMatch()) << kept[i].toStdString();
        // True when the name came from a NOW entry. A fixed name has no group to capture, and its
        // date is not that of the run.
        if (match.lastCapturedIndex() == 1) {
            const QDateTime when = QDateTime::fromString(match.captured(1), "yyyy-MM-dd_HHmmss");
            EXPECT_TRUE(when >= before && when <= after) << kept[i].toStdString();
            // The name tells when the file was replaced, its modification time when the user last
            // changed it.
            EXPECT_EQ(QFileInfo(dest + "/Backups/" + kept[i]).lastModified(), mineTime) << "keeps its own time";
        }
        EXPECT_EQ(read(dest + "/Backups/" + kept[i]), c.backups[i].second) << kept[i].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeederBackup,
    ::testing::Values(
        BackupCase{"NoFileYet", "{\"v\": 2}", "", "", "", false, {}},
        BackupCase{"EqualFile", "{\"v\": 1}", "{\"v\": 1}", "", "", true, {}},
        // Equal bytes with another time: copied again, nothing to keep.
        BackupCase{"EqualFileOfAnotherTime", "{\"v\": 1}", "{\"v\": 1}", "", "", false, {}},
        BackupCase{
            "ChangedFile", "{\"v\": 2}", "{\"v\": \"mine\"}", "", "", false, {{"a_NOW.json", "{\"v\": \"mine\"}"}}},
        BackupCase{"BackupBesideTheFileMovesIn",
                   "{\"v\": 1}",
                   "{\"v\": 1}",
                   "old",
                   "",
                   true,
                   {{"a_2001-02-03_040506.json", "old"}}},
        BackupCase{"BackupBesideAndChangedFile",
                   "{\"v\": 2}",
                   "{\"v\": \"mine\"}",
                   "old",
                   "",
                   false,
                   {{"a_2001-02-03_040506.json", "old"}, {"a_NOW.json", "{\"v\": \"mine\"}"}}},
        BackupCase{"ABackupOfTheSameNameStays",
                   "{\"v\": 1}",
                   "{\"v\": 1}",
                   "old",
                   "older",
                   true,
                   {{"a_2001-02-03_040506.json", "older"}, {"a_2001-02-03_040506_2.json", "old"}}},
        // Compared and copied a block at a time: a change in any block counts.
        BackupCase{"ChangedInALaterBlock",
                   overBlocks(),
                   overBlocks(CopyThread::blockSize + 1),
                   "",
                   "",
                   false,
                   {{"a_NOW.json", overBlocks(CopyThread::blockSize + 1)}}},
        BackupCase{"ChangedInTheLastByte",
                   overBlocks(),
                   overBlocks(2 * CopyThread::blockSize + 2),
                   "",
                   "",
                   false,
                   {{"a_NOW.json", overBlocks(2 * CopyThread::blockSize + 2)}}},
        BackupCase{"ShorterByTheLastBlock",
                   overBlocks(),
                   overBlocks().left(2 * CopyThread::blockSize),
                   "",
                   "",
                   false,
                   {{"a_NOW.json", overBlocks().left(2 * CopyThread::blockSize)}}},
        BackupCase{"EqualOverBlocks", overBlocks(), overBlocks(), "", "", true, {}}),
    [](const auto &info) { return std::string(info.param.name); });

// What is no file under a ".json" name on the volume is named in a line of its own and the
// other files are still copied; a link to a file is copied as the file. Nothing waits on a FIFO.
TEST_F(SeederCopy, WhatIsNoFileOnTheVolumeIsNamedAndTheRestCopied)
{
    const QString folder = volume + "/Configuration";
    putSource("a.json", "a");
    putSource("b.json", "b");
    // A file below a subfolder is neither copied nor reported, unlike the folder directory.json,
    // whose own name has the suffix.
    putSource("sub/inside.json", "inside");
    put(root.filePath("Elsewhere/real.json"), "real");
    const QString fifo = folder + "/fifo.json";
    const QString directory = folder + "/directory.json";
    const QString dangling = folder + "/dangling.json";
    const QString missing = root.filePath("Elsewhere/missing.json");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    ASSERT_TRUE(QDir().mkpath(directory));
    ASSERT_EQ(::symlink(QFile::encodeName(missing).constData(), QFile::encodeName(dangling).constData()), 0);
    // The target lies outside the volume folder; what must arrive is its content under the name of
    // the link.
    ASSERT_EQ(::symlink(QFile::encodeName(root.filePath("Elsewhere/real.json")).constData(),
                        QFile::encodeName(folder + "/linked.json").constData()),
              0);
    ASSERT_TRUE(QDir().mkpath(dest));

    CopyThread worker(volume, dest, 0);
    StdoutCapture out;
    // One entry that cannot be copied makes the whole call fail, although the remaining files were
    // copied.
    EXPECT_FALSE(worker.extract_dmg(volume, dest));
    EXPECT_TRUE(worker.failed());
    const QStringList lines = QString::fromUtf8(out.text()).split('\n', Qt::SkipEmptyParts);
    const QString head = "JSON FILES TO COPY IN DIR: " + dest + " PROBLEM: ";
    const QStringList expected{"a FIFO is no file to copy: " + fifo, "a directory is no file to copy: " + directory,
                               dangling + " is a link to " + missing + ", which does not exist"};
    EXPECT_EQ(lines.size(), expected.size()) << lines.join('\n').toStdString();
    for (const QString &problem : expected)
        EXPECT_TRUE(lines.contains(head + problem)) << problem.toStdString() << "\n" << lines.join('\n').toStdString();
    // System makes Qt list FIFOs and dangling links too. Without it, such an entry made in the
    // destination would go unseen.
    QStringList copied = QDir(dest).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    copied.sort();
    EXPECT_EQ(copied, QStringList({"a.json", "b.json", "linked.json"}));
    EXPECT_EQ(read(dest + "/linked.json"), "real");
}

// A Configuration folder that is there but cannot be read is a failure, not an empty volume.
TEST_F(SeederCopy, AVolumeFolderThatCannotBeReadIsNamed)
{
    putSource("a.json", "a");
    ASSERT_TRUE(QDir().mkpath(dest));
    ::chmod(QFile::encodeName(dest).constData(), 0777);
    const QString folder = volume + "/Configuration";
    // 0300 has no read bit for anyone, so the folder is there but cannot be listed, neither by its
    // owner nor by another ordinary user. The mode is put back right after the call.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0300), 0);
    const QString d = dest, v = volume;
    StdoutCapture out;
    const int status = asUnprivileged([&] {
        CopyThread worker(v, d, 0);
        const bool ok = worker.extract_dmg(v, d);
        // 1 is returned only when both agree on the failure: extract_dmg gives false and failed()
        // gives true.
        return ok || !worker.failed() ? 0 : 1;
    });
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_EQ(status, 1);
    // The complete output is compared, so a second line would fail the test as well.
    EXPECT_EQ(out.text(),
              "JSON FILES TO COPY IN DIR: " + QFile::encodeName(dest) + " PROBLEM: cannot read the folder "
                  + QFile::encodeName(folder) + ": Permission denied\n");
    EXPECT_FALSE(QFileInfo::exists(dest + "/a.json"));
}

TEST_F(SeederCopy, ABackupFolderThatCannotBeMadeStopsBeforeTheFileIsReplaced)
{
    putSource("a.json", "new");
    put(dest + "/a.json", "mine");
    // A file under the folder's name stops root too, which a read-only mode would not.
    put(dest + "/Backups", "a file in the way");
    CopyThread worker(volume, dest, 0);
    StdoutCapture out;
    EXPECT_FALSE(worker.extract_dmg(volume, dest));
    EXPECT_TRUE(out.text().contains("PROBLEM: cannot make the backup folder: " + dest.toUtf8() + "/Backups"));
    // The backup has to succeed before the replacement begins, or the user's bytes would be lost
    // here.
    EXPECT_EQ(read(dest + "/a.json"), "mine");
}

TEST_F(SeederCopy, AFailureMidwayKeepsEarlierCopiesSkipsTheRestAndSaysSoOnce)
{
    for (const char *name : {"a.json", "b.json", "c.json", "d.json"})
        putSource(name, name);
    // The order of an unsorted listing depends on the file system, so the test asks for it instead
    // of assuming a.json comes first. It expects the worker to go through the folder in this same
    // order.
    const QStringList order = QDir(volume + "/Configuration").entryList(QDir::Files, QDir::Unsorted);
    ASSERT_EQ(order.size(), 4);
    // The second file in listing order is the user's own, and its backup
    // cannot be kept: a file stands where the backup folder would go.
    put(dest + "/" + order[1], "mine");
    // The first file has nothing to back up and is copied; the second differs from the volume's
    // and needs the folder, so the failure falls between the two.
    put(dest + "/Backups", "a file in the way");

    CopyThread worker(volume, dest, 0);
    StdoutCapture out;
    EXPECT_FALSE(worker.extract_dmg(volume, dest));
    const QByteArray text = out.text();
    EXPECT_TRUE(worker.failed());
    EXPECT_EQ(read(dest + "/" + order[0]), order[0].toUtf8());
    EXPECT_EQ(read(dest + "/" + order[1]), "mine");
    // Unlike an entry that is no file, a backup that cannot be kept ends the copying, and the
    // third and fourth files are not reached.
    EXPECT_FALSE(QFileInfo::exists(dest + "/" + order[2]));
    EXPECT_FALSE(QFileInfo::exists(dest + "/" + order[3]));
    EXPECT_EQ(text.count("JSON FILES TO COPY IN DIR: " + dest.toUtf8() + " PROBLEM: "), 1) << text.constData();
    EXPECT_EQ(text.count('\n'), 1);
    // Nothing half-written is left beside the files.
    EXPECT_EQ(QDir(dest).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST_F(SeederCopy, AReadOnlyFileInTheDestinationStopsTheCopying)
{
    putSource("a.json", "new");
    put(dest + "/a.json", "protected");
    ::chmod(QFile::encodeName(dest + "/a.json").constData(), 0444);
    const QString d = dest, v = volume;
    // Root would write to the file in spite of 0444, so the worker has to run without privileges
    // to meet the obstacle.
    const int status = asUnprivileged([&] {
        CopyThread worker(v, d, 0);
        return worker.extract_dmg(v, d) ? 0 : 1;
    });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(read(dest + "/a.json"), "protected");
}

TEST_F(SeederCopy, RunWithoutAVolumeMakesTheDirectoriesAndCopiesNothing)
{
    // The levels below Library are missing on purpose; run() has to make them.
    ASSERT_TRUE(QDir().mkpath(root.filePath("Home/Library")));
    CopyThread worker(root.filePath("NoVolume"), dest, 0);
    // The spy records the signal directly in the worker's thread, so the count is right after
    // wait() without an event loop.
    QSignalSpy done(&worker, &CopyThread::finished);
    StdoutCapture out;
    worker.start();
    ASSERT_TRUE(worker.wait(10000));
    EXPECT_EQ(done.size(), 1);
    EXPECT_TRUE(out.text().isEmpty());
    EXPECT_TRUE(QFileInfo(dest).isDir());
    EXPECT_TRUE(QDir(dest).isEmpty());
    // A volume that is not there is no failure, in contrast to one whose folder exists but cannot
    // be read.
    EXPECT_FALSE(worker.failed());
}

TEST_F(SeederCopy, RunReportsADestinationThatCouldNotBeMade)
{
    // No Library folder: the parent cannot be made one level at a time. The
    // line names it, with a volume to copy from and without one.
    putSource("a.json", "{}");
    // The destination comes first in both passes: a missing volume must not hide that the
    // directory could not be made.
    for (const QString &from : {volume, root.filePath("NoVolume")}) {
        SCOPED_TRACE(from.toStdString());
        CopyThread worker(from, dest, 0);
        StdoutCapture out;
        worker.start();
        ASSERT_TRUE(worker.wait(10000));
        EXPECT_TRUE(worker.failed());
        const QByteArray text = out.text();
        EXPECT_EQ(text.count("JSON FILES TO COPY IN DIR: "), 1) << text.constData();
        // The path named is the parent of dest, the first level that could not be made.
        EXPECT_TRUE(text.contains(" PROBLEM: cannot make the directory " + QFile::encodeName(QFileInfo(dest).path())
                                  + ": No such file or directory"))
            << text.constData();
    }
}

} // namespace
