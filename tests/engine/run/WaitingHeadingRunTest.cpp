// SQL with CREATE TABLE writes its heading after the last record, since the
// column widths need every value: the records' text waits, beyond what the
// preview shows in a temporary file. The file must be the heading and then
// exactly the text the run without CREATE TABLE writes.

#include "config/Log.h"
#include "engine/run/GenerationRun.h"
#include "platform/RandomSource.h"
#include "tests/engine/SeededRunFixture.h"
#include "tests/support/FileSizeLimit.h"

namespace {

class WaitingHeadingRun : public SeededRunFixture
{
protected:
    struct Outcome
    {
        QString error;
        QByteArray result;
        QByteArray preview;
    };

    Outcome run(bool createTable, const QString &columns, qint64 records, rlim_t fileLimit = 0)
    {
        ConfigRecord record = config("waiting", "SQL", 3);
        record.set(QStringLiteral("NumberRecords"), records);
        record.set(QStringLiteral("ColumnOrder"), columns);
        record.set(QStringLiteral("MaxLongText"), 600);
        record.set(QStringLiteral("inclCreateTable"), createTable);
        RandomSource::seed(5);
        Log runLog;
        // A fresh log each time: it stays far below the size limit, and
        // only the waiting text grows past it.
        const QString log = QDir(m_output.path()).filePath(QStringLiteral("waiting.log"));
        QFile::remove(log);
        GenerationRun generation(record, runLog, log);
        generation.setThreads(4);
        generation.setChunkSize(7);
        QString result;
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (fileLimit > 0)
                limit = std::make_unique<FileSizeLimit>(fileLimit);
            result = generation.Run({});
        }
        Outcome outcome;
        outcome.error = generation.errorString();
        outcome.preview = generation.my_output().utf8();
        if (!result.isEmpty())
            outcome.result = TempConfigDir::readBytes(result);
        return outcome;
    }
};

} // namespace

TEST_F(WaitingHeadingRun, TheWaitingTextFollowsTheHeadingWhole)
{
    // Fewer pieces than the preview shows, and many more.
    for (const qint64 records : {30, 1500}) {
        SCOPED_TRACE(records);
        const Outcome plain = run(false, kAllColumns, records);
        const Outcome created = run(true, kAllColumns, records);
        ASSERT_TRUE(plain.error.isEmpty()) << plain.error.toStdString();
        ASSERT_TRUE(created.error.isEmpty()) << created.error.toStdString();
        const qsizetype heading = created.result.indexOf('\n') + 1;
        ASSERT_GT(heading, 0);
        EXPECT_TRUE(created.result.startsWith("CREATE TABLE"));
        EXPECT_TRUE(created.result.mid(heading) == plain.result);
        EXPECT_TRUE(created.result.startsWith(created.preview));
        EXPECT_GT(created.preview.size(), heading);
    }
}

TEST_F(WaitingHeadingRun, AWaitingTextThatCannotBeWrittenStopsTheRun)
{
    const Outcome outcome = run(true, QStringLiteral("J"), 1500, 256 * 1024);
    EXPECT_TRUE(outcome.result.isEmpty());
    EXPECT_TRUE(outcome.error.contains(QLatin1String("File too large"))) << outcome.error.toStdString();
    EXPECT_FALSE(outcome.error.contains(QLatin1String("run log"))) << outcome.error.toStdString();
}
