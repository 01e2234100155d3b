#pragma once

#include "engine/RecordStore.h"
#include "engine/writers/PieceList.h"
#include "engine/writers/SheetPart.h"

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
// Bounds::flightBytes.
class ChunkPool
{
public:
    static constexpr qint64 DefaultChunkSize = 2000;
    // A chunk of 2,000 records of every column holds some 2.5 MB of records:
    // only values thousands of characters long make parts.
    static constexpr qint64 DefaultPartBytes = qint64(8) << 20;
    // Some eight chunks of every column with their log lines and text: a
    // run of every column on eight cores stays below it (73 to 84 MiB).
    static constexpr qint64 DefaultFlightBytes = qint64(96) << 20;

    struct Bounds
    {
        // Bytes of records after which a chunk hands on what it has made.
        qint64 partBytes = DefaultPartBytes;
        // Bytes the chunks in flight may hold, made or in the making, before
        // the workers of later chunks wait.
        qint64 flightBytes = DefaultFlightBytes;
    };

    class Flow;
    struct Chunk
    {
        qint64 index = 0; // 0, 1, 2 ... in record order; the random stream's
        qint64 first = 0; // the run's 0-based index of the part's first record
        qint64 count = 0; // the chunk's records, or the part's when handed on
        // A chunk handed on in parts: 0, 1, 2 ... and whether it is the last.
        int part = 0;
        bool last = true;
        // The thread that makes it, 0 to threads() - 1: state a worker keeps
        // for itself belongs to this index.
        int worker = 0;
        RecordStore store; // the chunk's records
        QByteArray log;    // its run-log lines, ready to append
        PieceList pieces;  // its part of a text result
        SheetPart sheet;   // its rows of a workbook, packed
        // A workbook's packing, carried from one part of the chunk to the next.
        std::unique_ptr<SheetPacking> packing;

        // Bytes of records, log lines, text and packed rows it holds.
        qint64 bytes() const;
        // On the worker, before each record: waits while the pool holds its
        // bytes' worth and this chunk is not the next to deliver. False when
        // the pool stops: the maker returns.
        bool mayGoOn();
        // On the worker: true when the records made since the last part make
        // a part of their own.
        bool partFull() const;
        // On the worker: the records made since the last part (the maker
        // sets count to their number, and has their log, text and rows
        // made) go to delivery as one part; the chunk goes on with the next
        // record from first + count. False when the pool stops.
        bool handOn();

        // The pool's side of the calls above; none: they only hand on.
        Flow *flow = nullptr;
        // What the chunk counts in the pool's bytes while it waits for delivery.
        qint64 counted = 0;
    };

    // Runs on a worker: fills the chunk. It may touch only the chunk and
    // state that nobody changes while the pool runs.
    using Make = std::function<void(Chunk &chunk)>;
    // Runs on the calling thread, once per chunk or part, in order; false
    // stops the pool.
    using Deliver = std::function<bool(Chunk &chunk)>;
    // Runs on the calling thread while it waits for workers (the user
    // interface's events); false stops the pool after the chunks in progress.
    using Idle = std::function<bool()>;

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
    bool run(const Make &make, const Deliver &deliver, const Idle &idle) const;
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
