// No test depends on the machine's configuration directory: the test program
// and every program it starts find theirs below a directory of the test's own,
// so a user's stored interface language changes no test.

#include "tests/app/ConsoleRun.h"

#include "platform/LinuxPlatform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

TEST(PrivateConfigBase, TheTestProgramHasAConfigurationDirectoryOfItsOwn)
{
    const QString base = qEnvironmentVariable(LinuxPlatform::testConfigBaseVariable);
    ASSERT_TRUE(QDir::isAbsolutePath(base)) << base.toStdString();
    EXPECT_TRUE(QFileInfo(base).isDir());
    EXPECT_FALSE(QDir(base).canonicalPath().startsWith(QStringLiteral("/var/opt")));
    EXPECT_EQ(ConfigClass::GetConfigPath(), base + QStringLiteral("/ConfigData"));
}

// The language stored in the configuration directory a program is given is the one it
// speaks; without one it speaks English, whatever the machine's directory holds.
TEST(PrivateConfigBase, AProgramATestStartsReadsTheConfigurationDirectoryItIsGiven)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString czech = root.filePath(QStringLiteral("czech"));
    ASSERT_TRUE(TempConfigDir::writeBytes(czech + QStringLiteral("/ConfigData/language.txt"), ":/languages/cz"));
    // A run refused at once: its input directory does not exist.
    ConfigRecord config = ConsoleRun::config(root.filePath(QStringLiteral("out")), QStringLiteral("CSV"), 3);
    config.set(QStringLiteral("InputPath"), root.filePath(QStringLiteral("Missing")));
    const struct
    {
        const char *label;
        QString base;
        const char *said;
    } cases[] = {
        {"given a Czech one", czech, "neexistuje"},
        {"the test program's own", QString(), "does not exist"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        QProcess run;
        ConsoleRun::start(run, config, root.filePath(QStringLiteral("Pelgano.json")), root.path(), c.base);
        ASSERT_TRUE(run.waitForFinished(60000));
        const QString errors = QString::fromLocal8Bit(run.readAllStandardError());
        EXPECT_EQ(run.exitCode(), 2) << errors.toStdString();
        EXPECT_TRUE(errors.contains(QLatin1String(c.said))) << errors.toStdString();
    }
}

} // namespace
