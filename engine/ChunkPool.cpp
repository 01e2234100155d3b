#include "engine/ChunkPool.h"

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
#include <vector>

namespace {
// How often the calling thread wakes, when no chunk is ready, to serve the
// caller's events; the ticker sleeps in slices so that it ends soon after
// the run.
constexpr std::chrono::milliseconds tickSlice(5);
constexpr int slicesPerTick = 5;
} // namespace

int ChunkPool::defaultThreads()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : int(cores);
}

void ChunkPool::tuneAllocator()
{
#if defined(__GLIBC__)
    // glibc grows the heap of a thread's arena by what each request lacks,
    // one mprotect per step, and each step takes the address space's lock
    // that every other worker's page faults wait for; a worker's first chunk
    // makes thousands of such steps. With a pad of 64 MiB a heap grows in a
    // few large steps and keeps that much when memory is freed: a run of
    // 100,000 records of every column took nearly a fifth less time, for
    // about 30 MiB more at its peak.
    mallopt(M_TOP_PAD, 64 << 20);
#endif
}

ChunkPool::ChunkPool(qint64 records, qint64 chunkSize, int threads, int aheadPerWorker)
    : m_records(qMax<qint64>(0, records)),
      m_chunkSize(qMax<qint64>(1, chunkSize)),
      m_chunks((m_records + m_chunkSize - 1) / m_chunkSize),
      m_threads(
          int(qBound<qint64>(qint64(1), qint64(threads > 0 ? threads : defaultThreads()), qMax<qint64>(1, m_chunks)))),
      m_window(qint64(qMax(1, aheadPerWorker)) * m_threads + 1)
{
}

void ChunkPool::describe(Chunk &chunk, qint64 index) const
{
    chunk.index = index;
    chunk.first = index * m_chunkSize;
    chunk.count = qMin(m_chunkSize, m_records - chunk.first);
}

bool ChunkPool::runHere(const Make &make, const Deliver &deliver) const
{
    for (qint64 k = 0; k < m_chunks; ++k) {
        Chunk chunk;
        describe(chunk, k);
        make(chunk);
        if (!deliver(chunk))
            return false;
    }
    return true;
}

bool ChunkPool::run(const Make &make, const Deliver &deliver, const Idle &idle) const
{
    if (m_threads <= 1)
        return runHere(make, deliver);

    // Made chunks wait here for their turn; at most `window` are made ahead of
    // the one delivered next (a chunk of every column holds some 7 MB with
    // its log lines).
    // Every wait is untimed: the calling thread is woken by the workers and
    // by a ticker, so that its events are served while a chunk takes long.
    const qint64 window = m_window;
    std::mutex mutex;
    std::condition_variable changed;
    std::map<qint64, std::unique_ptr<Chunk>> made;
    qint64 nextToMake = 0;
    qint64 nextToDeliver = 0;
    bool stop = false;
    bool tick = false;

    auto worker = [&](int self) {
        for (;;) {
            qint64 k = 0;
            {
                std::unique_lock<std::mutex> lock(mutex);
                changed.wait(lock,
                             [&] { return stop || nextToMake >= m_chunks || nextToMake - nextToDeliver < window; });
                if (stop || nextToMake >= m_chunks)
                    return;
                k = nextToMake++;
            }
            auto chunk = std::make_unique<Chunk>();
            describe(*chunk, k);
            chunk->worker = self;
            make(*chunk);
            {
                std::lock_guard<std::mutex> lock(mutex);
                made.emplace(k, std::move(chunk));
            }
            changed.notify_all();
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
                std::lock_guard<std::mutex> lock(mutex);
                tick = true;
            }
            changed.notify_all();
        }
    });

    bool complete = true;
    while (complete) {
        std::unique_ptr<Chunk> next;
        bool idleNow = false;
        {
            std::unique_lock<std::mutex> lock(mutex);
            if (nextToDeliver >= m_chunks)
                break;
            changed.wait(lock, [&] { return tick || made.count(nextToDeliver) != 0; });
            const auto found = made.find(nextToDeliver);
            if (found != made.end()) {
                next = std::move(found->second);
                made.erase(found);
                ++nextToDeliver;
            } else {
                idleNow = true;
            }
            tick = false;
        }
        if (next) {
            changed.notify_all();
            complete = deliver(*next);
        } else if (idleNow && idle && !idle()) {
            complete = false;
        }
    }

    {
        std::lock_guard<std::mutex> lock(mutex);
        stop = true;
    }
    changed.notify_all();
    for (std::thread &t : workers)
        t.join();
    ticking.store(false, std::memory_order_release);
    ticker.join();
    return complete;
}
