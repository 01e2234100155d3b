#include "config/Clock.h"
#include "config/Log.h"
#include "tests/support/FakePlatform.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

struct PinnedClock
{
    explicit PinnedClock(const QDateTime &moment) { Clock::setNow(moment); }
    ~PinnedClock() { Clock::reset(); }
};

} // namespace

// A run writes far more than one block of lines: every line arrives, in
// order, whether it was given as text or as UTF-8 bytes.
TEST(LogBufferTest, LinesBeyondOneBlockArriveInOrder)
{
    QTemporaryDir dir;
    ScopedFakePlatform fake; // Linux: LF line ends
    const PinnedClock clock(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 60)));
    const QString path = dir.filePath(QStringLiteral("run.log"));
    constexpr int lines = 20000;
    {
        Log log;
        ASSERT_TRUE(log.OpenLog(path));
        for (int i = 0; i < lines; ++i) {
            const QString text = QStringLiteral("C=DE I=2 NAME=Forename LINE=%1 Jörg").arg(i);
            ASSERT_TRUE(i % 2 == 0 ? log.WriteLog(text) : log.WriteLogUtf8(text.toUtf8()));
        }
        ASSERT_TRUE(log.CloseLog());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> written = file.readAll().split('\n');
    ASSERT_EQ(written.size(), lines + 3); // markers and the empty rest after the last line end
    for (int i = 0; i < lines; ++i) {
        const QByteArray expected =
            "2026-01-02 03:04:05.060000 C=DE I=2 NAME=Forename LINE=" + QByteArray::number(i) + " J\xC3\xB6rg";
        ASSERT_EQ(written.at(i + 1), expected) << i;
    }
}

// Lines wait in memory; a disk that takes none of them makes the flush and
// the close fail with a reason instead of passing for success.
TEST(LogBufferTest, AFullDiskIsReported)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    Log log;
    ASSERT_TRUE(log.OpenLog(QStringLiteral("/dev/full")));
    EXPECT_TRUE(log.WriteLogUtf8("line"));
    EXPECT_FALSE(log.flush());
    EXPECT_FALSE(log.lastError().isEmpty());
    EXPECT_FALSE(log.CloseLog());
}

// A part of a run reads the clock once, when it starts: all its lines carry
// that moment, in the run log's stamp form (no fraction at a whole second);
// a line given in two parts is joined, and a record's lines given at once
// come out as one by one.
TEST(LogBufferTest, APartsLinesCarryTheMomentItBegan)
{
    const struct
    {
        QTime start;
        const char *stamp;
    } cases[] = {
        {QTime(3, 4, 5, 0), "2026-01-02 03:04:05 "},
        {QTime(3, 4, 5, 7), "2026-01-02 03:04:05.007000 "},
    };
    for (const auto &c : cases) {
        const PinnedClock clock(QDateTime(QDate(2026, 1, 2), c.start));
        Log log;
        log.StartMemory(QByteArrayLiteral("\r\n"));
        ASSERT_TRUE(log.WriteLog(QStringLiteral("START NEW COUNTRY = DE")));
        Clock::setNow(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 9, 500)));
        ASSERT_TRUE(log.WriteLogUtf8("C=DE I=2 NAME=Forename LINE=", "17"));
        const QByteArrayView heads[] = {"C=DE I=3 NAME=Lastname LINE=", "C=DE I=10 NAME=Phone LINE="};
        ASSERT_TRUE(log.WriteLogLines(heads, 2, "18"));
        const QByteArray stamp(c.stamp);
        EXPECT_EQ(log.TakeMemory(),
                  stamp + "START NEW COUNTRY = DE\r\n" + stamp + "C=DE I=2 NAME=Forename LINE=17\r\n" + stamp
                      + "C=DE I=3 NAME=Lastname LINE=18\r\n" + stamp + "C=DE I=10 NAME=Phone LINE=18\r\n");
    }
}
