/*
 * Checks the life of a log file through Log: opening writes a start marker, each write adds a
 * stamped line, and closing adds an end marker. The tests read the file back as bytes after a
 * flush or close and compare markers, stamps and line ends. Where exact stamps matter the shared
 * clock is pinned, and a fake platform decides between LF and CR LF. The remaining tests cover
 * files that cannot be opened or must not be touched, and a log that ends mid-line.
 */
#include "config/Log.h"
#include "platform/Clock.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempConfigDir.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// Restores the clock in its destructor because a failing ASSERT returns from the test early, and a
// clock left pinned would leak into later tests.
struct PinnedClock
{
    explicit PinnedClock(const QDateTime &moment) { Clock::setNow(moment); }
    ~PinnedClock() { Clock::reset(); }
};

} // namespace

TEST(LogTest, TimeStamps)
{
    const QDate day(2026, 3, 7);
    EXPECT_EQ(Log::timeStamp(QDateTime(day, QTime(9, 5, 4))), QStringLiteral("2026-03-07 09:05:04"));
    // Milliseconds are padded to six digits of microseconds: 7 ms gives .007000. A whole second,
    // as in the line above, has no fraction at all.
    EXPECT_EQ(Log::timeStamp(QDateTime(day, QTime(23, 59, 58, 7))), QStringLiteral("2026-03-07 23:59:58.007000"));
    EXPECT_EQ(Log::timeStamp(QDateTime(day, QTime(0, 0, 0, 999))), QStringLiteral("2026-03-07 00:00:00.999000"));
}

TEST(LogTest, RunsShareOneFileBetweenTheirMarkers)
{
    QTemporaryDir dir;
    ScopedFakePlatform fake; // Linux: LF line ends
    const PinnedClock clock(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    const QString path = dir.filePath(QStringLiteral("Pelgano.log"));
    // Each pass uses a new Log on the same path, so the second run has to append after the first
    // one's end marker.
    for (int run = 0; run < 2; ++run) {
        Log log;
        ASSERT_TRUE(log.OpenLog(path));
        EXPECT_EQ(log.filename, path);
        ASSERT_TRUE(log.WriteLog(QStringLiteral("Jörg\nsecond line")));
        ASSERT_TRUE(log.CloseLog());
    }
    // One call gets one stamp, so the text after the embedded line feed stands without its own.
    // The whole second of the pinned clock keeps fractions out of these bytes.
    const QByteArray run = "2026-01-02 03:04:05 --------------------START LOG--------------------\n"
                           "2026-01-02 03:04:05 J\xC3\xB6rg\nsecond line\n"
                           "2026-01-02 03:04:05 --------------------END LOG--------------------\n";
    EXPECT_EQ(TempConfigDir::readBytes(path), run + run);

    Log fresh;
    ASSERT_TRUE(fresh.NewLog(path));
    // The log is still open when the file is read, so the flush has to bring the marker to disk;
    // no end marker is there yet. NewLog has also discarded both earlier runs.
    ASSERT_TRUE(fresh.flush());
    EXPECT_EQ(TempConfigDir::readBytes(path),
              QByteArray("2026-01-02 03:04:05 ------------------START NEW LOG------------------\n"));
}

TEST(LogTest, LinesReachTheDiskAtFlushAndAfterClose)
{
    QTemporaryDir dir;
    ScopedFakePlatform fake;
    fake->description = FakePlatform::descriptionWindows(); // CR LF line ends
    const QString path = dir.filePath(QStringLiteral("run.log"));
    Log log;
    ASSERT_TRUE(log.OpenLog(path));
    ASSERT_TRUE(log.WriteLog(QStringLiteral("step")));
    ASSERT_TRUE(log.flush());
    const QByteArray flushed = TempConfigDir::readBytes(path);
    // The clock is not pinned here, so the fraction is optional: a stamp that falls on a whole
    // second has none.
    const QRegularExpression line(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d(\\.\\d{6})? step\\r\\n$"));
    const QList<QByteArray> lines = flushed.split('\n');
    // The three pieces are the start marker, the step line and the empty rest after the last line
    // end.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(line.match(QString::fromUtf8(lines.at(1) + '\n')).hasMatch()) << lines.at(1).constData();

    ASSERT_TRUE(log.CloseLog());
    // After CloseLog the object appends again.
    ASSERT_TRUE(log.WriteLog(QStringLiteral("late")));
    ASSERT_TRUE(log.CloseLog());
    const QByteArray all = TempConfigDir::readBytes(path);
    EXPECT_TRUE(all.startsWith(flushed));
    EXPECT_TRUE(all.contains(" late\r\n"));
    EXPECT_TRUE(all.endsWith("--------------------END LOG--------------------\r\n"));
}

TEST(LogTest, FailuresReachTheCaller)
{
    QTemporaryDir dir;
    // No file was ever opened, so writing and closing both fail, and the reason can be read from
    // lastError().
    Log unset;
    EXPECT_FALSE(unset.WriteLog(QStringLiteral("x")));
    EXPECT_FALSE(unset.CloseLog());
    EXPECT_FALSE(unset.lastError().isEmpty());

    Log missing;
    // OpenLog does not create missing parent directories, and a write after the failed open fails
    // too.
    EXPECT_FALSE(missing.OpenLog(dir.filePath(QStringLiteral("no/such/dir/run.log"))));
    EXPECT_FALSE(missing.lastError().isEmpty());
    EXPECT_FALSE(missing.WriteLog(QStringLiteral("x")));

    Log directory;
    EXPECT_FALSE(directory.OpenLog(dir.path()));
}

TEST(LogTest, AFileOfSeveralNamesIsNeverAppendedTo)
{
    // A hard link made since the run checked the name: the other file,
    // outside the output directory or the configuration, stays as it is.
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("Pelgano.json"));
    const QString path = dir.filePath(QStringLiteral("run.log"));
    ASSERT_TRUE(TempConfigDir::writeBytes(outside, "{\"Language\": 1}"));
    // Both names now lead to the same file, so anything appended through run.log would show up in
    // Pelgano.json.
    ASSERT_EQ(::link(QFile::encodeName(outside).constData(), QFile::encodeName(path).constData()), 0);
    Log log;
    EXPECT_FALSE(log.OpenLog(path));
    EXPECT_TRUE(log.lastError().contains(QStringLiteral("hard link"))) << log.lastError().toStdString();
    EXPECT_FALSE(log.WriteLog(QStringLiteral("x")));
    EXPECT_EQ(TempConfigDir::readBytes(outside), QByteArray("{\"Language\": 1}"));
}

TEST(LogTest, ALogLeftMidLineGetsItsLinesOnALineOfTheirOwn)
{
    // Another run appending to the log was killed mid-line.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.log"));
    // The second line has no line end, as an interrupted write leaves it.
    ASSERT_TRUE(TempConfigDir::writeBytes(path, "2026-12-17 18:28:14.1 START RUN\n2026-12-17 18:28:14"));
    Log log;
    ASSERT_TRUE(log.OpenLog(path));
    ASSERT_TRUE(log.CloseLog());
    const QList<QByteArray> lines = TempConfigDir::readBytes(path).split('\n');
    // Two old lines, the start and end markers, and the empty rest make five. The broken line
    // keeps its text and only gains the missing line end.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.at(1), QByteArray("2026-12-17 18:28:14"));
    EXPECT_TRUE(lines.at(2).endsWith("--------------------START LOG--------------------")) << lines.at(2).constData();
    EXPECT_TRUE(lines.at(3).endsWith("--------------------END LOG--------------------")) << lines.at(3).constData();
    EXPECT_TRUE(lines.at(4).isEmpty());
}
