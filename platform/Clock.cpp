#include "platform/Clock.h"

#include <chrono>
#include <mutex>

namespace {
QDateTime &pinned()
{
    static QDateTime value;
    return value;
}

// Asking the system for the local date costs microseconds (time zone rules);
// generators ask for it once per value, so the answer is kept for a second.
struct CachedDate
{
    QDate date;
    std::chrono::steady_clock::time_point taken;
};

std::mutex &zoneLock()
{
    static std::mutex lock;
    return lock;
}

// One per thread: the workers of a run ask for it concurrently.
CachedDate &cached()
{
    thread_local CachedDate value;
    return value;
}
} // namespace

QDate Clock::today()
{
    const QDateTime &fixed = pinned();
    if (fixed.isValid())
        return fixed.date();
    CachedDate &c = cached();
    const auto now = std::chrono::steady_clock::now();
    if (!c.date.isValid() || now - c.taken > std::chrono::seconds(1)) {
        const std::lock_guard<std::mutex> lock(zoneLock());
        c.date = QDate::currentDate();
        c.taken = now;
    }
    return c.date;
}

QDateTime Clock::now()
{
    const QDateTime &fixed = pinned();
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

qint64 Clock::msecsSinceEpoch()
{
    const QDateTime &fixed = pinned();
    return fixed.isValid() ? fixed.toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}

qint64 Clock::microsSinceEpoch()
{
    const QDateTime &fixed = pinned();
    if (fixed.isValid())
        return fixed.toMSecsSinceEpoch() * 1000;
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

QString Clock::localText(qint64 msecsSinceEpoch, const QString &format)
{
    const std::lock_guard<std::mutex> lock(zoneLock());
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).toString(format);
}

void Clock::setNow(const QDateTime &fixed) { pinned() = fixed; }

void Clock::reset()
{
    pinned() = QDateTime();
    cached().date = QDate();
}
