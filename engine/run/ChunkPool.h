#pragma once

#include "engine/writers/PoolChunk.h"

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <memory>

// Makes the records of a run in fixed-size chunks on a pool of threads and
// hands the chunks back to the calling thread strictly in record order. The
// chunk boundaries depend only on the record count, never on the number of
// threads, so a run that draws each chunk from its own stream writes the same
// bytes whatever the thread count.
//
// What a run holds is bounded in bytes as well: a chunk whose records pass
// Bounds::partBytes is handed on in parts (the maker goes on with the same
// chunk, so its records do not change), and a worker whose chunk is not the
// next to deliver waits before a record while the chunks in flight hold
// Bounds::flightBytes. And no worker starts a chunk, but the one delivered
// next, while the made chunks waiting for their delivery and what the
// delivered ones' writers still queue hold Bounds::aheadBytes together: a
// burst of made chunks moves into the writers' queues without holding the
// workers. A slow disk holds the budget and, beyond it, what the chunk
// delivered next, then made one at a time, adds to the writers' queues, up
// to their own bound (BlockWriter::DefaultQueueBytes).
class ChunkPool
{
public:
    static constexpr qint64 DefaultChunkSize = 2000;
    // A chunk of 2,000 records of every column holds some 2.5 MB of records:
    // only values thousands of characters long make parts.
    static constexpr qint64 DefaultPartBytes = qint64(8) << 20;
    // Some eight chunks of every column with their records and text: a
    // run of every column on eight cores stays below it (73 to 84 MiB).
    static constexpr qint64 DefaultFlightBytes = qint64(96) << 20;
    // Some ten chunks of eleven columns (their records and text; their log
    // lines wait compact), made and waiting or queued for the disk. A long
    // run whose log's writer falls behind holds the budget, a short one
    // ends before: with 12 or 16 MiB the long run peaked up to 11 % above
    // the short one.
    static constexpr qint64 DefaultAheadBytes = qint64(10) << 20;

    struct Bounds
    {
        // Bytes of records after which a chunk hands on what it has made.
        qint64 partBytes = DefaultPartBytes;
        // Bytes the chunks in flight may hold, made or in the making, before
        // the workers of later chunks wait.
        qint64 flightBytes = DefaultFlightBytes;
        // Bytes the made chunks waiting for their delivery and the bytes the
        // writers still queue (Queued) may hold before a worker starts a
        // chunk that is not the next to deliver.
        qint64 aheadBytes = DefaultAheadBytes;
    };

    // A chunk, and the pool's side of its calls while a worker makes it.
    using Chunk = PoolChunk;
    using Flow = PoolChunk::Flow;

    // Runs on a worker: fills the chunk. It may touch only the chunk and
    // state that nobody changes while the pool runs.
    using Make = std::function<void(Chunk &chunk)>;
    // Runs on the calling thread, once per chunk or part, in order; false
    // stops the pool.
    using Deliver = std::function<bool(Chunk &chunk)>;
    // Runs on the calling thread while it waits for workers (the user
    // interface's events); false stops the pool after the chunks in progress.
    using Idle = std::function<bool()>;
    // Asked before a worker starts a chunk, from any thread: the bytes of
    // the delivered chunks that their files' writers still queue. It must
    // not wait or take a lock.
    using Queued = std::function<qint64()>;

    // One thread per core.
    static int defaultThreads();
    // Called once at the start of a program that runs the pool: lets each
    // worker's heap grow in large steps (see the source for why).
    static void tuneAllocator();

    // threads <= 0 means one per core. The workers make at most
    // aheadPerWorker chunks per worker and one more ahead of the chunk
    // delivered next, which bounds the records a run holds in flight.
    ChunkPool(qint64 records, qint64 chunkSize = DefaultChunkSize, int threads = 0, int aheadPerWorker = 1);
    ChunkPool(qint64 records, qint64 chunkSize, int threads, int aheadPerWorker, Bounds bounds);

    qint64 chunkCount() const { return m_chunks; }
    int threads() const { return m_threads; }
    const Bounds &bounds() const { return m_bounds; }

    // True when every chunk was made and delivered.
    bool run(const Make &make, const Deliver &deliver, const Idle &idle, const Queued &queued = Queued()) const;
    // The most bytes the chunks in flight held at once in the last run,
    // counted as for the bound.
    qint64 peakFlightBytes() const { return m_peak; }

private:
    bool runHere(const Make &make, const Deliver &deliver) const;
    void describe(Chunk &chunk, qint64 index) const;

    qint64 m_records;
    qint64 m_chunkSize;
    qint64 m_chunks;
    int m_threads;
    qint64 m_window;
    Bounds m_bounds;
    mutable qint64 m_peak = 0;
};
