// The result's text as the run streams it: blocks on the writer thread, the
// file in place only at commit(). A disk that fills within the last bytes
// (a file-size limit here, with SIGXFSZ ignored) fails the commit with the
// system's reason and keeps the earlier result byte for byte.

#include "engine/writers/ResultStream.h"

#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

const QByteArray kEarlier = QByteArrayLiteral("the result of an earlier run\n");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A text of BYTES bytes in lines, handed over in blocks of BLOCK bytes.
QByteArray textOf(qint64 bytes)
{
    QByteArray text;
    for (int line = 0; text.size() < bytes; ++line)
        text += "record " + QByteArray::number(line) + ";" + QByteArray(60, char('a' + line % 26)) + "\n";
    text.truncate(bytes);
    return text;
}

bool stream(const QString &path, const QByteArray &text, qint64 block, QString *error)
{
    ResultStream result;
    bool written = result.open(path);
    for (qint64 at = 0; written && at < text.size(); at += block)
        written = result.write(text.mid(at, block));
    written = written && result.commit();
    *error = result.errorString();
    return written;
}

} // namespace

TEST(ResultStreamTest, AFileSizeLimitNearTheEndFailsAndKeepsTheEarlierResult)
{
    // The last 16 KiB were once taken into a buffer whose failed write at
    // commit() went unnoticed: offsets on both sides of the buffer's size
    // and of page boundaries, in blocks larger and smaller than it.
    constexpr qint64 size = 200 * 1024 + 123;
    const QByteArray text = textOf(size);
    for (const qint64 block : {qint64(1) << 20, qint64(5000)}) {
        for (const qint64 short_ : {1, 2, 100, 4095, 4096, 4097, 8192, 16383, 16384, 16385, 20000, 70000}) {
            SCOPED_TRACE("block " + std::to_string(block) + ", " + std::to_string(short_) + " bytes short");
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString path = dir.filePath(QStringLiteral("Pelgano.csv"));
            {
                QFile earlier(path);
                ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
                ASSERT_EQ(earlier.write(kEarlier), kEarlier.size());
            }
            QString error;
            bool written = true;
            {
                FileSizeLimit limit(rlim_t(size - short_));
                ASSERT_TRUE(limit.ok());
                written = stream(path, text, block, &error);
            }
            EXPECT_FALSE(written);
            EXPECT_TRUE(error.contains(qt_error_string(EFBIG))) << error.toStdString();
            EXPECT_TRUE(error.contains(path)) << error.toStdString();
            EXPECT_EQ(readAll(path), kEarlier);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                      QStringList{QStringLiteral("Pelgano.csv")});
        }
    }
}

TEST(ResultStreamTest, ATextThatFitsTheLimitExactlyIsWrittenWhole)
{
    constexpr qint64 size = 100 * 1024 + 7;
    const QByteArray text = textOf(size);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Pelgano.json"));
    QString error;
    bool written = false;
    {
        FileSizeLimit limit{rlim_t(size)};
        ASSERT_TRUE(limit.ok());
        written = stream(path, text, 4000, &error);
    }
    EXPECT_TRUE(written) << error.toStdString();
    EXPECT_EQ(readAll(path), text);
}

TEST(ResultStreamTest, FinishWritesEverythingButLeavesTheEarlierResultUntilCommit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Pelgano.xml"));
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        ASSERT_EQ(earlier.write(kEarlier), kEarlier.size());
    }
    const QByteArray text = textOf(50000);
    {
        ResultStream result;
        ASSERT_TRUE(result.open(path));
        ASSERT_TRUE(result.write(text));
        ASSERT_TRUE(result.finish()) << result.errorString().toStdString();
        EXPECT_EQ(readAll(path), kEarlier);
        // Gone without commit(): the earlier result stays, nothing beside it.
    }
    EXPECT_EQ(readAll(path), kEarlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Pelgano.xml")});
    {
        ResultStream result;
        ASSERT_TRUE(result.open(path));
        ASSERT_TRUE(result.write(text));
        ASSERT_TRUE(result.finish());
        ASSERT_TRUE(result.commit()) << result.errorString().toStdString();
    }
    EXPECT_EQ(readAll(path), text);
}
