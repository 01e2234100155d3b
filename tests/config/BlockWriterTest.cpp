#include "config/BlockWriter.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

// Blocks reach the device whole and in the order they were handed over, also
// when the queue is far smaller than the text, so that the maker waits for
// the writer; the blocks the writer is done with come back with their room.
TEST(BlockWriterTest, BlocksArriveInOrderThroughASmallQueue)
{
    QBuffer device;
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    QByteArray expected;
    {
        BlockWriter writer(device, 1024);
        for (int i = 0; i < 2000; ++i) {
            QByteArray block = writer.spare();
            const QByteArray text = QByteArray::number(i) + QByteArray(i % 700, char('a' + i % 26)) + '\n';
            // Copies, not shared arrays: a block is the writer's own.
            block.append(text.constData(), text.size());
            expected.append(text.constData(), text.size());
            ASSERT_TRUE(writer.write(std::move(block))) << i;
        }
        EXPECT_TRUE(writer.write(QByteArray())); // nothing to write is no failure
        ASSERT_TRUE(writer.drain());
        EXPECT_EQ(device.data(), expected);
        ASSERT_TRUE(writer.write(QByteArrayLiteral("last")));
        EXPECT_TRUE(writer.finish());
        EXPECT_FALSE(writer.failed());
    }
    EXPECT_EQ(device.data(), expected + "last");
}

TEST(BlockWriterTest, SpareBlocksKeepTheirRoom)
{
    QBuffer device;
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    BlockWriter writer(device);
    EXPECT_TRUE(writer.spare().isNull());
    QByteArray block(512 * 1024, 'x');
    ASSERT_TRUE(writer.write(std::move(block)));
    ASSERT_TRUE(writer.drain());
    const QByteArray spare = writer.spare();
    EXPECT_TRUE(spare.isEmpty());
    EXPECT_GE(spare.capacity(), 512 * 1024);
}

// A disk that takes nothing: the failure reaches the maker at a later block
// and at the end, with the device's reason, and nothing more is written.
TEST(BlockWriterTest, AFailedWriteIsReportedAndStopsTheQueue)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    QFile full(QStringLiteral("/dev/full"));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    BlockWriter writer(full);
    EXPECT_TRUE(writer.write(QByteArray(4096, 'x'))); // queued before the failure is known
    EXPECT_FALSE(writer.drain());
    EXPECT_TRUE(writer.failed());
    EXPECT_FALSE(writer.errorString().isEmpty());
    EXPECT_FALSE(writer.write(QByteArray(10, 'y')));
    EXPECT_FALSE(writer.finish());
}
