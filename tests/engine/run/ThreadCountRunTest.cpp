// A run makes its records in chunks on several threads; for one seed the
// result file and the run log must not depend on how many threads made them.

#include "config/Log.h"
#include "engine/ColumnCodes.h"
#include "engine/run/GenerationRun.h"
#include "platform/BlockWriter.h"
#include "platform/RandomSource.h"
#include "tests/engine/SeededRunFixture.h"
#include "tests/support/Differences.h"
#include "tests/support/FileSizeLimit.h"

#include <cerrno>

#include <QFileInfo>

namespace {

struct Outcome
{
    bool ok = false;
    QByteArray result;
    QByteArray log;
    QString error;
    qint64 records = 0;
    QByteArray preview; // the pieces the preview keeps, joined
    qint64 previewPieces = 0;
};

class ThreadCountRun : public SeededRunFixture
{
protected:
    Outcome run(const char *format, qint64 records, int threads, qint64 chunkSize = 5,
                const GenerationRun::Hooks &hooks = {}, const QString &logPath = QString())
    {
        ConfigRecord record = config("threads", format, 1);
        record.set(QStringLiteral("NumberRecords"), records);
        QString log = logPath;
        if (log.isEmpty()) {
            log = QDir(m_output.path()).filePath(QStringLiteral("threads.log"));
            QFile::remove(log);
        }
        RandomSource::seed(77);
        Outcome outcome;
        Log runLog;
        GenerationRun generation(record, runLog, log);
        generation.setThreads(threads);
        generation.setChunkSize(chunkSize);
        const QString result = generation.Run(hooks);
        outcome.ok = !result.isEmpty();
        outcome.error = generation.errorString();
        outcome.records = generation.values().size(0);
        outcome.preview = generation.my_output().utf8();
        outcome.previewPieces = generation.my_output().size();
        if (outcome.ok) {
            outcome.result = QString::fromLatin1(format) == QLatin1String("Excel") ? workbookMembers(result)
                                                                                   : TempConfigDir::readBytes(result);
            QFile::remove(result);
        }
        if (logPath.isEmpty())
            outcome.log = TempConfigDir::readBytes(log);
        return outcome;
    }
};

struct CountCase
{
    qint64 records;
    qint64 chunkSize;
};

TEST_F(ThreadCountRun, ResultAndLogAreTheSameForEveryThreadCount)
{
    // Zero and one record, fewer than one chunk, a count that is not a
    // multiple of the chunk size, and more chunks than threads.
    const CountCase counts[] = {{0, 5}, {1, 5}, {3, 5}, {26, 5}, {61, 4}};
    for (const char *format : {"CSV", "JSON", "XML", "SQL", "Excel"}) {
        for (const CountCase &count : counts) {
            SCOPED_TRACE(std::string(format) + " records " + std::to_string(count.records));
            const Outcome one = run(format, count.records, 1, count.chunkSize);
            ASSERT_TRUE(one.ok) << one.error.toStdString();
            EXPECT_EQ(one.records, count.records);
            for (const int threads : {2, 8}) {
                SCOPED_TRACE(threads);
                const Outcome many = run(format, count.records, threads, count.chunkSize);
                ASSERT_TRUE(many.ok) << many.error.toStdString();
                EXPECT_TRUE(many.result == one.result) << Differences::firstDifferingLine(one.result, many.result);
                EXPECT_TRUE(many.log == one.log) << Differences::firstDifferingLine(one.log, many.log);
            }
        }
    }
}

// Each country's two start lines stand once in the log, before its first
// record's lines, also where a chunk ends exactly where the country begins
// (DE;FR;CZ;UK with 26 records begin at records 1, 8, 15 and 21) and for a
// country left without a record.
TEST_F(ThreadCountRun, EachCountryStartsOnceWhereverTheChunksEnd)
{
    const CountCase counts[] = {{26, 5}, {26, 7}, {26, 1}, {26, 26}, {2, 1}};
    for (const CountCase &count : counts) {
        SCOPED_TRACE("records " + std::to_string(count.records) + " chunk " + std::to_string(count.chunkSize));
        const Outcome outcome = run("CSV", count.records, 2, count.chunkSize);
        ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
        const QList<QByteArray> lines = outcome.log.split('\n');
        qint64 first = 1;
        const qint64 shares[] = {(count.records + 3) / 4, (count.records + 2) / 4, (count.records + 1) / 4,
                                 count.records / 4};
        int country = 0;
        for (const char *code : {"DE", "FR", "CZ", "UK"}) {
            SCOPED_TRACE(code);
            const QByteArray start = QByteArray("START NEW COUNTRY = ") + code;
            const QByteArray share = QByteArray("NUMBER OF LINES PER COUNTRY ") + code + " = ";
            qsizetype at = -1;
            int starts = 0;
            int shareLines = 0;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (lines.at(i).trimmed().endsWith(start)) {
                    ++starts;
                    at = i;
                }
                shareLines += lines.at(i).contains(share) ? 1 : 0;
            }
            EXPECT_EQ(starts, 1);
            EXPECT_EQ(shareLines, 1);
            if (shares[country] > 0 && at >= 0) {
                // The first line of the country's first record follows its start lines.
                const QByteArray firstRecord = " LINE=" + QByteArray::number(first);
                ASSERT_LT(at + 2, lines.size());
                EXPECT_TRUE(lines.at(at + 2).trimmed().endsWith(firstRecord)) << lines.at(at + 2).toStdString();
            }
            first += shares[country];
            ++country;
        }
    }
}

TEST_F(ThreadCountRun, ChunksDrawFromTheirOwnStreams)
{
    // Two chunks of one run are not copies of each other.
    const Outcome outcome = run("CSV", 10, 2, 5);
    ASSERT_TRUE(outcome.ok);
    QList<QByteArray> lines = outcome.result.split('\n');
    ASSERT_GE(lines.size(), 11);
    EXPECT_NE(lines.at(1), lines.at(6));
}

TEST_F(ThreadCountRun, ThePreviewKeepsTheFirstPiecesOfTheFile)
{
    // SQL with CREATE TABLE writes its text after the last record, the
    // others while the records come; 20 records make fewer pieces than the
    // preview shows, 1200 more.
    struct Case
    {
        const char *format;
        bool createTable;
        qint64 records;
        qint64 pieces; // kept for the preview
    };
    const Case cases[] = {{"CSV", false, 20, 21},
                          {"CSV", false, 1200, 1000},
                          {"SQL", true, 20, 41},
                          {"SQL", true, 1200, 1000},
                          {"JSON", false, 1200, 1000}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.format) + " records " + std::to_string(c.records));
        ConfigRecord record = config("threads", c.format, 1);
        record.set(QStringLiteral("NumberRecords"), c.records);
        record.set(QStringLiteral("ColumnOrder"), QStringLiteral("SFL"));
        record.set(QStringLiteral("inclCreateTable"), c.createTable);
        Log runLog;
        GenerationRun generation(record, runLog, QDir(m_output.path()).filePath(QStringLiteral("preview.log")));
        generation.setThreads(4);
        generation.setChunkSize(7);
        const QString result = generation.Run({});
        ASSERT_FALSE(result.isEmpty()) << generation.errorString().toStdString();
        const QByteArray file = TempConfigDir::readBytes(result);
        EXPECT_EQ(generation.my_output().size(), c.pieces);
        EXPECT_TRUE(file.startsWith(generation.my_output().utf8()));
        if (c.pieces < GenerationRun::PreviewPieces) {
            EXPECT_EQ(generation.my_output().utf8(), file);
        }
    }
}

TEST_F(ThreadCountRun, AStopRequestEndsTheRunAfterTheChunksInProgress)
{
    GenerationRun::Hooks hooks;
    int asked = 0;
    hooks.stopRequested = [&asked] { return ++asked >= 2; };
    QString told;
    hooks.stopped = [&told](bool, const QString &text) { told = text; };
    // The result of an earlier run stays as it was: no partial text.
    const QString earlier = QDir(m_output.path()).filePath(QStringLiteral("threads.csv"));
    TempConfigDir::writeBytes(earlier, "earlier result\n");
    const Outcome outcome = run("CSV", 400, 4, 5, hooks);
    EXPECT_EQ(TempConfigDir::readBytes(earlier), QByteArray("earlier result\n"));
    QFile::remove(earlier);
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(told.isEmpty());
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("stopped")));
    // Whole chunks only reached the record store.
    EXPECT_LT(outcome.records, 400);
    EXPECT_EQ(outcome.records % 5, 0);
    EXPECT_TRUE(outcome.log.contains("RUN STOPPED"));
    EXPECT_FALSE(QFileInfo::exists(QDir(m_output.path()).filePath(QStringLiteral("threads.csv"))));
}

TEST_F(ThreadCountRun, ARunLogThatCannotBeWrittenStopsEveryWorker)
{
    // Short values: the run log reaches a file-size limit after a few
    // chunks, the result stays below it.
    ConfigRecord record = config("threads", "CSV", 1);
    record.set(QStringLiteral("ColumnOrder"), QStringLiteral("N"));
    record.set(QStringLiteral("NumberRecords"), 2000);
    const QString log = QDir(m_output.path()).filePath(QStringLiteral("full.log"));
    Log runLog;
    GenerationRun generation(record, runLog, log);
    generation.setThreads(8);
    generation.setChunkSize(10);
    QString told;
    GenerationRun::Hooks hooks;
    hooks.stopped = [&told](bool, const QString &text) { told = text; };
    QString written;
    {
        const FileSizeLimit limit(48 * 1024);
        ASSERT_TRUE(limit.ok());
        written = generation.Run(hooks);
    }
    EXPECT_TRUE(written.isEmpty());
    EXPECT_TRUE(told.contains(log)) << told.toStdString();
    EXPECT_TRUE(told.contains(qt_error_string(EFBIG))) << told.toStdString();
    EXPECT_LT(generation.values().size(ColumnCodes::SeqNumber), 2000);
    EXPECT_FALSE(QFileInfo::exists(QDir(m_output.path()).filePath(QStringLiteral("threads.csv"))));
}

TEST_F(ThreadCountRun, AResultWriteThatFailsMidwayStopsEveryWorker)
{
    // Long texts: the result reaches a file-size limit after a few chunks,
    // the run log stays below it. Until the writer sees the failure the run
    // may have queued for it and made ahead up to its budgets, and be making
    // a chunk on each worker; the run is twice as long as all that, so a
    // worker that went on would make more records, however the threads are
    // timed.
    constexpr qint64 limitBytes = 96 * 1024;
    constexpr qint64 textLength = 100000;
    constexpr int threads = 8;
    constexpr qint64 chunkSize = 10;
    constexpr qint64 madeBeforeSeen =
        (limitBytes + BlockWriter::DefaultQueueBytes + ChunkPool::DefaultAheadBytes) / textLength
        + (threads + 3) * chunkSize;
    constexpr qint64 records = 2 * madeBeforeSeen;
    const QString result = QDir(m_output.path()).filePath(QStringLiteral("threads.csv"));
    TempConfigDir::writeBytes(result, "earlier result\n");
    ConfigRecord record = config("threads", "CSV", 1);
    record.set(QStringLiteral("ColumnOrder"), QStringLiteral("J"));
    record.set(QStringLiteral("MaxLongText"), textLength);
    record.set(QStringLiteral("NegLongText"), false);
    record.set(QStringLiteral("NumberRecords"), records);
    Log runLog;
    GenerationRun generation(record, runLog, QDir(m_output.path()).filePath(QStringLiteral("midway.log")));
    generation.setThreads(threads);
    generation.setChunkSize(chunkSize);
    QString told;
    GenerationRun::Hooks hooks;
    hooks.stopped = [&told](bool, const QString &text) { told = text; };
    QString written;
    {
        const FileSizeLimit limit(limitBytes);
        ASSERT_TRUE(limit.ok());
        written = generation.Run(hooks);
    }
    EXPECT_TRUE(written.isEmpty());
    EXPECT_TRUE(told.contains(QStringLiteral("result file"))) << told.toStdString();
    EXPECT_TRUE(told.contains(qt_error_string(EFBIG))) << told.toStdString();
    EXPECT_LT(generation.values().size(ColumnCodes::LongText), records);
    EXPECT_EQ(generation.values().size(ColumnCodes::LongText) % chunkSize, 0);
    EXPECT_EQ(TempConfigDir::readBytes(result), QByteArray("earlier result\n"));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(m_output.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("midway.log"), QStringLiteral("threads.csv")}));
    EXPECT_TRUE(
        TempConfigDir::readBytes(QDir(m_output.path()).filePath(QStringLiteral("midway.log"))).contains("RUN STOPPED"));
}

TEST_F(ThreadCountRun, AResultThatCannotBeWrittenIsReported)
{
    // A directory where the result file should go.
    ASSERT_TRUE(QDir().mkpath(QDir(m_output.path()).filePath(QStringLiteral("threads.xml/inside"))));
    QString told;
    GenerationRun::Hooks hooks;
    hooks.stopped = [&told](bool, const QString &text) { told = text; };
    const Outcome outcome = run("XML", 300, 8, 7, hooks);
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(told.isEmpty());
    EXPECT_TRUE(QFileInfo(QDir(m_output.path()).filePath(QStringLiteral("threads.xml"))).isDir());
}

} // namespace

TEST_F(ThreadCountRun, AWorkbookLongerThanASheetIsRefusedBeforeAnyRecord)
{
    const QString log = QDir(m_output.path()).filePath(QStringLiteral("threads.log"));
    for (const qint64 records : {qint64(1048576), qint64(100000000)}) {
        SCOPED_TRACE(records);
        QFile::remove(log);
        QString told;
        GenerationRun::Hooks hooks;
        hooks.stopped = [&told](bool, const QString &text) { told = text; };
        const Outcome outcome = run("Excel", records, 8, 2000, hooks);
        EXPECT_FALSE(outcome.ok);
        EXPECT_TRUE(told.contains(QLatin1String("1048575"))) << told.toStdString();
        EXPECT_EQ(outcome.records, 0);
        // Nothing was read, made or opened: only the run log is there.
        EXPECT_EQ(QDir(m_output.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList(QStringLiteral("threads.log")));
        EXPECT_TRUE(outcome.log.contains("RUN STOPPED"));
        EXPECT_FALSE(outcome.log.contains("READ WORLD DATA"));
    }
}
