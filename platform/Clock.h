#pragma once

#include <QDate>
#include <QDateTime>

// The program's notion of "today" and "now". Tests pin it so that ages,
// expiry dates, delivery days and log stamps are reproducible.
class Clock
{
public:
    static QDate today();
    static QDateTime now();
    // Milliseconds since the epoch of "now": cheap, for stamps made often.
    static qint64 msecsSinceEpoch();
    // Microseconds since the epoch of "now": a clock read, for a stamp per line.
    static qint64 microsSinceEpoch();
    // The local date and time of a moment, as text in the format. The C
    // library's time-zone code is reached under one lock: the workers of a
    // run ask for it at once.
    static QString localText(qint64 msecsSinceEpoch, const QString &format);
    // Pins "now" (and so "today") until reset() is called.
    static void setNow(const QDateTime &fixed);
    static void reset();
};
