#include "platform/BlockWriter.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// A disk that stalls: every write waits until the test opens the gate, then
// lands in memory.
class GatedDevice : public QIODevice
{
public:
    GatedDevice() { open(QIODevice::WriteOnly); }

    void openGate()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    QByteArray written() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_written;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_open; });
        m_written.append(data, size);
        return size;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
    QByteArray m_written;
};

} // namespace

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

// Memory stays bounded when the disk is slower than the maker: with the disk
// stalled, the maker is held once the queue holds its bound, and every block
// arrives once the disk moves again.
TEST(BlockWriterTest, AMakerWaitsAtTheQueueBoundWhileTheDiskStalls)
{
    constexpr qint64 bound = 100;
    constexpr int blockBytes = 40;
    constexpr int blocks = 50;
    // The bound is reached with the third block; a fourth waits for room.
    constexpr int mostHandedOver = int((bound + blockBytes - 1) / blockBytes);
    GatedDevice disk;
    QByteArray expected;
    std::atomic<int> handedOver{0};
    {
        BlockWriter writer(disk, bound);
        EXPECT_EQ(writer.queuedBytes(), 0);
        std::thread maker([&] {
            for (int i = 0; i < blocks; ++i) {
                if (!writer.write(QByteArray(blockBytes, char('a' + i % 26))))
                    return;
                ++handedOver;
            }
        });
        for (int i = 0; i < blocks; ++i)
            expected.append(QByteArray(blockBytes, char('a' + i % 26)));
        // Wait until the maker has filled the queue, then give it time to overrun it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (handedOver.load() < mostHandedOver && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const int heldAt = handedOver.load();
        EXPECT_EQ(heldAt, mostHandedOver)
            << "blocks handed over while the disk stalled, queue bound " << bound << " bytes, blocks of " << blockBytes;
        // The block the stalled disk is taking counts until it is written.
        EXPECT_EQ(writer.queuedBytes(), qint64(mostHandedOver) * blockBytes) << "a stalled disk with a full queue";
        disk.openGate();
        maker.join();
        EXPECT_EQ(handedOver.load(), blocks);
        ASSERT_TRUE(writer.drain());
        EXPECT_EQ(writer.queuedBytes(), 0) << "everything is written";
        EXPECT_TRUE(writer.finish());
    }
    EXPECT_EQ(disk.written(), expected);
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

// A maker that keeps the queue full, as a run does while its disk is the
// slower, gets back the block each write frees: blocks made afresh each
// time are faulted in afresh. Its blocks have more room than bytes, and the
// queue takes one more while it holds less than its bound.
TEST(BlockWriterTest, AMakerAtAFullQueueGetsTheFreedBlocksBack)
{
    constexpr qint64 bound = 1024 * 1024;
    constexpr int room = 256 * 1024;
    constexpr int blockBytes = 200 * 1024;
    constexpr int blocks = 40;
    // A disk that takes its time, so that the queue stays full.
    class SlowDevice : public QBuffer
    {
    protected:
        qint64 writeData(const char *data, qint64 size) override
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return QBuffer::writeData(data, size);
        }
    } disk;
    ASSERT_TRUE(disk.open(QIODevice::WriteOnly));
    BlockWriter writer(disk, bound);
    int reused = 0;
    for (int i = 0; i < blocks; ++i) {
        QByteArray block = writer.spare();
        if (block.capacity() >= room)
            ++reused;
        else
            block.reserve(room);
        block.append(QByteArray(blockBytes, char('a' + i % 26)));
        ASSERT_TRUE(writer.write(std::move(block)));
    }
    ASSERT_TRUE(writer.finish());
    EXPECT_EQ(disk.data().size(), qint64(blocks) * blockBytes);
    // All but those made before the first write freed one, where the
    // maker keeps up (a freed block is let go only while an earlier one
    // waits untaken); none were, as long as the queue stayed full.
    EXPECT_GE(reused, blocks / 2);
}

// What a slow spell once queued is not kept for the rest of the run: the
// blocks kept for reuse hold no more room than the queue's bound and one
// block, and no more blocks than MaxSpareBlocks however much room the bound
// leaves.
TEST(BlockWriterTest, KeptBlocksStayWithinTheQueueBound)
{
    struct Case
    {
        qint64 bound;
        int blockBytes;
    };
    for (const Case c : {Case{1024 * 1024, 256 * 1024}, Case{32 * 1024 * 1024, 64 * 1024}}) {
        SCOPED_TRACE(c.bound);
        GatedDevice disk;
        BlockWriter writer(disk, c.bound);
        std::thread maker([&] {
            for (int i = 0; i < 3 * BlockWriter::MaxSpareBlocks; ++i)
                ASSERT_TRUE(writer.write(QByteArray(c.blockBytes, 'x')));
        });
        disk.openGate();
        maker.join();
        ASSERT_TRUE(writer.drain());
        qint64 kept = 0;
        int blocks = 0;
        for (QByteArray block = writer.spare(); !block.isNull(); block = writer.spare()) {
            kept += block.capacity();
            ++blocks;
        }
        EXPECT_GE(blocks, 1);
        EXPECT_LE(blocks, BlockWriter::MaxSpareBlocks);
        EXPECT_LE(kept, c.bound + c.blockBytes);
        EXPECT_TRUE(writer.finish());
    }
}

// Blocks kept beyond what the maker takes are let go: after a spell that
// left many, a maker that takes one block for each it hands over keeps
// only the few it goes on using.
TEST(BlockWriterTest, KeptBlocksNoMakerTakesAreLetGo)
{
    constexpr qint64 bound = 8 * 1024 * 1024;
    constexpr int blockBytes = 256 * 1024;
    QBuffer device;
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    BlockWriter writer(device, bound);
    for (int i = 0; i < 16; ++i)
        ASSERT_TRUE(writer.write(QByteArray(blockBytes, 'x')));
    ASSERT_TRUE(writer.drain());
    std::this_thread::sleep_for(BlockWriter::SpareAge + std::chrono::milliseconds(100));
    // One taken and handed over again, as a run's next chunk does.
    QByteArray block = writer.spare();
    ASSERT_FALSE(block.isNull());
    block.append(QByteArray(blockBytes, 'y'));
    ASSERT_TRUE(writer.write(std::move(block)));
    ASSERT_TRUE(writer.drain());
    int left = 0;
    for (QByteArray spare = writer.spare(); !spare.isNull(); spare = writer.spare())
        ++left;
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(writer.finish());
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

// A log that another writer left mid-line (killed between two pages of a
// write), before the first block or between two: the next block's lines
// start on a line of their own, and nothing is added where the file ends
// with a whole line.
TEST(BlockWriterTest, WholeLinesStartOnALineOfTheirOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("run.log"));
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        ASSERT_EQ(earlier.write("old\ncut"), 7);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
    QFile other(path);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
    {
        BlockWriter writer(file, 1 << 20, BlockWriter::Lines::Whole);
        ASSERT_TRUE(writer.write("a\n"));
        ASSERT_TRUE(writer.drain());
        ASSERT_EQ(other.write("whole\n"), 6);
        ASSERT_TRUE(writer.write("b\n"));
        ASSERT_TRUE(writer.drain());
        ASSERT_EQ(other.write("cut again"), 9);
        ASSERT_TRUE(writer.write("c\nd\n"));
        ASSERT_TRUE(writer.write("e\n"));
        ASSERT_TRUE(writer.finish());
    }
    file.close();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("old\ncut\na\nwhole\nb\ncut again\nc\nd\ne\n"));
}
