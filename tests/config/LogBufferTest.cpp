#include "config/Log.h"
#include "platform/Clock.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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

// A disk that takes none of the lines makes the flush and
// the close fail with a reason instead of passing for success.
TEST(LogBufferTest, AFullDiskIsReported)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    Log log;
    ASSERT_TRUE(log.OpenLog(QStringLiteral("/dev/full")));
    // The lines go to the file at once: the failure may show here already.
    log.WriteLogUtf8("line");
    EXPECT_FALSE(log.flush());
    EXPECT_FALSE(log.lastError().isEmpty());
    EXPECT_FALSE(log.CloseLog());
}

// Every call reads the clock: its lines carry the moment they were made, in
// the run log's stamp form (no fraction at a whole second); a line given in
// two parts is joined, and a record's lines given at once share one moment.
TEST(LogBufferTest, EachLineCarriesTheMomentItWasMade)
{
    const QDate day(2026, 1, 2);
    const PinnedClock clock(QDateTime(day, QTime(3, 4, 5, 0)));
    Log log;
    log.StartMemory(QByteArrayLiteral("\r\n"));
    ASSERT_TRUE(log.WriteLog(QStringLiteral("START NEW COUNTRY = DE")));
    Clock::setNow(QDateTime(day, QTime(3, 4, 5, 7)));
    ASSERT_TRUE(log.WriteLogUtf8("C=DE I=2 NAME=Forename LINE=", "17"));
    Clock::setNow(QDateTime(day, QTime(3, 4, 9, 500)));
    const QByteArrayView heads[] = {"C=DE I=3 NAME=Lastname LINE=", "C=DE I=10 NAME=Phone LINE="};
    ASSERT_TRUE(log.WriteLogLines(heads, 2, "18"));
    EXPECT_EQ(log.TakeMemory(),
              QByteArray("2026-01-02 03:04:05 START NEW COUNTRY = DE\r\n"
                         "2026-01-02 03:04:05.007000 C=DE I=2 NAME=Forename LINE=17\r\n"
                         "2026-01-02 03:04:09.500000 C=DE I=3 NAME=Lastname LINE=18\r\n"
                         "2026-01-02 03:04:09.500000 C=DE I=10 NAME=Phone LINE=18\r\n"));
}

// On the system's clock the stamps have six digits of microseconds, which
// are not all whole milliseconds, and never go back within a part.
TEST(LogBufferTest, StampsOfTheSystemClockHaveMicroseconds)
{
    Log log;
    log.StartMemory(QByteArrayLiteral("\n"));
    for (int i = 0; i < 2000; ++i)
        ASSERT_TRUE(log.WriteLogUtf8("line"));
    const QList<QByteArray> lines = log.TakeMemory().split('\n');
    ASSERT_EQ(lines.size(), 2001);
    const QRegularExpression form(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d(\\.\\d{6})? line$"));
    bool finerThanMilliseconds = false;
    QByteArray previous;
    for (int i = 0; i < 2000; ++i) {
        const QByteArray &line = lines.at(i);
        ASSERT_TRUE(form.match(QString::fromLatin1(line)).hasMatch()) << line.constData();
        // Without a fraction the stamp is 19 characters; pad it for the order.
        QByteArray stamp = line.left(line.indexOf(" line"));
        if (stamp.size() == 19)
            stamp += ".000000";
        ASSERT_GE(stamp, previous) << i;
        previous = stamp;
        finerThanMilliseconds = finerThanMilliseconds || !stamp.endsWith("000");
    }
    EXPECT_TRUE(finerThanMilliseconds);
}

// A disk that fills part of the way through a block: the log keeps whole
// lines only, and once there is room again the lines that say why the run
// stopped still reach it.
TEST(LogBufferTest, AFailedWriteLeavesWholeLinesAndLaterLinesStillGo)
{
    QTemporaryDir dir;
    ScopedFakePlatform fake; // Linux: LF line ends
    const QString path = dir.filePath(QStringLiteral("run.log"));
    constexpr rlim_t limit = 10000;
    Log log;
    ASSERT_TRUE(log.OpenLog(path));
    {
        const FileSizeLimit sizeLimit(limit);
        ASSERT_TRUE(sizeLimit.ok());
        QByteArray block;
        for (int i = 0; i < 2000; ++i)
            block += "2026-01-01 00:00:00 C=DE I=2 NAME=Forename LINE=" + QByteArray::number(i) + '\n';
        log.WriteBlock(block);
        EXPECT_FALSE(log.flush());
    }
    EXPECT_TRUE(log.failed());
    QByteArray cut;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        cut = file.readAll();
    }
    EXPECT_LE(cut.size(), qsizetype(limit));
    ASSERT_TRUE(cut.endsWith('\n'));
    for (const QByteArray &line : cut.chopped(1).split('\n'))
        EXPECT_TRUE(line.contains("START LOG") || line.contains(" LINE=")) << line.constData();

    log.WriteLog(QStringLiteral("RUN STOPPED: the disk is full"));
    log.CloseLog();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray all = file.readAll();
    EXPECT_TRUE(all.startsWith(cut));
    const QList<QByteArray> after = all.mid(cut.size()).split('\n');
    ASSERT_EQ(after.size(), 3);
    EXPECT_TRUE(after.at(0).endsWith(" RUN STOPPED: the disk is full"));
    EXPECT_TRUE(after.at(1).endsWith("END LOG--------------------"));
}
