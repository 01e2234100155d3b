/*
 * Gives the current date and time, or one fixed moment for the whole program once a valid one is
 * set, until reset.
 */
#include "Clock.h"

namespace {
QDateTime &pinned()
{
    static QDateTime value;
    return value;
}
} // namespace

QDate Clock::today()
{
    return now().date();
}

QDateTime Clock::now()
{
    const QDateTime &fixed = pinned();
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

void Clock::setNow(const QDateTime &fixed)
{
    pinned() = fixed;
}

void Clock::reset()
{
    pinned() = QDateTime();
}
