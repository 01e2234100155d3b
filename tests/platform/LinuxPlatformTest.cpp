// The real platform on this machine: the system's description, the home and
// working directories as the process has them, no bundle and no registry, and
// the Linux configuration base, which only a build with the tests lets a test
// move.
#include "platform/LinuxPlatform.h"

#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSysInfo>
#include <QTemporaryDir>

namespace {

TEST(LinuxPlatformTest, DescribesThisSystem)
{
    const LinuxPlatform platform;
    EXPECT_EQ(platform.osDescription(),
              QStringLiteral("Linux-%1-%2").arg(QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture()));
}

TEST(LinuxPlatformTest, HomeAndWorkingDirectoryAreTheProcesss)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const ScopedEnvironment homeVariable("HOME", QFile::encodeName(home.path()));
    const LinuxPlatform platform;
    EXPECT_EQ(platform.homeDir(), home.path());
    const QString earlier = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(home.path()));
    EXPECT_EQ(platform.workingDir(), QDir(home.path()).canonicalPath());
    QDir::setCurrent(earlier);
}

TEST(LinuxPlatformTest, HasNoBundleAndNoRegistry)
{
    const LinuxPlatform platform;
    EXPECT_EQ(platform.bundleResourcePath(QStringLiteral("readme"), QStringLiteral("txt")), QString());
    EXPECT_EQ(platform.registryValue(QStringLiteral("SOFTWARE\\Pelgano"), QStringLiteral("ConfigPath")), std::nullopt);
}

// /var/opt, unless a test names an absolute directory for its programs; anything else
// named there is no directory and changes nothing.
TEST(LinuxPlatformTest, TheConfigurationBaseIsVarOptUnlessATestNamesItsOwn)
{
    const LinuxPlatform platform;
    const struct
    {
        std::optional<QByteArray> named;
        const char *base;
    } cases[] = {
        {std::nullopt, "/var/opt"},
        {QByteArray("/tmp/a test's base"), "/tmp/a test's base"},
        {QByteArray(""), "/var/opt"},
        {QByteArray("relative/base"), "/var/opt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.named ? c.named->constData() : "(none)");
        const ScopedEnvironment variable(LinuxPlatform::testConfigBaseVariable, c.named);
        EXPECT_EQ(platform.linuxConfigBase(), QString::fromUtf8(c.base));
    }
}

} // namespace
