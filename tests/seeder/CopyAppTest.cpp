/*
 * Checks the seeder from two sides: a CopyApp window driven inside the test process, and the
 * Orvane program started as a child, judged by its exit status, its output and the files it
 * leaves. The command-line tests start it through QProcess with an environment of their own. The
 * tests with an installer volume need root: they build the volume below root, prepare the home,
 * hand it to nobody and then call runOrvaneAsNobody. That order matters, because home files
 * written after the change of owner would belong to root. skipReason sees the status before it is
 * compared with an expected exit code.
 */
#include "seeder/CopyApp.h"
#include "seeder/CopyThread.h"

#include "tests/seeder/SeederFixture.h"
#include "tests/support/OnceEqual.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace {

using SeederWindow = SeederFixture;

TEST_F(SeederWindow, ShowsTheFourWaitTextsAndClosesAfterThePause)
{
    putSource("a.json", "{}");
    ASSERT_TRUE(QDir().mkpath(root.filePath("Home/Library")));
    // Started before the window is built, so the measured time covers the whole pause. A clock
    // started afterwards could read a little under 400 ms although the window had waited long
    // enough.
    QElapsedTimer clock;
    clock.start();
    CopyApp window(volume, dest, 400);
    EXPECT_EQ(window.windowTitle(), "Pelgano");
    EXPECT_EQ(window.geometry(), QRect(100, 100, 300, 100));
    EXPECT_TRUE(window.isVisible());
    QStringList texts;
    // The texts are compared as a list, so a changed order or a fifth label fails as well as a
    // changed wording.
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        texts << label->text();
        EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    }
    EXPECT_EQ(texts,
              QStringList({"Copying files, please wait...", "Kopiere Dateien, bitte warten...",
                           "Copie des fichiers, veuillez patienter...", "Kopírování souborů, čekejte prosím..."}));
    // The 10 s are only an upper limit for a slow machine; the lower bound on the next line is
    // what checks the pause.
    EXPECT_FALSE(onceEqual([&] { return window.isVisible(); }, false, 10000));
    EXPECT_GE(clock.elapsed(), 400);
    EXPECT_EQ(window.exitStatus(), 0);
    EXPECT_EQ(read(dest + "/a.json"), "{}");
}

// One layout of the home directory with the exit code expected for it. withLibrary also says
// whether ConfigData must exist afterwards.
struct BinaryCase
{
    // Becomes the last part of the test's name, so it must be unique and hold nothing but letters,
    // digits and underscores.
    const char *name;
    bool withLibrary;
    int status;
};

class SeederBinary : public SeederFixture, public ::testing::WithParamInterface<BinaryCase>
{
};

// The program itself, with HOME in a temporary directory and no installer volume.
TEST_P(SeederBinary, CreatesTheConfigurationDirectoryAndExits)
{
    const QString home = root.filePath("Home");
    // The home exists in both cases; what differs is the Library folder inside it.
    ASSERT_TRUE(QDir().mkpath(GetParam().withLibrary ? home + "/Library" : home));
    QProcess orvane;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    orvane.setProcessEnvironment(env);
    orvane.start(PELGANO_RUNTIME_DIR "/Orvane", {});
    // This is false also when the program could not be started, so the checks below do not read
    // the exit code of a process that never ran.
    ASSERT_TRUE(orvane.waitForFinished(20000));
    // Checked apart from the exit code, which means nothing after a crash.
    EXPECT_EQ(orvane.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(orvane.exitCode(), GetParam().status);
    // Works in both directions: without Library the program must not have made the missing levels
    // by itself.
    EXPECT_EQ(QFileInfo(home + "/Library/Pelgano/ConfigData").isDir(), GetParam().withLibrary);
}

INSTANTIATE_TEST_SUITE_P(Homes, SeederBinary,
                         ::testing::Values(BinaryCase{"MacHome", true, 0}, BinaryCase{"NoLibrary", false, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

// The environment of a console without a display or a session: no X or Wayland display, no
// platform chosen, no runtime directory (a root shell, CI).
QProcessEnvironment bareConsole(const QString &home)
{
    // Starts empty instead of from systemEnvironment(), so that a display or a QT_QPA_PLATFORM set
    // for the test run is not handed on to the child.
    QProcessEnvironment env;
    env.insert("HOME", home);
    env.insert("PATH", "/usr/bin:/bin");
    return env;
}

// A command line that is not the program's is refused in one line before anything needs a display.
using SeederCommandLine = SeederFixture;

TEST_F(SeederCommandLine, RefusesWhatIsNotItsOwnInOneLineWithoutADisplay)
{
    const QString home = root.filePath("Home");
    // With Library in place a run would succeed, so the missing Pelgano folder checked below can
    // be put down to the refusal.
    ASSERT_TRUE(QDir().mkpath(home + "/Library"));
    // An unknown option, a plain word, and each of these kinds again behind a valid toolkit
    // option. The last two show that a good beginning does not excuse the rest.
    const QStringList refused[] = {{"--bogus"}, {"stray"}, {"-platform", "offscreen", "stray"}, {"-reverse", "-x"}};
    for (const QStringList &arguments : refused) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess orvane;
        orvane.setProcessEnvironment(bareConsole(home));
        orvane.start(PELGANO_RUNTIME_DIR "/Orvane", arguments);
        ASSERT_TRUE(orvane.waitForFinished(20000));
        EXPECT_EQ(orvane.exitStatus(), QProcess::NormalExit);
        // 2 keeps a refused command line apart from 1, the status of a run that could not do its
        // work.
        EXPECT_EQ(orvane.exitCode(), 2);
        const QString err = QString::fromLocal8Bit(orvane.readAllStandardError());
        EXPECT_TRUE(err.startsWith("Orvane: ")) << err.toStdString();
        // Exactly one line break: the message is a finished line, and no complaint about a missing
        // display follows it.
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        EXPECT_TRUE(orvane.readAllStandardOutput().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(home + "/Library/Pelgano"));
    }
}

// The toolkit's own options still reach it.
TEST_F(SeederCommandLine, TakesTheToolkitsOwnOptions)
{
    const QString home = root.filePath("Home");
    ASSERT_TRUE(QDir().mkpath(home + "/Library"));
    QProcess orvane;
    orvane.setProcessEnvironment(bareConsole(home));
    // bareConsole names no platform, so the run depends on "-platform offscreen" getting through.
    // "-reverse" is an option without a value.
    orvane.start(PELGANO_RUNTIME_DIR "/Orvane", {"-platform", "offscreen", "-reverse"});
    ASSERT_TRUE(orvane.waitForFinished(20000));
    EXPECT_EQ(orvane.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(orvane.exitCode(), 0) << orvane.readAllStandardError().constData();
    EXPECT_TRUE(QFileInfo(home + "/Library/Pelgano/ConfigData").isDir());
}

// The state of the volume and of the user's own c.json before two runs, and what must be left
// after them. One status serves both runs, so a case cannot fail first and succeed later.
struct VolumeCase
{
    const char *name;
    int shippedMode;           // of the volume's six files
    QByteArray mine;           // c.json already in the destination, empty for none
    int mineMode;              // and its mode
    QByteArray shippedLater;   // c.json on the volume for the second run, empty for unchanged
    int status;                // of each of the two runs
    QByteArray after;          // c.json after the second run
    QList<QByteArray> backups; // what Backups/ holds then
};

// Found by googletest through the namespace of VolumeCase, so it has to stay beside it. Without it
// a failure message would show the raw bytes of the struct.
void PrintTo(const VolumeCase &c, std::ostream *os) { *os << c.name; }

class SeederVolume : public SeederFixture, public ::testing::WithParamInterface<VolumeCase>
{
};

// The program itself, twice, as an ordinary user with the installer volume's
// files in the mode the case gives them.
TEST_P(SeederVolume, ReadOnlyFilesCopyLikeAnyOtherAndAreReplacedLater)
{
    const VolumeCase &c = GetParam();
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: the child gets its own /Volumes in a private mount namespace, then runs as nobody";
    if (::mkdir("/Volumes", 0755) != 0 && errno != EEXIST)
        GTEST_SKIP() << "no /Volumes to mount the test volume on: " << std::strerror(errno);

    const QString volumes = root.filePath("Volumes");
    // The child gets the parent folder as its /Volumes, so the installer volume has to be a folder
    // inside it and not the mount point itself.
    volume = volumes + "/Pelgano_Installer";
    const QDateTime shippedTime(QDate(2001, 2, 3), QTime(4, 5, 6));
    const QStringList names{"a.json", "b.json", "c.json", "d.json", "e.json", "f.json"};
    // Writes one file of the volume, or replaces it before the second run. The first chmod makes a
    // file shipped earlier writable again; on the first call there is no file yet and its result
    // is ignored.
    const auto ship = [&](const QString &name, const QByteArray &bytes) {
        const QString path = volume + "/Configuration/" + name;
        ::chmod(QFile::encodeName(path).constData(), 0644);
        put(path, bytes);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Set after the bytes are written, since writing would move the time to now.
        ASSERT_TRUE(f.setFileTime(shippedTime, QFileDevice::FileModificationTime));
        f.close();
        // The mode comes last: with 0444 in place earlier, an ordinary user could not open the
        // file for writing.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(c.shippedMode)), 0);
    };
    // The bytes hold the file's own name, so two copies that were mixed up would be noticed.
    for (const QString &name : names)
        ship(name, "{\"file\": \"" + name.toUtf8() + "\"}");
    const QString home = root.filePath("Home");
    ASSERT_TRUE(QDir().mkpath(home + "/Library"));
    if (!c.mine.isEmpty()) {
        put(dest + "/c.json", c.mine);
        ASSERT_EQ(::chmod(QFile::encodeName(dest + "/c.json").constData(), mode_t(c.mineMode)), 0);
    }
    // The program runs as nobody (65534) and must be able to create folders and files here. In a
    // case without a c.json of the user's the last paths do not exist; chown then fails and that
    // is ignored.
    for (const QString &mine : {home, home + "/Library", home + "/Library/Pelgano", dest, dest + "/c.json"})
        ::chown(QFile::encodeName(mine).constData(), 65534, 65534);

    const QString orvane = reachableOrvane();
    ASSERT_FALSE(orvane.isEmpty()) << "the program cannot be copied into " << root.path().toStdString();
    for (int run = 1; run <= 2; ++run) {
        // The new bytes come with the same modification time as the old ones, because ship sets
        // shippedTime again. A comparison by time alone would miss the change.
        if (run == 2 && !c.shippedLater.isEmpty())
            ship("c.json", c.shippedLater);
        QByteArray output;
        const int status = runOrvaneAsNobody(orvane, home, volumes, &output);
        if (const std::string why = skipReason(status); !why.empty())
            GTEST_SKIP() << why;
        EXPECT_EQ(status, c.status) << "run " << run << ": " << output.constData();
        // Fails both when a failing run does not give the reason and when a successful run prints
        // one.
        EXPECT_EQ(output.contains("PROBLEM: Permission denied"), c.status != 0) << output.constData();
    }

    EXPECT_EQ(read(dest + "/c.json"), c.after);
    // After a failure it is left open which of the other files were copied; c.json and the backups
    // are checked in either case.
    if (c.status == 0) {
        for (const QString &name : names) {
            const QString copy = dest + "/" + name;
            EXPECT_EQ(read(copy), read(volume + "/Configuration/" + name)) << name.toStdString();
            struct stat info
            {
            };
            ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &info), 0) << name.toStdString();
            // The mask drops the bits for the file type, so that 0444 is compared with 0444.
            EXPECT_EQ(int(info.st_mode & 07777), c.shippedMode) << name.toStdString();
            // Shows that the copying was done as nobody. Root passes over read-only modes, and the
            // cases would then prove nothing.
            EXPECT_EQ(info.st_uid, uid_t(65534)) << name.toStdString();
            EXPECT_EQ(QFileInfo(copy).lastModified(), shippedTime) << name.toStdString();
        }
    }
    // A missing Backups folder gives an empty list too, so a case without backups does not ask
    // whether the folder was made.
    QList<QByteArray> kept;
    for (const QString &name : QDir(dest + "/Backups").entryList(QDir::Files, QDir::Name))
        kept << read(dest + "/Backups/" + name);
    EXPECT_EQ(kept, c.backups);
}

// In ReadOnlyVolumeUpdated the first run copies {"file": "c.json"}; the second finds {"v": 2} on
// the volume, replaces c.json and keeps the first bytes as the one backup.
// EditedAndReadOnlyAsShipped and ProtectedByTheUser start with the same c.json in mode 0444. They
// differ in the volume's mode: with 0444 there the file is replaced and backed up, with 0644 both
// runs end with 1 and leave it.
INSTANTIATE_TEST_SUITE_P(
    Volumes, SeederVolume,
    ::testing::Values(
        VolumeCase{"ReadOnlyVolume", 0444, "", 0, "", 0, "{\"file\": \"c.json\"}", {}},
        VolumeCase{"ReadOnlyVolumeUpdated", 0444, "", 0, "{\"v\": 2}", 0, "{\"v\": 2}", {"{\"file\": \"c.json\"}"}},
        // What the earlier version left: one read-only copy without its times.
        VolumeCase{
            "LeftReadOnlyByAFailedRun", 0444, "{\"file\": \"c.json\"}", 0444, "", 0, "{\"file\": \"c.json\"}", {}},
        VolumeCase{"EditedAndReadOnlyAsShipped",
                   0444,
                   "{\"mine\": 1}",
                   0444,
                   "",
                   0,
                   "{\"file\": \"c.json\"}",
                   {"{\"mine\": 1}"}},
        // Read-only although the volume's file is not: the user protected it.
        VolumeCase{"ProtectedByTheUser", 0644, "{\"mine\": 1}", 0444, "", 1, "{\"mine\": 1}", {}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

// close() comes long before the 800 ms are over, and the test itself does not wait. The copying
// must therefore be finished by the time exitStatus() has returned.
TEST_F(SeederWindow, ClosingTheWindowEarlyStillLetsTheCopyingFinish)
{
    putSource("a.json", "{}");
    ASSERT_TRUE(QDir().mkpath(root.filePath("Home/Library")));
    CopyApp window(volume, dest, 800);
    window.close();
    EXPECT_EQ(window.exitStatus(), 0);
    EXPECT_TRUE(window.copyingFinished());
    EXPECT_EQ(read(dest + "/a.json"), "{}");
}

} // namespace

namespace {

// The real program as an ordinary user, with the shipped files on the installer volume.
class SeederShipped : public SeederFixture
{
protected:
    void SetUp() override
    {
        SeederFixture::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root: the child gets its own /Volumes in a private mount namespace, then runs as "
                            "nobody";
        if (::mkdir("/Volumes", 0755) != 0 && errno != EEXIST)
            GTEST_SKIP() << "no /Volumes to mount the test volume on: " << std::strerror(errno);
        volumes = root.filePath("Volumes");
        volume = volumes + "/Pelgano_Installer";
        const QString shippedDir = PELGANO_SOURCE_DIR "/ConfigData";
        // Sorted by name, so that shipped.at(0) and shipped.at(1) are the same files in each run
        // of the test.
        shipped = QDir(shippedDir).entryList({"*.json"}, QDir::Files, QDir::Name);
        ASSERT_TRUE(shipped.contains("Pelgano.json"));
        for (const QString &name : shipped)
            put(volume + "/Configuration/" + name, read(shippedDir + "/" + name));
        home = root.filePath("Home");
    }

    // Runs the program; its lines of output, or a failure when it had to be killed.
    int run(QStringList *lines)
    {
        QByteArray output;
        const QString orvane = reachableOrvane();
        // lines is left untouched here; the caller learns of it from the status alone.
        if (orvane.isEmpty())
            return unreachable;
        const int status = runOrvaneAsNobody(orvane, home, volumes, &output, 30000);
        *lines = QString::fromUtf8(output).split('\n', Qt::SkipEmptyParts);
        return status;
    }

    // lchown changes the owner of a link itself. chown would follow it and fail on the dangling
    // link that a test below passes in.
    static void giveToNobody(const QStringList &paths)
    {
        for (const QString &path : paths)
            ::lchown(QFile::encodeName(path).constData(), 65534, 65534);
    }

    QString volumes;
    QString home;
    QStringList shipped;
};

// What is no file under a shipped name stays as the user left it, is named in a line of its
// own, and the other files are copied; nothing waits on a FIFO.
TEST_F(SeederShipped, WhatIsNoFileInTheDestinationIsNamedAndTheRestCopied)
{
    ASSERT_TRUE(QDir().mkpath(dest));
    const QString fifo = dest + "/Pelgano.json";
    const QString directory = dest + "/" + shipped.at(0);
    const QString link = dest + "/" + shipped.at(1);
    // Elsewhere is not created by the test, so the link has no target.
    const QString missing = root.filePath("Elsewhere/" + shipped.at(1));
    // Opening a FIFO for reading blocks until a writer comes, so a program that simply opened it
    // would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    put(directory + "/inside.json", "mine");
    ASSERT_EQ(::symlink(QFile::encodeName(missing).constData(), QFile::encodeName(link).constData()), 0);
    put(dest + "/MyConfig.json", "my own");
    // With everything owned by nobody, the problems reported can come from the kind of each entry
    // and not from a missing permission.
    giveToNobody({home, home + "/Library", home + "/Library/Pelgano", dest, fifo, directory, directory + "/inside.json",
                  link, dest + "/MyConfig.json"});

    QElapsedTimer clock;
    clock.start();
    QStringList lines;
    const int status = run(&lines);
    if (const std::string why = skipReason(status); !why.empty())
        GTEST_SKIP() << why;
    ASSERT_NE(status, timedOut) << "Orvane still ran after 30 s";
    // Far below the 30 s after which the child is given up, so a wait on the FIFO that ended by
    // itself would still be noticed.
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_EQ(status, 1) << lines.join('\n').toStdString();

    const QString head = "JSON FILES TO COPY IN DIR: " + dest + " PROBLEM: ";
    const QStringList expected{"a FIFO stands in the way: " + fifo, "a directory stands in the way: " + directory,
                               link + " is a link to " + missing + ", which does not exist"};
    // With the number of lines equal and each expected line found, nothing else was printed. The
    // order of the lines is left open.
    ASSERT_EQ(lines.size(), expected.size()) << lines.join('\n').toStdString();
    for (const QString &problem : expected)
        EXPECT_TRUE(lines.contains(head + problem)) << problem.toStdString() << "\n" << lines.join('\n').toStdString();

    struct stat info;
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(read(directory + "/inside.json"), "mine");
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), missing);
    // A copy written through the link would have created its target.
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(read(dest + "/MyConfig.json"), "my own");
    // mid(2) leaves out the names taken by the directory and the link. Pelgano.json is the FIFO,
    // and reading it here would block the test.
    for (const QString &name : shipped.mid(2)) {
        if (name == "Pelgano.json")
            continue;
        EXPECT_EQ(read(dest + "/" + name), read(volume + "/Configuration/" + name)) << name.toStdString();
    }
}

// A directory that cannot be made is named with the reason, not a file that could not go into it.
TEST_F(SeederShipped, TheDirectoryThatCannotBeMadeIsNamedWithTheReason)
{
    const struct
    {
        const char *name;
        std::function<void(const QString &home)> prepare;
        QString problem; // after the home directory
    } cases[] = {
        {"LibraryNotWritable",
         [](const QString &home) {
             // Library itself still belongs to root, so nobody can enter it but not create
             // anything inside.
             QDir().mkpath(home + "/Library");
             ::chown(QFile::encodeName(home).constData(), 65534, 65534);
         },
         "cannot make the directory %1/Library/Pelgano: Permission denied"},
        {"NoLibrary",
         [](const QString &home) {
             // The home could be written to, yet the program must not make Library; making Pelgano
             // inside a missing folder gives the second reason.
             QDir().mkpath(home);
             ::chown(QFile::encodeName(home).constData(), 65534, 65534);
         },
         "cannot make the directory %1/Library/Pelgano: No such file or directory"},
        {"FileInTheWay",
         [this](const QString &home) {
             // The file belongs to nobody as well, so its kind is the obstacle and not its owner.
             put(home + "/Library/Pelgano", "a file");
             giveToNobody({home, home + "/Library", home + "/Library/Pelgano"});
         },
         "%1/Library/Pelgano is not a directory"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one home. A Library folder left by the first would spoil NoLibrary.
        QDir(home).removeRecursively();
        c.prepare(home);
        QStringList lines;
        const int status = run(&lines);
        if (const std::string why = skipReason(status); !why.empty())
            GTEST_SKIP() << why;
        EXPECT_EQ(status, 1);
        // The line begins with the full destination, but the problem names the level above it,
        // where the work stopped. Comparing the whole list also rules out a second line.
        EXPECT_EQ(lines, QStringList{"JSON FILES TO COPY IN DIR: " + dest + " PROBLEM: " + c.problem.arg(home)});
    }
}

} // namespace
