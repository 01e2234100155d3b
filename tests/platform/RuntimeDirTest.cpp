// The runtime directory the programs name when the session names none: made
// private to the user below the temporary directory, and never one that is
// not the user's own directory.
#include "platform/RuntimeDir.h"

#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with an empty temporary
// directory and an unset XDG_RUNTIME_DIR.
class RuntimeDirTest : public ::testing::Test
{
protected:
    // A failed assertion here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(m_tmp.isValid()); }

    // TMP/runtime-UID, where ensure() makes it.
    QString runtime() const { return m_tmp.filePath(QStringLiteral("runtime-%1").arg(::getuid())); }
    // Gives the permission bits without the file type, or 0 where nothing can be read. lstat looks
    // at a link itself, not at its target.
    static mode_t modeOf(const QString &path)
    {
        struct stat info = {};
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
    }

    // Must stay declared before m_temporary, whose initialiser reads this path: members are built
    // in order of declaration.
    QTemporaryDir m_tmp;
    // Each case runs with the temporary directory its own and no runtime directory named.
    const ScopedEnvironment m_temporary{"TMPDIR", QFile::encodeName(m_tmp.path())};
    const ScopedEnvironment m_unnamed{"XDG_RUNTIME_DIR", std::nullopt};
};

TEST_F(RuntimeDirTest, ANamedOneStaysAsItIs)
{
    // The named directory is not created here, so ensure() has to keep the name without making
    // anything in its place.
    const ScopedEnvironment named("XDG_RUNTIME_DIR", QByteArray("/run/user/elsewhere"));
    RuntimeDir::ensure();
    EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), QByteArray("/run/user/elsewhere"));
    EXPECT_FALSE(QFileInfo::exists(runtime()));
}

TEST_F(RuntimeDirTest, NoneNamedMakesOnePrivateToTheUser)
{
    RuntimeDir::ensure();
    EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), QFile::encodeName(runtime()));
    EXPECT_TRUE(QFileInfo(runtime()).isDir());
    EXPECT_EQ(modeOf(runtime()), mode_t(0700));
}

TEST_F(RuntimeDirTest, AnOwnDirectoryOthersCouldEnterIsMadePrivate)
{
    ASSERT_TRUE(QDir().mkdir(runtime()));
    // Set explicitly, so that the umask has no say and the 0700 below can only come from ensure().
    ASSERT_EQ(::chmod(QFile::encodeName(runtime()).constData(), 0755), 0);
    RuntimeDir::ensure();
    EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), QFile::encodeName(runtime()));
    EXPECT_EQ(modeOf(runtime()), mode_t(0700));
}

// What another user may have planted at the name is left alone, and nothing is named.
TEST_F(RuntimeDirTest, AnythingButTheUsersOwnDirectoryIsLeftAloneAndNotNamed)
{
    // A real directory of the user's own, so only the link leading to it gives ensure() a reason
    // to refuse.
    const QString elsewhere = m_tmp.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    const struct
    {
        const char *planted;
        bool (*plant)(const QString &runtime, const QString &elsewhere);
    } cases[] = {
        {"a link to a directory",
         [](const QString &runtime, const QString &elsewhere) { return QFile::link(elsewhere, runtime); }},
        {"a file",
         [](const QString &runtime, const QString &) {
             QFile file(runtime);
             return file.open(QIODevice::WriteOnly);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.planted);
        // Clears what the round before planted; a link is removed without its target. In the first
        // round there is nothing to remove, so the result is not checked.
        QFile::remove(runtime());
        ASSERT_TRUE(c.plant(runtime(), elsewhere));
        const bool link = QFileInfo(runtime()).isSymLink();
        const mode_t elsewhereMode = modeOf(elsewhere);
        RuntimeDir::ensure();
        // It also has to stay unset for the next round, as ensure() leaves a named directory as it
        // is.
        EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));
        EXPECT_EQ(QFileInfo(runtime()).isSymLink(), link);
        // A chmod that went through the link would show here.
        EXPECT_EQ(modeOf(elsewhere), elsewhereMode);
    }
}

TEST_F(RuntimeDirTest, ADirectoryOfAnotherUserIsLeftAloneAndNotNamed)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "giving a directory to another user needs root";
    ASSERT_TRUE(QDir().mkdir(runtime()));
    // The test runs as root here, so an id other than 0 makes the directory someone else's.
    ASSERT_EQ(::chown(QFile::encodeName(runtime()).constData(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(runtime()).constData(), 0755), 0);
    RuntimeDir::ensure();
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));
    // Root could have changed the mode, so an unchanged 0755 shows that ensure() held back because
    // of the owner.
    EXPECT_EQ(modeOf(runtime()), mode_t(0755));
}

} // namespace
