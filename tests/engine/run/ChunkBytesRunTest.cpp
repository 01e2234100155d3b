// What a run holds is bounded in bytes: chunks of long values are handed on
// in parts, and the chunks in flight stop growing at their budget. The parts
// must not show in the result: it stays that of whole chunks, whatever the
// thread count.

#include "config/Log.h"
#include "engine/ColumnCodes.h"
#include "engine/run/ChunkPool.h"
#include "engine/run/GenerationRun.h"
#include "platform/RandomSource.h"
#include "tests/engine/SeededRunFixture.h"

#include <chrono>
#include <thread>

namespace {

struct Outcome
{
    bool ok = false;
    QString error;
    QByteArray result;
    qint64 records = 0;
    qint64 peakFlight = 0;
    qint64 previewBytes = 0;
    bool previewCut = false;
};

class ChunkBytesRun : public SeededRunFixture
{
protected:
    // COUNT records of long texts of LENGTH characters alone, in chunks of CHUNK records.
    Outcome run(const char *format, qint64 count, qint64 length, qint64 chunk, int threads,
                const ChunkPool::Bounds &bounds, const GenerationRun::Hooks &hooks = {})
    {
        ConfigRecord record = config("bytes", format, 1);
        record.set(QStringLiteral("NumberRecords"), count);
        record.set(QStringLiteral("ColumnOrder"), QStringLiteral("FJL"));
        record.set(QStringLiteral("MinLongText"), length);
        record.set(QStringLiteral("MaxLongText"), length);
        RandomSource::seed(31);
        Log log;
        GenerationRun generation(record, log, QDir(m_output.path()).filePath(QStringLiteral("bytes.log")));
        generation.setThreads(threads);
        generation.setChunkSize(chunk);
        generation.setChunkBounds(bounds);
        const QString result = generation.Run(hooks);
        Outcome outcome;
        outcome.ok = !result.isEmpty();
        outcome.error = generation.errorString();
        outcome.records = generation.values().size(ColumnCodes::LongText);
        outcome.peakFlight = generation.peakFlightBytes();
        outcome.previewBytes = generation.my_output().utf8().size();
        outcome.previewCut = generation.previewCut();
        if (outcome.ok) {
            outcome.result = QString::fromLatin1(format) == QLatin1String("Excel") ? workbookMembers(result)
                                                                                   : TempConfigDir::readBytes(result);
            QFile::remove(result);
        }
        return outcome;
    }
};

} // namespace

// Records of a million characters each, every one a part of its own: on
// every thread count the chunks in flight hold no more than their budget
// beside the part delivered next, where without the bounds they would hold
// every record at once; and the preview keeps its few megabytes.
TEST_F(ChunkBytesRun, HugeRecordsStayWithinTheBytesOfTheChunksInFlight)
{
    constexpr qint64 records = 12;
    constexpr qint64 length = 1000000;
    const Outcome whole = run("CSV", records, length, 4, 1, {qint64(1) << 40, qint64(1) << 40});
    ASSERT_TRUE(whole.ok) << whole.error.toStdString();
    // A record's text as the result holds it, and as the run holds it: its
    // UTF-8 in the store, its piece of the result.
    const qint64 record = whole.result.size() / records;
    ASSERT_GE(record, length);
    const qint64 held = 2 * record;
    EXPECT_GE(whole.peakFlight, 3 * held) << "the unbounded run held a whole chunk";
    for (const int threads : {1, 3}) {
        SCOPED_TRACE(threads);
        const ChunkPool::Bounds bounds{1, 2 * held};
        const Outcome parts = run("CSV", records, length, 4, threads, bounds);
        ASSERT_TRUE(parts.ok) << parts.error.toStdString();
        EXPECT_EQ(parts.records, records);
        EXPECT_TRUE(parts.result == whole.result) << "the parts changed the result";
        // The budget beside the part of the chunk delivered next, with room
        // for the record after it (unbounded, the later chunks' eight
        // records would wait with it).
        EXPECT_LE(parts.peakFlight, bounds.flightBytes + 2 * held) << parts.peakFlight;
        EXPECT_LE(parts.previewBytes, GenerationRun::PreviewBytes);
        EXPECT_TRUE(parts.previewCut);
    }
}

// A delivery slower than the making (a slow disk) leaves the parts of the
// chunk delivered next waiting: that chunk then keeps to the budget as the
// others do, or it would hold every record of its chunk at once.
TEST_F(ChunkBytesRun, ASlowDeliveryKeepsTheChunkDeliveredNextToTheBudget)
{
    constexpr qint64 records = 16;
    constexpr qint64 length = 1000000;
    const Outcome one = run("CSV", 1, length, 1, 1, ChunkPool::Bounds());
    ASSERT_TRUE(one.ok) << one.error.toStdString();
    const qint64 held = 2 * one.result.size();
    GenerationRun::Hooks slow;
    slow.progress = [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(40)); };
    const ChunkPool::Bounds bounds{1, 2 * held};
    const Outcome parts = run("CSV", records, length, 8, 2, bounds, slow);
    ASSERT_TRUE(parts.ok) << parts.error.toStdString();
    EXPECT_EQ(parts.records, records);
    EXPECT_LE(parts.peakFlight, bounds.flightBytes + 2 * held) << parts.peakFlight;
}

// Chunks cut into parts of a record or two write the bytes of whole chunks
// in every format, the workbook's packed rows included, on one thread and on
// several.
TEST_F(ChunkBytesRun, PartsOfAChunkWriteTheResultOfTheWholeChunk)
{
    for (const char *format : {"CSV", "JSON", "XML", "SQL", "Excel"}) {
        SCOPED_TRACE(format);
        const Outcome whole = run(format, 23, 30000, 5, 1, ChunkPool::Bounds());
        ASSERT_TRUE(whole.ok) << whole.error.toStdString();
        for (const int threads : {1, 4}) {
            SCOPED_TRACE(threads);
            const Outcome parts = run(format, 23, 30000, 5, threads, {64 * 1024, 256 * 1024});
            ASSERT_TRUE(parts.ok) << parts.error.toStdString();
            EXPECT_EQ(parts.records, 23);
            EXPECT_TRUE(parts.result == whole.result) << "the parts changed the result";
            EXPECT_FALSE(parts.previewCut);
        }
    }
}
