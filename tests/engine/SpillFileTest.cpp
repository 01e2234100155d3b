// The temporary file a run keeps its oldest records in: bytes added at its end
// read back from anywhere, even between additions; no name in its directory
// where the system has files without one, nothing left once it is gone; and
// messages that say what it holds, where, and why it failed.
#include "engine/SpillFile.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString kWhat = QStringLiteral("the records");

QStringList entries(const QString &directory)
{
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray readBack(SpillFile &file, qint64 offset, qint64 size)
{
    QByteArray bytes(size, '\0');
    return file.read(offset, bytes.data(), size) ? bytes : QByteArray("(read failed)");
}

class SpillFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QTemporaryDir m_dir;
};

// Reads between additions move the file's position; the next addition still goes to the end.
TEST_F(SpillFileTest, ReadsBackFromAnywhereAndAddsAtTheEnd)
{
    SpillFile file(kWhat);
    EXPECT_FALSE(file.isOpen());
    ASSERT_TRUE(file.open(m_dir.path())) << file.errorString().toStdString();
    EXPECT_TRUE(file.isOpen());
    QByteArray expected;
    for (int i = 0; i < 200; ++i) {
        const QByteArray piece = QByteArray::number(i) + QByteArray(i % 7, 'x') + ';';
        ASSERT_TRUE(file.append(piece));
        expected += piece;
        if (i % 10 == 3) {
            ASSERT_TRUE(file.flush());
            EXPECT_EQ(readBack(file, i, 5), expected.mid(i, 5)) << i;
            EXPECT_EQ(readBack(file, 0, 2), expected.left(2));
        }
    }
    ASSERT_TRUE(file.append(QByteArrayView()));
    ASSERT_TRUE(file.flush());
    EXPECT_EQ(file.size(), expected.size());
    EXPECT_EQ(readBack(file, 0, expected.size()), expected);
    EXPECT_EQ(readBack(file, expected.size() - 3, 3), expected.right(3));
    // Opening it again keeps what it holds.
    EXPECT_TRUE(file.open(m_dir.path()));
    EXPECT_EQ(file.size(), expected.size());
}

TEST_F(SpillFileTest, LeavesNothingInItsDirectory)
{
    {
        SpillFile file(kWhat);
        ASSERT_TRUE(file.open(m_dir.path()));
        ASSERT_TRUE(file.append("private records") && file.flush());
        // Where the system has files without a name this one has none; else it is the owner's alone.
        for (const QString &name : entries(m_dir.path()))
            EXPECT_EQ(QFileInfo(m_dir.filePath(name)).permissions()
                          & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                      QFile::Permissions())
                << name.toStdString();
    }
    EXPECT_EQ(entries(m_dir.path()), QStringList());
}

TEST_F(SpillFileTest, SaysWhatItHoldsWhereAndWhyItFailed)
{
    SpillFile unopened(kWhat);
    EXPECT_FALSE(unopened.append("x"));
    EXPECT_FALSE(unopened.flush());

    const QString missing = m_dir.filePath(QStringLiteral("missing"));
    SpillFile file(kWhat);
    EXPECT_FALSE(file.open(missing));
    EXPECT_FALSE(file.isOpen());
    EXPECT_TRUE(file.errorString().startsWith(QStringLiteral("Cannot create a temporary file for the records in %1: ")
                                                  .arg(QDir::toNativeSeparators(missing))))
        << file.errorString().toStdString();

    ASSERT_TRUE(file.open(m_dir.path()));
    ASSERT_TRUE(file.append("0123456789") && file.flush());
    char bytes[8];
    EXPECT_FALSE(file.read(6, bytes, sizeof bytes));
    EXPECT_EQ(file.errorString(),
              QStringLiteral("Cannot read the records back from their temporary file in %1: it ends too soon")
                  .arg(QDir::toNativeSeparators(m_dir.path())));
    // The file goes on: what it holds reads back whole.
    EXPECT_EQ(readBack(file, 0, 10), QByteArray("0123456789"));
}

} // namespace
