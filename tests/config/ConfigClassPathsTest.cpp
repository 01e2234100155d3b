/*
 * Checks how ConfigClass turns a platform description, home, working directory, bundle answer and
 * registry values into the directories a run reads from and writes to. Its static calls take no
 * platform argument, so the path tests first create a ScopedFakePlatform and fill its fields, and
 * later calls answer from those. expectDirectories compares the base directories, expectResolved
 * the names joined to them. The later tests turn to real directories on disk, the bundle and
 * registry layers themselves, the machine running the tests, and the messages for refused run file
 * names.
 */
#include "config/ConfigClass.h"
#include "config/ConfigRecord.h"
#include "platform/LinuxPlatform.h"
#include "platform/MacBundle.h"
#include "platform/WindowsRegistry.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempConfigDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The answers one platform must give, filled by position in the tests, so the order of the fields
// is part of the contract. They are plain UTF-8 literals and become QString only when compared.
struct Expected
{
    const char *arch;
    const char *outputDir;
    // Goes with get_ConfigDir, while configDir below goes with GetConfigPath. The two differ on
    // Linux, /var/opt against /var/opt/ConfigData, and agree in the macOS and Windows cases.
    const char *configBase;
    const char *configDir;
    const char *inputDir;
    const char *docDir;
};

// Uses EXPECT throughout, so one wrong directory does not hide the other five.
void expectDirectories(const Expected &e, const char *label)
{
    // The failing line lies in this shared helper, so without the trace a failure would not tell
    // which platform it belongs to.
    SCOPED_TRACE(label);
    EXPECT_EQ(ConfigClass::GetArch(), QString::fromUtf8(e.arch));
    EXPECT_EQ(ConfigClass::get_OutputDir(), QString::fromUtf8(e.outputDir));
    EXPECT_EQ(ConfigClass::get_ConfigDir(), QString::fromUtf8(e.configBase));
    EXPECT_EQ(ConfigClass::GetConfigPath(), QString::fromUtf8(e.configDir));
    EXPECT_EQ(ConfigClass::get_InputDir(), QString::fromUtf8(e.inputDir));
    EXPECT_EQ(ConfigClass::get_DocDir(), QString::fromUtf8(e.docDir));
}

// One name as a configuration could give it, and the full path it must become. The flag picks the
// base it is joined to.
struct Resolve
{
    bool input; // else output
    const char *path;
    const char *resolved;
};

void expectResolved(const std::initializer_list<Resolve> &cases)
{
    for (const Resolve &c : cases) {
        const QString path = QString::fromUtf8(c.path);
        const QString got = c.input ? ConfigClass::get_InputPath(path) : ConfigClass::get_OutputPath(path);
        // The cases share this one line, so the message adds the direction and the name to tell
        // them apart.
        EXPECT_EQ(got, QString::fromUtf8(c.resolved)) << (c.input ? "input " : "output ") << c.path;
    }
}

} // namespace

TEST(ConfigClassPathsTest, MacInsideTheBundle)
{
    ScopedFakePlatform fake;
    fake->description = FakePlatform::descriptionMacArm();
    fake->home = QStringLiteral("/Users/ann");
    // With the root as working directory, a lookup that missed the bundle would show up as
    // /TestData instead of a path under Resources.
    fake->cwd = QStringLiteral("/");
    fake->bundleReadme = QStringLiteral("/Applications/Pelgano.app/Contents/Resources/readme.txt");
    // The home is set without a final slash and comes back as the output directory with one,
    // /Users/ann/. Input and documentation are found beside the bundle's readme, not below the
    // working directory.
    expectDirectories({"macarm", "/Users/ann/", "/Users/ann/Library/Pelgano/ConfigData",
                       "/Users/ann/Library/Pelgano/ConfigData", "/Applications/Pelgano.app/Contents/Resources/TestData",
                       "/Applications/Pelgano.app/Contents/Resources/Documentation"},
                      "macOS on Apple silicon");
    EXPECT_EQ(ConfigClass::getResourcesPath(), QStringLiteral("/Applications/Pelgano.app/Contents/Resources"));
    // An absolute path is returned untouched, final slash included. A relative name is appended to
    // the base, unless it equals the base's last part exactly: TestData gives the base itself,
    // while testdata and TestData/ are appended. The output base ends in a slash, so its last part
    // is not ann, and the name ann becomes /Users/ann/ann.
    expectResolved({
        {true, "TestData", "/Applications/Pelgano.app/Contents/Resources/TestData"},
        {true, "Other", "/Applications/Pelgano.app/Contents/Resources/TestData/Other"},
        {true, "testdata", "/Applications/Pelgano.app/Contents/Resources/TestData/testdata"},
        {true, "", "/Applications/Pelgano.app/Contents/Resources/TestData/"},
        {true, "TestData/", "/Applications/Pelgano.app/Contents/Resources/TestData/TestData/"},
        {true, "/Volumes/Data/", "/Volumes/Data/"},
        {false, "ResultData", "/Users/ann/ResultData"},
        {false, "ann", "/Users/ann/ann"},
        {false, "", "/Users/ann/"},
        {false, "/tmp/out/", "/tmp/out/"},
    });
}

TEST(ConfigClassPathsTest, MacOutsideABundleUsesTheWorkingDirectory)
{
    ScopedFakePlatform fake;
    fake->description = FakePlatform::descriptionMacIntel();
    fake->home = QStringLiteral("/Users/ann");
    fake->cwd = QStringLiteral("/Users/ann/dev");
    // Finding a readme is not enough to count as a bundle: /Users/ann/dev/build/readme.txt has no
    // .app folder in its path, so input and documentation fall back to the working directory.
    for (const char *readme : {"", "/Users/ann/dev/build/readme.txt"}) {
        fake->bundleReadme = QString::fromUtf8(readme);
        expectDirectories({"macintel", "/Users/ann/", "/Users/ann/Library/Pelgano/ConfigData",
                           "/Users/ann/Library/Pelgano/ConfigData", "/Users/ann/dev/TestData",
                           "/Users/ann/dev/Documentation"},
                          readme);
    }
}

TEST(ConfigClassPathsTest, Linux)
{
    ScopedFakePlatform fake;
    fake->description = FakePlatform::descriptionLinux();
    fake->home = QStringLiteral("/home/bob");
    fake->cwd = QStringLiteral("/opt/pelgano");
    // A bundle or registry answer has no say on Linux.
    fake->bundleReadme = QStringLiteral("/x.app/readme.txt");
    fake->setRegistry(QStringLiteral("SOFTWARE\\Pelgano"), QStringLiteral("ConfigPath"), QStringLiteral("D:\\Cfg"));
    // On Linux the configuration lies below the fixed /var/opt and not below the home, which still
    // decides the output directory.
    expectDirectories({"linux", "/home/bob/", "/var/opt", "/var/opt/ConfigData", "/opt/pelgano/TestData",
                       "/opt/pelgano/Documentation"},
                      "Linux");
    expectResolved({
        {true, "TestData", "/opt/pelgano/TestData"},
        {true, "Other", "/opt/pelgano/TestData/Other"},
        {true, "a/b", "/opt/pelgano/TestData/a/b"},
        {true, "/srv/data", "/srv/data"},
        {false, "ResultData", "/home/bob/ResultData"},
        {false, "bob", "/home/bob/bob"},
        {false, "", "/home/bob/"},
    });
    EXPECT_EQ(ConfigClass::GetDetailedArch(), QStringLiteral("linux"));
    // Only the description changes here, and the next calls already follow it, so the answer must
    // not be cached. GetArch stays at the plain family name, while GetDetailedArch picks the ARM
    // variant out of the aarch64 in the text.
    fake->description = QStringLiteral("Linux-6.1.0-rpi7-rpi-v8-aarch64-with-glibc2.36");
    EXPECT_EQ(ConfigClass::GetArch(), QStringLiteral("linux"));
    EXPECT_EQ(ConfigClass::GetDetailedArch(), QStringLiteral("linuxarm"));
}

TEST(ConfigClassPathsTest, WindowsWithoutRegistry)
{
    ScopedFakePlatform fake;
    fake->description = FakePlatform::descriptionWindows();
    fake->home = QStringLiteral("C:\\Users\\cy");
    fake->cwd = QStringLiteral("C:\\Program Files\\Pelgano");
    // Windows differs from the other two systems in giving output a folder of its own,
    // Documents\Pelgano\ResultData, and in returning it without a final separator.
    expectDirectories({"windows", "C:\\Users\\cy\\Documents\\Pelgano\\ResultData",
                       "C:\\Users\\cy\\Documents\\Pelgano\\ConfigData", "C:\\Users\\cy\\Documents\\Pelgano\\ConfigData",
                       "C:\\Program Files\\Pelgano\\TestData", "C:\\Program Files\\Pelgano\\Documentation"},
                      "Windows without registry values");
    // As the output base ends in ResultData here, that name gives the base itself, where Linux
    // appends it to the home. A drive letter counts as absolute with either kind of slash, and so
    // does a server share. Such paths keep their own separators.
    expectResolved({
        {false, "ResultData", "C:\\Users\\cy\\Documents\\Pelgano\\ResultData"},
        {false, "Runs", "C:\\Users\\cy\\Documents\\Pelgano\\ResultData\\Runs"},
        {false, "", "C:\\Users\\cy\\Documents\\Pelgano\\ResultData\\"},
        {true, "TestData", "C:\\Program Files\\Pelgano\\TestData"},
        {true, "Other", "C:\\Program Files\\Pelgano\\TestData\\Other"},
        {true, "D:\\Data\\", "D:\\Data\\"},
        {true, "D:/Data", "D:/Data"},
        {true, "\\\\server\\share", "\\\\server\\share"},
    });
}

TEST(ConfigClassPathsTest, WindowsRegistryValues)
{
    ScopedFakePlatform fake;
    fake->description = FakePlatform::descriptionWindows();
    fake->home = QStringLiteral("C:\\Users\\cy");
    fake->cwd = QStringLiteral("C:\\Program Files\\Pelgano");
    const QString first = QStringLiteral("SOFTWARE\\Pelgano");
    const QString second = QStringLiteral("SOFTWARE\\WOW6432Node\\Pelgano");

    const struct
    {
        const char *value;
        const char *configDir;
    } configs[] = {
        {"D:\\Cfg", "D:\\Cfg\\ConfigData"},
        {"D:\\Cfg\\ConfigData", "D:\\Cfg\\ConfigData"},
        {"D:\\Cfg\\ConfigData\\", "D:\\Cfg\\ConfigData\\ConfigData"},
        {"D:/Cfg/ConfigData", "D:/Cfg/ConfigData"},
    };
    for (const auto &c : configs) {
        // Each pass replaces the value of the pass before, so GetConfigPath has to ask the
        // registry again on every call.
        fake->setRegistry(first, QStringLiteral("ConfigPath"), QString::fromUtf8(c.value));
        EXPECT_EQ(ConfigClass::GetConfigPath(), QString::fromUtf8(c.configDir)) << c.value;
    }

    // The second key answers where the first has no value.
    fake->setRegistry(second, QStringLiteral("InputPath"), QStringLiteral("E:\\Data"));
    // OutputPath is set under both keys to show the order of the search: the value under the first
    // key, F:\Out, has to win over this one.
    fake->setRegistry(second, QStringLiteral("OutputPath"), QStringLiteral("E:\\Ignored"));
    fake->setRegistry(first, QStringLiteral("OutputPath"), QStringLiteral("F:\\Out"));
    // The first key still holds the ConfigPath of the loop above, so the fallback is decided for
    // each value and not for the key as a whole.
    EXPECT_EQ(ConfigClass::get_InputDir(), QStringLiteral("E:\\Data"));
    EXPECT_EQ(ConfigClass::get_OutputDir(), QStringLiteral("F:\\Out"));
    EXPECT_EQ(ConfigClass::get_OutputPath(QStringLiteral("Out")), QStringLiteral("F:\\Out"));
    // Unlike ConfigPath, the registry's OutputPath is used as it stands. ResultData is therefore
    // an ordinary name below F:\Out, while Out, the last part, gives the directory itself.
    EXPECT_EQ(ConfigClass::get_OutputPath(QStringLiteral("ResultData")), QStringLiteral("F:\\Out\\ResultData"));
    EXPECT_EQ(ConfigClass::get_InputPath(QStringLiteral("Data")), QStringLiteral("E:\\Data"));
}

TEST(ConfigClassPathsTest, IdentStringRules)
{
    ScopedFakePlatform fake;
    fake->description = FakePlatform::descriptionLinux();
    // The name is compared with the whole last part of the directory, case included. So a/TestData
    // is appended although /a/TestData ends in those very characters. The two final separators act
    // differently: after a slash the name is appended without a second slash, after a backslash
    // the directory comes back unchanged.
    const struct
    {
        const char *dir;
        const char *name;
        const char *out;
    } cases[] = {
        {"/a/TestData", "TestData", "/a/TestData"},
        {"/a/TestData", "Other", "/a/TestData/Other"},
        {"/a/TestData/", "TestData", "/a/TestData/TestData"},
        {"/a/TestData\\", "TestData", "/a/TestData\\"},
        {"/a/TestData", "a/TestData", "/a/TestData/a/TestData"},
        {"/a/TestData", "testdata", "/a/TestData/testdata"},
        {"TestData", "TestData", "TestData"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ConfigClass::IdentString(QString::fromUtf8(c.dir), QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.out))
            << c.dir << " + " << c.name;
}

TEST(ConfigClassPathsTest, InputAndResultDirectoriesAreCreatedOnUse)
{
    // Declared before the fake, so it is destroyed after it, and the directories made below are
    // deleted with it.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ScopedFakePlatform fake;
    fake->description = FakePlatform::descriptionLinux();
    fake->home = root.filePath(QStringLiteral("home"));
    fake->cwd = root.filePath(QStringLiteral("work"));

    // Neither work nor TestData exists yet, so the call has to create the whole chain of
    // directories and not just the last one.
    const QString input = ConfigClass::GetTestPath(QStringLiteral("Deep/Er"));
    EXPECT_EQ(input, root.filePath(QStringLiteral("work/TestData/Deep/Er")));
    EXPECT_TRUE(QFileInfo(input).isDir());

    // The name and the ending are joined as given, Pelgano and .csv. The format CSV does not show
    // in the path. The directory is resolved against the home like any output name and must exist
    // once the call returns.
    const QString result = ConfigClass::GetResultFile(QStringLiteral("ResultData"), QStringLiteral("Pelgano"),
                                                      QStringLiteral("CSV"), QStringLiteral(".csv"));
    EXPECT_EQ(result, root.filePath(QStringLiteral("home/ResultData/Pelgano.csv")));
    EXPECT_TRUE(QFileInfo(root.filePath(QStringLiteral("home/ResultData"))).isDir());

    // A file where the directory should be stays a file.
    const QString blocker = root.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The path is absolute, so it reaches the disk unchanged. The return value is of no interest,
    // only what became of the file.
    ConfigClass::GetResultPath(blocker);
    EXPECT_TRUE(QFileInfo(blocker).isFile());
    // No directory can be made below a plain file, whatever the user's rights, so this is a
    // failure the test can count on even when run as root.
    EXPECT_FALSE(ConfigClass::create_dir(blocker + QStringLiteral("/sub")));
    // Nothing here creates the configuration directory.
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("home/Library"))));
}

TEST(ConfigClassPathsTest, BundleLayerFindsTheReadmeInTheResources)
{
    QTemporaryDir root;
    const QString contents = root.filePath(QStringLiteral("Pelgano.app/Contents"));
    ASSERT_TRUE(QDir().mkpath(contents + QStringLiteral("/MacOS")));
    ASSERT_TRUE(QDir().mkpath(contents + QStringLiteral("/Resources")));
    const QString exeDir = contents + QStringLiteral("/MacOS");
    // Asked before the readme is written: the bundle's folders alone must not yield a path, the
    // resource itself has to exist.
    EXPECT_TRUE(MacBundle::resourcePathFor(exeDir, QStringLiteral("readme"), QStringLiteral("txt")).isEmpty());
    QFile readme(contents + QStringLiteral("/Resources/readme.txt"));
    ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
    readme.close();
    // The search starts at the folder of the executable, Contents/MacOS, and ends in its neighbour
    // Contents/Resources.
    EXPECT_EQ(MacBundle::resourcePathFor(exeDir, QStringLiteral("readme"), QStringLiteral("txt")),
              QFileInfo(readme).absoluteFilePath());
    // The temporary root holds the bundle but is not the executable's folder inside it, so nothing
    // may be found from there.
    EXPECT_TRUE(MacBundle::resourcePathFor(root.path(), QStringLiteral("readme"), QStringLiteral("txt")).isEmpty());
    // This test program runs from no bundle.
    EXPECT_TRUE(MacBundle::resourcePath(QStringLiteral("readme"), QStringLiteral("txt")).isEmpty());
    // A missing value is an empty optional, which keeps it apart from a value that is present but
    // has no text.
    EXPECT_FALSE(WindowsRegistry::localMachineValue(QStringLiteral("SOFTWARE\\Pelgano"), QStringLiteral("InputPath"))
                     .has_value());
}

TEST(ConfigClassPathsTest, RealPlatformOfThisMachine)
{
    // As the program sees it outside the tests, which give it a base of their own.
    const ScopedEnvironment machine(LinuxPlatform::testConfigBaseVariable, std::nullopt);
    EXPECT_EQ(ConfigClass::GetArch(), QStringLiteral("linux"));
    EXPECT_EQ(ConfigClass::GetConfigPath(), QStringLiteral("/var/opt/ConfigData"));
    const QString home = QDir::homePath();
    // The slash is added only where it is missing: /root becomes /root/, while a home of / stays
    // as it is.
    EXPECT_EQ(ConfigClass::get_OutputDir(), home.endsWith(QLatin1Char('/')) ? home : home + QLatin1Char('/'));
    EXPECT_EQ(ConfigClass::get_InputDir(), QDir::currentPath() + QStringLiteral("/TestData"));
}

// The run's two file names: an empty one is called empty, "." and ".." are
// refused only as the whole name, a name that merely holds dots is plain.
TEST(ConfigClassPathsTest, RunFileNamesSayWhatIsWrong)
{
    TempConfigDir home;
    ASSERT_TRUE(home.isValid());
    // Each case changes one key of a working configuration. The message is the start of the
    // expected text, not the whole of it. The run-log name is judged twice: a Logfile of . is
    // refused by itself, before .log is added, and the ending /x is refused in the joined name
    // Pelgano/x.
    const struct
    {
        const char *key;
        const char *value;
        const char *message; // empty: accepted
    } cases[] = {
        {"Resultfile", "", "The result file name is empty"},
        {"Logfile", "", "The run-log name is empty"},
        {"Resultfile", "Report..2026", ""},
        {"Resultfile", "a...b", ""},
        {"Logfile", "..x", ""},
        {"Resultfile", "..", "The result file name \"..\" may not hold"},
        {"Logfile", ".", "The run-log name \".\" may not hold"},
        {"Logfile", "../x", "The run-log name \"../x\" may not hold a path separator"},
        {"LogFileEnding", "/x", "The run-log name \"Pelgano/x\" may not hold a path separator"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        // A fresh record for each case, so a bad value does not leak into the next one.
        ConfigRecord config;
        config.set(QStringLiteral("OutputPath"), home.home() + QStringLiteral("/out"));
        config.set(QStringLiteral("OutputFormat"), QStringLiteral("CSV"));
        config.set(QStringLiteral("CSVFile"), QStringLiteral(".csv"));
        config.set(QStringLiteral("Resultfile"), QStringLiteral("Pelgano"));
        config.set(QStringLiteral("Logfile"), QStringLiteral("Pelgano"));
        config.set(QStringLiteral("LogFileEnding"), QStringLiteral(".log"));
        // Must follow the lines above, as it replaces one of the values they set. Placed earlier,
        // it would be overwritten and the case would test nothing.
        config.set(QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        const RunFiles files = ConfigClass::GetRunFiles(config, home.configFile(QStringLiteral("Pelgano.json")));
        if (*c.message) {
            // Compares only the beginning, because some table entries stop in the middle of the
            // sentence.
            EXPECT_TRUE(files.message.startsWith(QLatin1String(c.message))) << files.message.toStdString();
        } else {
            EXPECT_TRUE(files.ok()) << files.message.toStdString();
        }
    }
}
