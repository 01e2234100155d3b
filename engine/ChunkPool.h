#pragma once

#include "engine/RecordStore.h"
#include "engine/writers/PieceList.h"
#include "engine/writers/SheetPart.h"

#include <QByteArray>
#include <QtGlobal>

#include <functional>

// Makes the records of a run in fixed-size chunks on a pool of threads and
// hands the chunks back to the calling thread strictly in record order. The
// chunk boundaries depend only on the record count, never on the number of
// threads, so a run that draws each chunk from its own stream writes the same
// bytes whatever the thread count.
class ChunkPool
{
public:
    struct Chunk
    {
        qint64 index = 0; // 0, 1, 2 ... in record order
        qint64 first = 0; // the run's 0-based index of the chunk's first record
        qint64 count = 0;
        // The thread that makes it, 0 to threads() - 1: state a worker keeps
        // for itself belongs to this index.
        int worker = 0;
        RecordStore store; // the chunk's records
        QByteArray log;    // its run-log lines, ready to append
        PieceList pieces;  // its part of a text result
        SheetPart sheet;   // its rows of a workbook, packed
    };

    // Runs on a worker: fills the chunk. It may touch only the chunk and
    // state that nobody changes while the pool runs.
    using Make = std::function<void(Chunk &chunk)>;
    // Runs on the calling thread, once per chunk, in order; false stops the pool.
    using Deliver = std::function<bool(Chunk &chunk)>;
    // Runs on the calling thread while it waits for workers (the user
    // interface's events); false stops the pool after the chunks in progress.
    using Idle = std::function<bool()>;

    static constexpr qint64 DefaultChunkSize = 2000;
    // One thread per core.
    static int defaultThreads();
    // Called once at the start of a program that runs the pool: lets each
    // worker's heap grow in large steps (see the source for why).
    static void tuneAllocator();

    // threads <= 0 means one per core. The workers make at most
    // aheadPerWorker chunks per worker and one more ahead of the chunk
    // delivered next, which bounds the memory a run holds in flight.
    ChunkPool(qint64 records, qint64 chunkSize = DefaultChunkSize, int threads = 0, int aheadPerWorker = 1);

    qint64 chunkCount() const { return m_chunks; }
    int threads() const { return m_threads; }

    // True when every chunk was made and delivered.
    bool run(const Make &make, const Deliver &deliver, const Idle &idle) const;

private:
    bool runHere(const Make &make, const Deliver &deliver) const;
    void describe(Chunk &chunk, qint64 index) const;

    qint64 m_records;
    qint64 m_chunkSize;
    qint64 m_chunks;
    int m_threads;
    qint64 m_window;
};
