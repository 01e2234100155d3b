// The lock of the configuration directory: held for one change, refused while
// another holds it, taken over from a process that is gone together with what
// that process's last save left.
#include "config/ConfigDirLock.h"

#include "tests/support/GoneProcess.h"
#include "tests/support/TempConfigDir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <unistd.h>

namespace {

class ConfigDirLockTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }

    QString lockFile() const { return home.configFile(QStringLiteral("Pelgano.lock")); }

    TempConfigDir home;
};

TEST_F(ConfigDirLockTest, HoldsTheLockFileUntilItEnds)
{
    {
        const ConfigDirLock lock;
        EXPECT_TRUE(lock.locked());
        EXPECT_EQ(lock.message(), QString());
        EXPECT_TRUE(QFileInfo::exists(lockFile()));
    }
    EXPECT_FALSE(QFileInfo::exists(lockFile()));
    const ConfigDirLock again;
    EXPECT_TRUE(again.locked());
}

// A second change (here of this process; another instance's is the same file) waits its
// few seconds, then says that the directory is in use and names the lock file.
TEST_F(ConfigDirLockTest, ASecondChangeIsRefusedWhileTheFirstHoldsTheLock)
{
    const ConfigDirLock first;
    ASSERT_TRUE(first.locked());
    const ConfigDirLock second;
    EXPECT_FALSE(second.locked());
    EXPECT_EQ(second.message(),
              QStringLiteral("The configuration directory is in use by another program (lock file %1)")
                  .arg(QDir::toNativeSeparators(lockFile())));
    EXPECT_TRUE(first.locked());
}

// Killed while it held the lock in the middle of a save: the next change takes the lock
// over at once and removes the temporary name that save left, and nothing of a live writer.
TEST_F(ConfigDirLockTest, TakesOverALockOfAProcessThatIsGoneAndRemovesWhatItsSaveLeft)
{
    const qint64 gone = goneProcessId();
    ASSERT_TRUE(TempConfigDir::writeBytes(lockFile(),
                                          QByteArray::number(gone) + '\n' + QCoreApplication::applicationName().toUtf8()
                                              + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'));
    const QString left = home.configFile(QStringLiteral(".Pelgano.json.pelgano-save-%1-x1").arg(gone));
    const QString live =
        home.configFile(QStringLiteral(".AddressBook.json.pelgano-save-%1-y2").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(TempConfigDir::writeBytes(left, "{\"half\": "));
    ASSERT_TRUE(TempConfigDir::writeBytes(live, "{}"));

    const ConfigDirLock lock;
    EXPECT_TRUE(lock.locked()) << lock.message().toStdString();
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_TRUE(QFileInfo::exists(live));
}

TEST_F(ConfigDirLockTest, AMissingDirectoryIsNamed)
{
    ASSERT_TRUE(QDir(home.configDir()).removeRecursively());
    const ConfigDirLock lock;
    EXPECT_FALSE(lock.locked());
    EXPECT_TRUE(lock.message().contains(QDir::toNativeSeparators(lockFile()))) << lock.message().toStdString();
    EXPECT_TRUE(lock.message().startsWith(QStringLiteral("The lock file "))) << lock.message().toStdString();
}

TEST_F(ConfigDirLockTest, ADirectoryTheUserMayNotWriteIsNamed)
{
    ASSERT_TRUE(QFile::setPermissions(home.configDir(), QFile::ReadOwner | QFile::ExeOwner));
    const bool writable = ::access(QFile::encodeName(home.configDir()).constData(), W_OK) == 0;
    if (!writable) {
        const ConfigDirLock lock;
        EXPECT_FALSE(lock.locked());
        EXPECT_EQ(lock.message(),
                  QStringLiteral("The lock file %1 cannot be made: permission denied")
                      .arg(QDir::toNativeSeparators(lockFile())));
    }
    QFile::setPermissions(home.configDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (writable)
        GTEST_SKIP() << "this user may write a directory of mode 0500 (root)";
}

} // namespace
