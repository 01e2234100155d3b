#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

// One public holiday of a country's calendar: how its date follows from the
// year, how many days it lasts, which years it is kept and the day the law
// gives off when it falls on a weekend. The rows of every country are one
// table (ofCountry); the calendar of a year is built from them by HolidayClass.
class HolidayRule
{
public:
    // Weekdays count from Monday 0 to Sunday 6.
    enum Weekday { Mon, Tue, Wed, Thu, Fri, Sat, Sun };

    enum Kind {
        Fixed,             // month and day of the Gregorian calendar
        Easter,            // offset days from Easter Sunday (Gregorian rule)
        OrthodoxEaster,    // offset days from Easter Sunday of the Julian calendar
        Julian,            // month and day of the Julian calendar
        NthWeekday,        // the n-th (or, n = -1, the last) weekday of a month
        WeekdayOnOrAfter,  // the first weekday on or after a month and day
        WeekdayOnOrBefore, // the last weekday on or before a month and day
        Hijri,             // month and day of the arithmetic Islamic calendar
        HebrewNewYear,     // offset days from the Hebrew new year of the autumn
    };

    // The day off a holiday on a weekend brings. "Free" is the first
    // weekday after it that is no holiday already (two holidays on one
    // weekend give Monday and Tuesday).
    enum Substitute {
        NoSubstitute,
        WeekendNextMonday,
        SundayNextMonday,
        WeekendNextFree,
        SundayNextFree,
        SaturdayFridaySundayMonday,
        // The date itself moves: kept on a Monday or Friday, otherwise the
        // next Monday.
        MondayOrFridayElseNextMonday,
    };

    struct Occurrence
    {
        QDate first;
        int days;
        Substitute substitute;
    };

    static constexpr HolidayRule fixed(const char *label, int month, int day)
    {
        return HolidayRule(label, Fixed, month, day, 0);
    }
    static constexpr HolidayRule easter(const char *label, int offset)
    {
        return HolidayRule(label, Easter, 0, 0, offset);
    }
    static constexpr HolidayRule orthodox(const char *label, int offset)
    {
        return HolidayRule(label, OrthodoxEaster, 0, 0, offset);
    }
    static constexpr HolidayRule julian(const char *label, int month, int day)
    {
        return HolidayRule(label, Julian, month, day, 0);
    }
    // which: 1 to 4, or -1 for the last one of the month.
    static constexpr HolidayRule nth(const char *label, int which, Weekday weekday, int month)
    {
        return HolidayRule(label, NthWeekday, month, which, weekday);
    }
    static constexpr HolidayRule onOrAfter(const char *label, Weekday weekday, int month, int day)
    {
        return HolidayRule(label, WeekdayOnOrAfter, month, day, weekday);
    }
    static constexpr HolidayRule onOrBefore(const char *label, Weekday weekday, int month, int day)
    {
        return HolidayRule(label, WeekdayOnOrBefore, month, day, weekday);
    }
    static constexpr HolidayRule hijri(const char *label, int month, int day, int days = 1)
    {
        return HolidayRule(label, Hijri, month, day, 0, days);
    }

    // Passover (15 Nisan) is 163 days before the new year, Yom Kippur 9 after.
    static constexpr HolidayRule hebrew(const char *label, int offset, int days = 1)
    {
        return HolidayRule(label, HebrewNewYear, 0, 0, offset, days);
    }

    constexpr HolidayRule substitute(Substitute s) const
    {
        HolidayRule r = *this;
        r.m_substitute = s;
        return r;
    }
    // Kept from `since` to `until`, both included; with `every`, only in the
    // years since + k * every.
    constexpr HolidayRule years(int since, int until = 9999, int every = 1) const
    {
        HolidayRule r = *this;
        r.m_since = since;
        r.m_until = until;
        r.m_every = every;
        return r;
    }

    const char *label() const { return m_label; }
    // The holidays of this rule that begin in the Gregorian year.
    QVector<Occurrence> occurrences(int year) const;

    // The rules of a country code; codes without a calendar of their own
    // have New Year's Day and Christmas Day.
    static const QVector<HolidayRule> &ofCountry(const QString &country);
    // The codes with a calendar of their own.
    static QStringList countries();

    static QDate orthodoxEaster(int year);
    // 1 Tishrei of the Hebrew year that begins in the Gregorian year.
    static QDate hebrewNewYear(int year);
    // The Gregorian date of a day of the Julian calendar.
    static QDate fromJulianCalendar(int year, int month, int day);

private:
    constexpr HolidayRule(const char *label, Kind kind, int month, int day, int extra, int days = 1)
        : m_label(label),
          m_kind(kind),
          m_month(month),
          m_day(day),
          m_extra(extra),
          m_days(days)
    {
    }
    bool keptIn(int year) const;
    QVector<QDate> firstDays(int year) const;

    const char *m_label;
    Kind m_kind;
    int m_month;
    int m_day;   // the day, or for NthWeekday which one
    int m_extra; // the Easter offset or the weekday
    int m_days;
    Substitute m_substitute = NoSubstitute;
    int m_since = 0;
    int m_until = 9999;
    int m_every = 1;
};
