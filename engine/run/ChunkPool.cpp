#include "engine/run/ChunkPool.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {
// How often the calling thread wakes, when no chunk is ready, to serve the
// caller's events; the ticker sleeps in slices so that it ends soon after
// the run.
constexpr std::chrono::milliseconds tickSlice(5);
constexpr int slicesPerTick = 5;
// A worker tells the pool of its chunk's growth in steps of this size, and
// reserves room for each record ahead once records are this large: small
// records cost no shared write each.
constexpr qint64 reportStep = qint64(256) << 10;

// Every worker's heap keeps the pages its chunks once used, each at its own
// high-water mark, and the marks rise through a long run: the resident
// memory rose by some 4 bytes a record. Handing the free pages back to the
// system now and then keeps it to what the run holds. Not often: every page
// handed back is faulted in again by the next chunk that needs it, and a
// trim every 200 ms cost a run on every core some 7 % of its processor time.
constexpr std::chrono::milliseconds trimEvery(1000);

void releaseFreedMemory(std::chrono::steady_clock::time_point &last)
{
#if defined(__GLIBC__)
    const auto now = std::chrono::steady_clock::now();
    if (now - last < trimEvery)
        return;
    malloc_trim(0);
    last = std::chrono::steady_clock::now();
#else
    static_cast<void>(last);
#endif
}

// The heaps' top pad. A thread's heap is made with the pad's room, so the
// pad is large while the workers' heaps are made: their first chunks grow
// them in a few steps (see tuneAllocator). Once a chunk has been delivered
// the heaps stand, and the pad is what each keeps above what it uses: small
// for records of ordinary length, since a heap keeps the pad's pages once
// they were used (the trim below does not reach the top of a thread's heap)
// and in a long run every heap uses them sooner or later; large again once
// chunks go in parts, records so long that each part would give its pages
// back and fault them in again (values of a million characters took a
// quarter more time).
constexpr int startHeapPad = 64 << 20;
constexpr int ordinaryHeapPad = 1 << 20;
// Blocks a heap cannot give from what it holds are mapped from the system
// above this size, and go back to it when freed. While the workers' heaps
// are made, and for records so long that chunks go in parts, the threshold
// is glibc's own ceiling for its sliding threshold on 64-bit systems: each
// part's blocks reuse the last one's heap pages (mapped afresh, a run of
// values of a million characters took two fifths more time). For records
// of ordinary length it is low enough for the log's blocks and most of a
// chunk's text: what a slow disk made the run hold, its writers' queues and the
// blocks they keep, goes back to the system as soon as it is freed, instead
// of staying in a heap until the next trim (a long run to a disk that
// falls behind peaked some 4 MiB higher).
constexpr int startMmapThreshold = 32 << 20;
constexpr int ordinaryMmapThreshold = 512 << 10;

// Only a program that tuned the allocator has its pad changed by a run.
std::atomic<bool> heapPadTuned{false};

// The pad and the threshold together: as the heaps are made, or for
// records of ordinary length.
void setHeaps(bool ordinary)
{
#if defined(__GLIBC__)
    mallopt(M_TOP_PAD, ordinary ? ordinaryHeapPad : startHeapPad);
    mallopt(M_MMAP_THRESHOLD, ordinary ? ordinaryMmapThreshold : startMmapThreshold);
#else
    static_cast<void>(ordinary);
#endif
}

// The pad and the mmap threshold through one run of the pool, set on the
// delivering thread.
class HeapPad
{
public:
    HeapPad() = default;
    HeapPad(const HeapPad &) = delete;
    HeapPad &operator=(const HeapPad &) = delete;
    // The next run's heaps are made as the first run's.
    ~HeapPad()
    {
        if (m_ordinary)
            setHeaps(false);
    }

    void delivering(const PoolChunk &chunk)
    {
        if (m_longRecords || !heapPadTuned.load(std::memory_order_relaxed))
            return;
        m_longRecords = chunk.part > 0 || !chunk.last;
        if (!m_longRecords && !m_ordinary) {
            setHeaps(true);
            m_ordinary = true;
        }
    }

private:
    bool m_ordinary = false;
    bool m_longRecords = false;
};

void raise(std::atomic<qint64> &value, qint64 to)
{
    qint64 seen = value.load(std::memory_order_relaxed);
    while (seen < to && !value.compare_exchange_weak(seen, to, std::memory_order_relaxed)) {
    }
}
} // namespace

// The pool's side of a chunk's calls while a worker makes it.
class PoolChunk::Flow
{
public:
    explicit Flow(const ChunkPool::Bounds &bounds)
        : bounds(bounds)
    {
    }
    virtual ~Flow() = default;
    Flow(const Flow &) = delete;
    Flow &operator=(const Flow &) = delete;

    virtual bool mayGoOn(PoolChunk &chunk) = 0;
    virtual bool handOn(std::unique_ptr<PoolChunk> part) = 0;

    const ChunkPool::Bounds bounds;
};

qint64 PoolChunk::bytes() const
{
    return store.bytesUsed() + log.bytes() + pieces.utf8().size() + sheet.piece.packed.size();
}

bool PoolChunk::mayGoOn() { return !flow || flow->mayGoOn(*this); }

bool PoolChunk::partFull() const
{
    return store.bytesUsed() >= (flow ? flow->bounds.partBytes : ChunkPool::DefaultPartBytes);
}

bool PoolChunk::handOn()
{
    const qint64 made = count;
    auto part = std::make_unique<PoolChunk>();
    part->index = index;
    part->first = first;
    part->count = made;
    part->part = this->part;
    part->last = false;
    part->worker = worker;
    part->store = std::move(store);
    store.clear();
    part->log = std::exchange(log, LogPart());
    part->pieces = std::move(pieces);
    pieces.clear();
    part->sheet = std::move(sheet);
    sheet = SheetPart();
    first += made;
    count = 0;
    ++this->part;
    return !flow || flow->handOn(std::move(part));
}

int ChunkPool::defaultThreads()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : int(cores);
}

void ChunkPool::tuneAllocator()
{
    // glibc grows the heap of a thread's arena by what each request lacks,
    // one mprotect per step, and each step takes the address space's lock
    // that every other worker's page faults wait for; a worker's first chunk
    // makes thousands of such steps. With a pad of 64 MiB a heap is made
    // with that much room and grows in a few large steps; a run lowers the
    // pad once its workers' heaps stand (HeapPad above).
    // Setting the pad also fixes glibc's mmap threshold at 128 KiB, which
    // otherwise rises with the blocks a program frees. Every chunk's result
    // text and the blocks its records grow into were then mapped fresh and
    // unmapped again: each page faulted in, each unmap a TLB flush on every
    // worker's core, a quarter more processor time on every core. The
    // threshold is set with the pad, as HeapPad above says: the ceiling
    // while the heaps are made, lower once a run's records show their length.
    setHeaps(false);
    heapPadTuned.store(true, std::memory_order_relaxed);
}

ChunkPool::ChunkPool(qint64 records, qint64 chunkSize, int threads, int aheadPerWorker)
    : ChunkPool(records, chunkSize, threads, aheadPerWorker, Bounds())
{
}

ChunkPool::ChunkPool(qint64 records, qint64 chunkSize, int threads, int aheadPerWorker, Bounds bounds)
    : m_records(qMax<qint64>(0, records)),
      m_chunkSize(qMax<qint64>(1, chunkSize)),
      m_chunks((m_records + m_chunkSize - 1) / m_chunkSize),
      m_threads(
          int(qBound<qint64>(qint64(1), qint64(threads > 0 ? threads : defaultThreads()), qMax<qint64>(1, m_chunks)))),
      m_window(qint64(qMax(1, aheadPerWorker)) * m_threads + 1),
      m_bounds{qMax<qint64>(1, bounds.partBytes), qMax<qint64>(1, bounds.flightBytes),
               qMax<qint64>(1, bounds.aheadBytes)}
{
}

void ChunkPool::describe(Chunk &chunk, qint64 index) const
{
    chunk.index = index;
    chunk.first = index * m_chunkSize;
    chunk.count = qMin(m_chunkSize, m_records - chunk.first);
}

namespace {
// On one thread a part is delivered as soon as it is handed on.
class HereFlow : public ChunkPool::Flow
{
public:
    HereFlow(const ChunkPool::Bounds &bounds, const ChunkPool::Deliver &deliver)
        : Flow(bounds),
          m_deliver(deliver)
    {
    }
    bool mayGoOn(ChunkPool::Chunk &) override { return !failed; }
    bool handOn(std::unique_ptr<ChunkPool::Chunk> part) override
    {
        peak = qMax(peak, part->bytes());
        failed = failed || !m_deliver(*part);
        return !failed;
    }

    bool failed = false;
    qint64 peak = 0;

private:
    const ChunkPool::Deliver &m_deliver;
};
} // namespace

bool ChunkPool::runHere(const Make &make, const Deliver &deliver) const
{
    HereFlow flow(m_bounds, deliver);
    for (qint64 k = 0; k < m_chunks && !flow.failed; ++k) {
        Chunk chunk;
        describe(chunk, k);
        chunk.flow = &flow;
        make(chunk);
        if (flow.failed)
            break;
        flow.peak = qMax(flow.peak, chunk.bytes());
        if (!deliver(chunk))
            flow.failed = true;
    }
    m_peak = flow.peak;
    return !flow.failed;
}

namespace {
using Key = std::pair<qint64, int>; // chunk and part

// What the workers and the calling thread share while the pool runs.
struct Shared
{
    std::mutex mutex;
    std::condition_variable changed;
    std::map<Key, std::unique_ptr<ChunkPool::Chunk>> made;
    // The bytes of the parts in `made`, as counted when they were made.
    qint64 madeBytes = 0;
    qint64 nextToMake = 0;
    qint64 nextToDeliver = 0;
    int nextPart = 0;
    bool stop = false;
    bool tick = false;
    // Read by the workers without the lock.
    std::atomic<bool> stopping{false};
    std::atomic<qint64> head{0};
    // The parts of the chunk delivered next taken for delivery so far.
    std::atomic<int> headPartsTaken{0};
    // Bytes of the parts waiting and of the chunks in the making, with the
    // room reserved for their next records.
    std::atomic<qint64> held{0};
    std::atomic<qint64> peak{0};
    // The largest record made so far; -1 before the first one.
    std::atomic<qint64> largest{-1};
};

// One worker's side: what its chunk in the making counts in the shared bytes.
class WorkerFlow : public ChunkPool::Flow
{
public:
    WorkerFlow(const ChunkPool::Bounds &bounds, Shared &shared)
        : Flow(bounds),
          m_shared(shared)
    {
    }

    bool mayGoOn(ChunkPool::Chunk &chunk) override
    {
        const qint64 now = chunk.bytes();
        if (chunk.index != m_index || chunk.part != m_part) {
            m_index = chunk.index;
            m_part = chunk.part;
            m_began = false;
            m_last = 0;
        } else if (m_began) {
            raise(m_shared.largest, qMax<qint64>(0, now - m_last));
        }
        m_began = true;
        m_last = now;
        for (;;) {
            if (m_shared.stopping.load(std::memory_order_acquire))
                return false;
            // The chunk delivered next does not wait while none of its parts
            // waits, so the run goes on; with one waiting (a delivery slower
            // than the making) it keeps to the budget as the others do, or it
            // could hold every record of its chunk at once.
            const bool head = chunk.index == m_shared.head.load(std::memory_order_acquire);
            const bool unbounded = head && m_shared.headPartsTaken.load(std::memory_order_acquire) == chunk.part;
            const qint64 largest = m_shared.largest.load(std::memory_order_relaxed);
            // Until a record shows the size of records, only the next chunk is made.
            if (head || largest >= 0) {
                const qint64 target = now + (largest >= reportStep ? largest : 0);
                if (largest < reportStep && qAbs(target - m_counted) < reportStep
                    && (unbounded || m_shared.held.load(std::memory_order_relaxed) <= bounds.flightBytes))
                    return true;
                qint64 held = m_shared.held.load(std::memory_order_relaxed);
                bool admitted = false;
                while (unbounded || held - m_counted + target <= bounds.flightBytes) {
                    if (m_shared.held.compare_exchange_weak(held, held - m_counted + target)) {
                        admitted = true;
                        break;
                    }
                }
                if (admitted) {
                    raise(m_shared.peak, held - m_counted + target);
                    m_counted = target;
                    return true;
                }
            }
            std::unique_lock<std::mutex> lock(m_shared.mutex);
            // A part taken since the look above would wake nobody.
            if (!unbounded && head && m_shared.headPartsTaken.load(std::memory_order_relaxed) == chunk.part)
                continue;
            m_shared.changed.wait(lock);
        }
    }

    bool handOn(std::unique_ptr<ChunkPool::Chunk> part) override
    {
        const Key key(part->index, part->part);
        enqueue(key, std::move(part));
        return !m_shared.stopping.load(std::memory_order_acquire);
    }

    // The chunk's last part, once its maker is done.
    void finish(std::unique_ptr<ChunkPool::Chunk> chunk)
    {
        if (m_began && chunk->index == m_index && chunk->part == m_part)
            raise(m_shared.largest, qMax<qint64>(0, chunk->store.bytesUsed() - m_last));
        raise(m_shared.largest, 0);
        m_index = -1;
        chunk->last = true;
        const Key key(chunk->index, chunk->part);
        enqueue(key, std::move(chunk));
    }

private:
    void enqueue(const Key &key, std::unique_ptr<ChunkPool::Chunk> part)
    {
        part->counted = part->bytes();
        {
            std::lock_guard<std::mutex> lock(m_shared.mutex);
            const qint64 held = m_shared.held.fetch_add(part->counted - m_counted) + part->counted - m_counted;
            raise(m_shared.peak, held);
            m_shared.madeBytes += part->counted;
            m_shared.made.emplace(key, std::move(part));
        }
        m_counted = 0;
        m_shared.changed.notify_all();
    }

    Shared &m_shared;
    qint64 m_counted = 0;
    qint64 m_index = -1;
    int m_part = 0;
    bool m_began = false;
    qint64 m_last = 0;
};
} // namespace

bool ChunkPool::run(const Make &make, const Deliver &deliver, const Idle &idle, const Queued &queued) const
{
    HeapPad pad;
    const Deliver delivering = [&](Chunk &chunk) {
        pad.delivering(chunk);
        return deliver(chunk);
    };
    if (m_threads <= 1)
        return runHere(make, delivering);

    // Made chunks wait here for their turn; at most `window` are made ahead of
    // the one delivered next, and no worker starts one but the next to
    // deliver while the made chunks and the writers' queues hold the budget
    // ahead; their bytes in flight are bounded as above. Every take of a
    // chunk wakes the workers, so a delivery that caught up is seen at once.
    // Every wait is untimed: the calling thread is woken by the workers and
    // by a ticker, so that its events are served while a chunk takes long.
    const qint64 window = m_window;
    const qint64 aheadBytes = m_bounds.aheadBytes;
    Shared s;

    auto worker = [&](int self) {
        WorkerFlow flow(m_bounds, s);
        for (;;) {
            qint64 k = 0;
            {
                std::unique_lock<std::mutex> lock(s.mutex);
                s.changed.wait(lock, [&] {
                    if (s.stop || s.nextToMake >= m_chunks)
                        return true;
                    const qint64 ahead = s.nextToMake - s.nextToDeliver;
                    return ahead == 0 || (ahead < window && s.madeBytes + (queued ? queued() : 0) < aheadBytes);
                });
                if (s.stop || s.nextToMake >= m_chunks)
                    return;
                k = s.nextToMake++;
            }
            auto chunk = std::make_unique<Chunk>();
            describe(*chunk, k);
            chunk->worker = self;
            chunk->flow = &flow;
            make(*chunk);
            flow.finish(std::move(chunk));
        }
    };

    std::vector<std::thread> workers;
    workers.reserve(size_t(m_threads));
    for (int i = 0; i < m_threads; ++i)
        workers.emplace_back(worker, i);

    std::atomic<bool> ticking{true};
    std::thread ticker([&] {
        for (int slice = 1; ticking.load(std::memory_order_acquire); ++slice) {
            std::this_thread::sleep_for(tickSlice);
            if (slice % slicesPerTick != 0)
                continue;
            {
                std::lock_guard<std::mutex> lock(s.mutex);
                s.tick = true;
            }
            s.changed.notify_all();
        }
    });

    bool complete = true;
    auto trimmed = std::chrono::steady_clock::now();
    while (complete) {
        releaseFreedMemory(trimmed);
        std::unique_ptr<Chunk> next;
        bool idleNow = false;
        {
            std::unique_lock<std::mutex> lock(s.mutex);
            if (s.nextToDeliver >= m_chunks)
                break;
            const Key key(s.nextToDeliver, s.nextPart);
            s.changed.wait(lock, [&] { return s.tick || s.made.count(key) != 0; });
            const auto found = s.made.find(key);
            if (found != s.made.end()) {
                next = std::move(found->second);
                s.made.erase(found);
                s.madeBytes -= next->counted;
                s.held.fetch_sub(next->counted);
                if (next->last) {
                    ++s.nextToDeliver;
                    s.nextPart = 0;
                    s.headPartsTaken.store(0, std::memory_order_relaxed);
                    s.head.store(s.nextToDeliver, std::memory_order_release);
                } else {
                    ++s.nextPart;
                    s.headPartsTaken.store(s.nextPart, std::memory_order_release);
                }
            } else {
                idleNow = true;
            }
            s.tick = false;
        }
        if (next) {
            s.changed.notify_all();
            complete = delivering(*next);
        } else if (idleNow && idle && !idle()) {
            complete = false;
        }
    }

    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.stop = true;
        s.stopping.store(true, std::memory_order_release);
    }
    s.changed.notify_all();
    for (std::thread &t : workers)
        t.join();
    ticking.store(false, std::memory_order_release);
    ticker.join();
    m_peak = s.peak.load();
    return complete;
}
