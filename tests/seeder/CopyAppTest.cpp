#include "seeder/CopyApp.h"
#include "seeder/CopyThread.h"

#include "tests/seeder/SeederFixture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTest>

namespace {

using SeederWindow = SeederFixture;

TEST_F(SeederWindow, ShowsTheFourWaitTextsAndClosesAfterThePause)
{
    putSource("a.json", "{}");
    ASSERT_TRUE(QDir().mkpath(root.filePath("Home/Library")));
    QElapsedTimer clock;
    clock.start();
    CopyApp window(volume, dest, 400);
    EXPECT_EQ(window.windowTitle(), "Pelgano");
    EXPECT_EQ(window.geometry(), QRect(100, 100, 300, 100));
    EXPECT_TRUE(window.isVisible());
    QStringList texts;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        texts << label->text();
        EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    }
    EXPECT_EQ(texts,
              QStringList({"Copying files, please wait...", "Kopiere Dateien, bitte warten...",
                           "Copie des fichiers, veuillez patienter...", "Kopírování souborů, čekejte prosím..."}));
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000);
    EXPECT_GE(clock.elapsed(), 400);
    EXPECT_EQ(window.exitStatus(), 0);
    EXPECT_EQ(read(dest + "/a.json"), "{}");
}

struct BinaryCase
{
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
    ASSERT_TRUE(QDir().mkpath(GetParam().withLibrary ? home + "/Library" : home));
    QProcess orvane;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    orvane.setProcessEnvironment(env);
    orvane.start(PELGANO_RUNTIME_DIR "/Orvane", {});
    ASSERT_TRUE(orvane.waitForFinished(20000));
    EXPECT_EQ(orvane.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(orvane.exitCode(), GetParam().status);
    EXPECT_EQ(QFileInfo(home + "/Library/Pelgano/ConfigData").isDir(), GetParam().withLibrary);
}

INSTANTIATE_TEST_SUITE_P(Homes, SeederBinary,
                         ::testing::Values(BinaryCase{"MacHome", true, 0}, BinaryCase{"NoLibrary", false, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

TEST_F(SeederWindow, ClosingTheWindowEarlyStillLetsTheCopyingFinish)
{
    putSource("a.json", "{}");
    ASSERT_TRUE(QDir().mkpath(root.filePath("Home/Library")));
    CopyApp window(volume, dest, 800);
    window.close();
    EXPECT_EQ(window.exitStatus(), 0);
    EXPECT_TRUE(window.copy_thread->isFinished());
    EXPECT_EQ(read(dest + "/a.json"), "{}");
}

} // namespace
