#include "config/LogPart.h"
#include "config/Log.h"
#include "platform/Clock.h"
#include "tests/support/Differences.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempConfigDir.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>

namespace {

struct PinnedClock
{
    explicit PinnedClock(const QDateTime &moment) { Clock::setNow(moment); }
    ~PinnedClock() { Clock::reset(); }
};

// A part's calls, on LINES (a part, or a log in memory as the oracle), with
// the clock moving between them; the heads DE and AT are rewritten in place
// between the countries, as a run's record maker reuses its heads.
template <class Lines>
void partCalls(Lines &lines, int records, int firstRecord, QByteArray &de, QByteArray &at)
{
    const QDate day(2026, 1, 2);
    const QByteArrayView heads[] = {de, at};
    de = "C=DE I=2 NAME=Forename LINE=";
    at = "C=DE I=3 NAME=Lastname LINE=";
    lines.WriteLog(QStringLiteral("START NEW COUNTRY = DE"));
    for (int r = firstRecord; r < firstRecord + records; ++r) {
        // Now and then a whole second, whose stamp has no fraction.
        Clock::setNow(QDateTime(day, QTime(3, 4, r / 1000 % 60, r % 1000)));
        if (r == firstRecord + records / 2) {
            // The same bytes' length and place, other heads.
            std::memcpy(de.data(), "C=AT", 4);
            std::memcpy(at.data(), "C=AT", 4);
            lines.WriteLog(QStringLiteral("START NEW COUNTRY = AT"));
        }
        const QByteArray number = QByteArray::number(r);
        lines.WriteLogLines(heads, 2, number);
    }
}

} // namespace

// A part's lines reach the file as its calls would have written them to the
// log, moments and all, in order with the lines written before and after
// it, a small part and one of many blocks alike; heads rewritten in place
// make lines of their own.
TEST(LogPartTest, APartWritesTheLinesItsCallsWouldHave)
{
    QTemporaryDir dir;
    ScopedFakePlatform fake; // Linux: LF line ends
    const PinnedClock clock(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 60)));
    struct Case
    {
        int records;
        const char *what;
    };
    for (const Case c : {Case{3, "a few records"}, Case{40000, "blocks beyond the queue's bound"}}) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("run-%1.log").arg(c.records));
        QByteArray de(28, ' ');
        QByteArray at(28, ' ');
        Clock::setNow(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 60)));
        Log expected;
        expected.StartMemory(QByteArrayLiteral("\n"));
        expected.WriteLog(QStringLiteral("before"));
        partCalls(expected, c.records, 1, de, at);
        partCalls(expected, c.records, 1 + c.records, de, at);
        expected.WriteLog(QStringLiteral("after"));
        {
            Log log;
            ASSERT_TRUE(log.NewLog(path));
            Clock::setNow(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 60)));
            ASSERT_TRUE(log.WriteLog(QStringLiteral("before")));
            LogPart first;
            LogPart second;
            partCalls(first, c.records, 1, de, at);
            partCalls(second, c.records, 1 + c.records, de, at);
            EXPECT_GT(first.bytes(), 0);
            ASSERT_TRUE(log.WritePart(std::move(first)));
            ASSERT_TRUE(log.WritePart(std::move(second)));
            ASSERT_TRUE(log.WriteLog(QStringLiteral("after")));
            ASSERT_TRUE(log.CloseLog());
            EXPECT_FALSE(log.failed());
        }
        // Between the markers, what the log in memory made of the same calls.
        const QByteArray written = TempConfigDir::readBytes(path);
        const qsizetype firstEnd = written.indexOf('\n') + 1;
        const qsizetype lastStart = written.lastIndexOf('\n', written.size() - 2) + 1;
        EXPECT_TRUE(written.left(firstEnd).contains("START NEW LOG"));
        EXPECT_TRUE(written.mid(lastStart).contains("END LOG"));
        const QByteArray lines = written.mid(firstEnd, lastStart - firstEnd);
        const QByteArray oracle = expected.TakeMemory();
        EXPECT_EQ(lines.count('\n'), oracle.count('\n'));
        EXPECT_TRUE(lines == oracle) << Differences::firstDifferingLine(oracle, lines);
    }
}

// A part is far smaller than its lines: a record holds its moment and tail.
TEST(LogPartTest, ARecordHoldsFarFewerBytesThanItsLines)
{
    QByteArray de(28, ' ');
    QByteArray at(28, ' ');
    const PinnedClock clock(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 60)));
    LogPart part;
    Log lines;
    lines.StartMemory(QByteArrayLiteral("\n"));
    partCalls(part, 2000, 1, de, at);
    partCalls(lines, 2000, 1, de, at);
    EXPECT_LT(part.bytes() * 3, lines.TakeMemory().size());
}

// A disk that takes none of a part's lines fails a later call, the flush
// and the close, with a reason, instead of passing for success.
TEST(LogPartTest, AFullDiskFailsThePartsLog)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    QByteArray de(28, ' ');
    QByteArray at(28, ' ');
    Log log;
    ASSERT_TRUE(log.OpenLog(QStringLiteral("/dev/full")));
    LogPart part;
    partCalls(part, 20000, 1, de, at);
    log.WritePart(std::move(part));
    EXPECT_FALSE(log.flush());
    EXPECT_FALSE(log.lastError().isEmpty());
    EXPECT_FALSE(log.CloseLog());
    EXPECT_TRUE(log.failed());
}
