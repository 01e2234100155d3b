#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#ifdef Q_OS_UNIX
#include "platform/Descriptor.h"
#endif

class LogGuard;
class QIODevice;

// Writes blocks of bytes to an open device on a thread of its own, in the
// order they were handed over, so that the thread making them does not wait
// for the disk while the queue has room. The queue and the blocks kept for
// reuse are bounded in bytes together (to the bound and one block), so
// memory stays bounded when the disk is slower than the maker and does not
// keep what a slow spell once queued.
class BlockWriter
{
public:
    // Some twenty chunks' text: the first chunks of every worker end at
    // about the same moment, and their burst goes into the queue without
    // holding the run's delivery. What a slow disk makes the queues hold,
    // the run counts in its budget of chunks ahead
    // (ChunkPool::Bounds::aheadBytes): beyond it only the chunk delivered
    // next is started, one at a time, so a stall holds the budget, the
    // chunks in the making, and what those single chunks add up to this
    // bound. The run log queues less (Log::QueueBytes).
    static constexpr qint64 DefaultQueueBytes = 32 * 1024 * 1024;
    // How long a block kept for reuse waits to be taken (see spare()).
    static constexpr std::chrono::milliseconds SpareAge{1000};
    // The most blocks kept for reuse: a block for each worker of a run on
    // every core and a few for the chunks that end together. After a slow
    // spell of the disk the queue gives back far more; kept, the run held
    // them beside the chunks it went on making, and a long run to a disk
    // that fell behind peaked higher than a short one.
    static constexpr int MaxSpareBlocks = 12;

    // How blocks reach the device.
    enum class Lines {
        // Each block as it is; after a failed write later blocks are dropped.
        Any,
        // Blocks of whole lines (each ending in a line feed) appended to a
        // file that ends with a whole line, such as a log: the file ends
        // with a whole line whenever the process ends, and a write that
        // fails is taken back to the last whole line. A kill (SIGKILL) can
        // cut a write at a page boundary of the file; a LogGuard cuts the
        // file back to its last whole line then. Where no guard could
        // start, a block goes in writes that cross a boundary only inside
        // their first line, so that only the line that crosses one can be
        // cut, while the system copies it. Later blocks are still tried: a
        // disk that has room again (a failed run freed its files) takes
        // the lines that say why. A file that does not end with a line end
        // when a block comes (another writer of it was killed mid-line)
        // gets one first, so that the block's first line stands alone.
        Whole,
    };

    // The device is used by the writer's thread alone until finish() returns.
    explicit BlockWriter(QIODevice &device, qint64 queueBytes = DefaultQueueBytes, Lines lines = Lines::Any);
    // Writes what is queued and ends the thread.
    ~BlockWriter();
    BlockWriter(const BlockWriter &) = delete;
    BlockWriter &operator=(const BlockWriter &) = delete;

    // Queues the block, waiting while the queue is full. False once a write
    // has failed; later blocks are dropped (Lines::Any) or still queued
    // (Lines::Whole). Hand over blocks that share no
    // data with another array: the writer thread then owns what it writes.
    bool write(QByteArray block);
    // Waits until every queued block is written; false when one failed.
    bool drain();
    // drain(), then ends the thread; the device is the caller's again.
    bool finish();

    bool failed() const;
    // The bytes queued and not yet written. Any thread may ask; no lock.
    qint64 queuedBytes() const { return m_queuedNow.load(std::memory_order_relaxed); }
    // The device's reason for the first failed write.
    QString errorString() const;

    // A block the writer is done with, emptied but keeping its room, for the
    // next block; an empty array when none is spare. Any thread may ask. A
    // block is kept only while the rest of the queue and the kept blocks'
    // room stay within the queue's bound, MaxSpareBlocks at most, and no longer than
    // SpareAge unless it is taken: the newest is taken first, so the blocks
    // a slow spell left over, beyond what the maker goes on taking, are let
    // go soon after.
    QByteArray spare();

private:
    void run();
    // Writes the bytes, continuing after a short write; the bytes written.
    qint64 writeAll(const char *data, qint64 bytes);
    // BLOCK as whole lines (Lines::Whole); false, with the file taken back
    // to its last whole line and the system's reason in ERROR, when a write
    // failed.
    bool writeLines(const QByteArray &block, QString &error);
    // Lines::Whole, before a block: the file's end as it is now (another
    // process may append to it too), with a line end added where it ends
    // mid-line. False, with the reason in ERROR, when that write failed.
    bool startOnWholeLine(QString &error);

    QIODevice &m_device;
    const qint64 m_limit;
    const Lines m_lines;
    qint64 m_end;             // Lines::Whole: the file's size, known to the writer thread
    bool m_endsWhole = false; // Lines::Whole: the file ends at m_end with a whole line of ours
#ifdef Q_OS_UNIX
    Descriptor m_reader; // Lines::Whole: the file open for reading, for its last byte
#endif
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QByteArray> m_queue;
    qint64 m_queued = 0;
    std::atomic<qint64> m_queuedNow{0}; // m_queued, for queuedBytes()
    bool m_writing = false;
    bool m_stop = false;
    bool m_failed = false;
    QString m_error;
    struct Spare
    {
        QByteArray block;
        std::chrono::steady_clock::time_point kept;
    };
    std::deque<Spare> m_spare;         // the newest last: reuse takes it first
    qint64 m_spareBytes = 0;           // the kept blocks' room
    std::unique_ptr<LogGuard> m_guard; // Lines::Whole, until finish()
    std::thread m_thread;
};
