#include "engine/run/ChunkPool.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// Waits until DONE holds, for at most a generous while; false when it never did.
template <class Done>
bool waitFor(Done done)
{
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

QByteArray tagOf(qint64 index) { return "chunk " + QByteArray::number(index); }

// A gate that workers wait at until the test opens it.
class Gate
{
public:
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    // False when the gate stayed shut for the generous while.
    bool pass()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

} // namespace

// The chunks cover the records without gap in fixed sizes, whatever the
// thread count, and each arrives on the calling thread with what its worker
// made for it.
TEST(ChunkPoolTest, ChunksCoverTheRecordsInOrderWhateverTheThreads)
{
    for (const int threads : {1, 3, 8}) {
        SCOPED_TRACE(threads);
        const ChunkPool pool(115, 10, threads);
        EXPECT_EQ(pool.chunkCount(), 12);
        QList<std::pair<qint64, qint64>> spans;
        const std::thread::id caller = std::this_thread::get_id();
        const bool complete = pool.run(
            [&](ChunkPool::Chunk &chunk) {
                EXPECT_GE(chunk.worker, 0);
                EXPECT_LT(chunk.worker, pool.threads());
                chunk.pieces.appendUtf8(tagOf(chunk.index));
            },
            [&](ChunkPool::Chunk &chunk) {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                EXPECT_EQ(chunk.index, spans.size());
                EXPECT_EQ(chunk.pieces.utf8(), tagOf(chunk.index));
                spans.append({chunk.first, chunk.count});
                return true;
            },
            {});
        EXPECT_TRUE(complete);
        ASSERT_EQ(spans.size(), 12);
        for (int k = 0; k < 11; ++k)
            EXPECT_EQ(spans[k], std::make_pair(qint64(10 * k), qint64(10))) << k;
        EXPECT_EQ(spans[11], std::make_pair(qint64(110), qint64(5)));
    }
    EXPECT_EQ(ChunkPool(15, 10, 8).threads(), 2); // no more threads than chunks
    EXPECT_EQ(ChunkPool(0, 10, 4).chunkCount(), 0);
}

// The first chunk is the slowest: others finish before it (two at least),
// and still the delivery is in record order.
TEST(ChunkPoolTest, ChunksThatFinishOutOfOrderAreDeliveredInRecordOrder)
{
    const ChunkPool pool(80, 10, 4);
    std::mutex mutex;
    QList<qint64> finished;
    std::atomic<int> othersMade{0};
    QList<qint64> delivered;
    const bool complete = pool.run(
        [&](ChunkPool::Chunk &chunk) {
            if (chunk.index == 0) {
                EXPECT_TRUE(waitFor([&] { return othersMade.load() >= 2; })) << "the other workers made nothing";
            }
            chunk.pieces.appendUtf8(tagOf(chunk.index));
            std::lock_guard<std::mutex> lock(mutex);
            finished.append(chunk.index);
            // Counted once listed, so that the first chunk is listed after them.
            if (chunk.index != 0)
                ++othersMade;
        },
        [&](ChunkPool::Chunk &chunk) {
            EXPECT_EQ(chunk.pieces.utf8(), tagOf(chunk.index));
            delivered.append(chunk.index);
            return true;
        },
        {});
    EXPECT_TRUE(complete);
    EXPECT_NE(finished.value(0), 0) << "the first chunk was not the last to finish";
    EXPECT_EQ(delivered, (QList<qint64>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// Memory stays bounded when delivery is slower than making: while the first
// chunk's delivery is held, the workers go on until the made chunks waiting
// hold the budget ahead (so none waits idle while it may work), and stop
// there, not at the whole run; the window still binds where it is smaller.
// While the writers' queues hold the budget, only the chunk delivered next
// is made. Workers that started before the budget was reached still finish
// their chunk, so the count is a range; the held chunk is made too.
TEST(ChunkPoolTest, WorkersMakeOnlyTheBudgetAheadOfAHeldDelivery)
{
    constexpr qint64 chunkBytes = 1000;
    struct Case
    {
        int threads;
        int aheadPerWorker;
        qint64 aheadChunks; // the budget, in chunks
        qint64 queued;      // what the writers hold while the delivery is held
        qint64 fewest;      // the held chunk and those made at the bound
        qint64 most;
    };
    // Eight workers, a window of 17: four chunks of budget, and the seven
    // other workers' chunks in the making then. A window of 9 binds before a
    // budget of twenty chunks. Full queues: the held chunk and the next.
    for (const Case &c : {Case{8, 2, 4, 0, 1 + 4, 1 + 4 + 7}, Case{8, 1, 20, 0, 1 + 9, 1 + 9},
                          Case{8, 2, 4, 4 * chunkBytes, 2, 2}, Case{3, 1, 2, 0, 1 + 2, 1 + 4}}) {
        SCOPED_TRACE(testing::Message() << c.threads << " workers, " << c.aheadPerWorker
                                        << " ahead per worker, a budget of " << c.aheadChunks << " chunks, " << c.queued
                                        << " bytes queued");
        ChunkPool::Bounds bounds;
        bounds.aheadBytes = c.aheadChunks * chunkBytes;
        const ChunkPool pool(1000, 10, c.threads, c.aheadPerWorker, bounds);
        std::atomic<qint64> made{0};
        std::atomic<qint64> queued{c.queued};
        qint64 madeWhileHeld = -1;
        qint64 delivered = 0;
        const bool complete = pool.run(
            [&](ChunkPool::Chunk &chunk) {
                chunk.pieces.appendUtf8(QByteArray(chunkBytes, 'x'));
                ++made;
            },
            [&](ChunkPool::Chunk &chunk) {
                if (chunk.index == 0) {
                    // Let the workers run ahead as far as they may.
                    EXPECT_TRUE(waitFor([&] { return made.load() >= c.fewest; }))
                        << "the workers stopped short of the bound";
                    std::this_thread::sleep_for(std::chrono::milliseconds(200));
                    madeWhileHeld = made.load();
                    queued = 0;
                }
                ++delivered;
                return true;
            },
            {}, [&] { return queued.load(); });
        EXPECT_TRUE(complete);
        EXPECT_GE(madeWhileHeld, c.fewest) << "chunks made while the first one's delivery was held";
        EXPECT_LE(madeWhileHeld, c.most) << "chunks made while the first one's delivery was held";
        EXPECT_EQ(delivered, pool.chunkCount());
        EXPECT_EQ(made.load(), pool.chunkCount());
    }
}

// A stop while chunks are in flight, by the delivery or by the idle call:
// the run says it is incomplete, nothing is delivered after the stop and the
// chunks in progress end.
TEST(ChunkPoolTest, AStopWhileChunksAreInFlightEndsTheRun)
{
    constexpr int threads = 4;
    const ChunkPool pool(1000, 10, threads);
    {
        SCOPED_TRACE("delivery says stop");
        std::atomic<qint64> made{0};
        QList<qint64> delivered;
        const bool complete = pool.run([&](ChunkPool::Chunk &) { ++made; },
                                       [&](ChunkPool::Chunk &chunk) {
                                           delivered.append(chunk.index);
                                           return chunk.index < 2;
                                       },
                                       {});
        EXPECT_FALSE(complete);
        EXPECT_EQ(delivered, (QList<qint64>{0, 1, 2}));
        EXPECT_LE(made.load(), 3 + 2 * threads) << "chunks begun after the stop";
    }
    {
        SCOPED_TRACE("idle says stop");
        // Every chunk waits until the idle call has stopped the run, so none is ready before.
        Gate gate;
        std::atomic<qint64> begun{0};
        std::atomic<bool> passed{true};
        int deliveredCount = 0;
        int idleCalls = 0;
        const bool complete = pool.run(
            [&](ChunkPool::Chunk &) {
                ++begun;
                if (!gate.pass())
                    passed = false;
            },
            [&](ChunkPool::Chunk &) {
                ++deliveredCount;
                return true;
            },
            [&] {
                ++idleCalls;
                gate.open();
                return false;
            });
        EXPECT_FALSE(complete);
        EXPECT_TRUE(passed.load()) << "a worker waited for ever";
        EXPECT_EQ(idleCalls, 1);
        EXPECT_EQ(deliveredCount, 0);
        // Workers that end their chunk before they see the stop may begin one more, within the window.
        EXPECT_LE(begun.load(), 2 * threads) << "chunks begun after the stop, of " << pool.chunkCount();
    }
}
