/*
 * Works out public holidays per country and year, and from them working days and a formatted
 * delivery date. A country code selects a row of fixed dates and Easter or weekday rules, which
 * SetDaysOff turns into one year's list. IsWorkingDay reads that list from the members and has it
 * rebuilt when the year or country changes. Get_DeliveryDay steps forward from today through
 * IsWorkingDay, so it can replace the list held before, and keeps its last text.
 */
#include "engine/HolidayClass.h"

#include "config/Clock.h"

#include <QHash>

namespace {

// Qt numbers weekdays from Monday 1 to Sunday 7.
int weekday(const QDate &date) { return date.dayOfWeek() - 1; }

bool isWeekend(const QDate &date) { return date.dayOfWeek() >= 6; }

// Each value needs a case in movableDate; one without a case would put an invalid QDate in the
// holiday list.
enum Movable {
    GoodFriday,
    EasterMonday,
    AscensionDay,
    WhitMonday,
    Assumption60,
    Repentance,
    ThirdSundaySep,
    FirstMondayMay,
    LastMondayMay,
    ThirdMondayJan,
    ThirdMondayFeb,
    FirstMondaySep,
    SecondMondayOct,
    FourthThursdayNov,
};

struct Row
{
    QVector<QPair<int, int>> fixed; // (month, day)
    QVector<Movable> movable;
};

// Built on the first call and shared afterwards, so the references handed out by rowFor stay
// valid. Keys match exactly: de does not find DE.
const QHash<QString, Row> &holidayRows()
{
    // clang-format off
    static const QHash<QString, Row> rows{
        {QStringLiteral("DE"), {{{1, 1}, {1, 6}, {5, 1}, {10, 3}, {10, 31}, {11, 1}, {12, 25}, {12, 26}},
                                {GoodFriday, EasterMonday, AscensionDay, WhitMonday, Assumption60, Repentance}}},
        {QStringLiteral("CH"), {{{1, 1}, {1, 2}, {1, 6}, {3, 19}, {5, 1}, {8, 1}, {10, 31}, {11, 1}, {12, 8}, {12, 25}, {12, 26}},
                                {GoodFriday, EasterMonday, AscensionDay, WhitMonday, Assumption60, ThirdSundaySep}}},
        {QStringLiteral("AT"), {{{1, 1}, {1, 6}, {5, 1}, {8, 15}, {10, 26}, {11, 1}, {12, 8}, {12, 25}, {12, 26}},
                                {EasterMonday, AscensionDay, WhitMonday, Assumption60}}},
        {QStringLiteral("FR"), {{{1, 1}, {5, 1}, {5, 8}, {7, 14}, {11, 1}, {11, 11}, {12, 25}, {12, 26}},
                                {GoodFriday, EasterMonday, AscensionDay, WhitMonday, Assumption60}}},
        {QStringLiteral("UK"), {{{1, 1}, {12, 25}, {12, 26}},
                                {GoodFriday, EasterMonday, FirstMondayMay, LastMondayMay}}},
        {QStringLiteral("US"), {{{1, 1}, {7, 4}, {11, 11}, {12, 25}},
                                {ThirdMondayJan, ThirdMondayFeb, LastMondayMay, FirstMondaySep, SecondMondayOct, FourthThursdayNov}}},
        {QStringLiteral("BE"), {{{1, 1}, {5, 1}, {7, 21}, {11, 1}, {11, 11}, {12, 25}, {12, 26}},
                                {EasterMonday, AscensionDay, WhitMonday, Assumption60}}},
        {QStringLiteral("NL"), {{{1, 1}, {4, 27}, {5, 1}, {12, 25}, {12, 26}},
                                {GoodFriday, EasterMonday, AscensionDay, WhitMonday}}},
        {QStringLiteral("CZ"), {{{1, 1}, {5, 1}, {5, 8}, {7, 5}, {7, 6}, {9, 28}, {10, 28}, {11, 17}, {12, 24}, {12, 25}, {12, 26}},
                                {GoodFriday, EasterMonday}}},
        {QStringLiteral("SK"), {{{1, 1}, {1, 6}, {5, 1}, {5, 8}, {7, 5}, {8, 29}, {9, 1}, {9, 15}, {10, 28}, {11, 1}, {11, 17}, {12, 25}, {12, 26}},
                                {GoodFriday, EasterMonday}}},
        {QStringLiteral("HU"), {{{1, 1}, {3, 15}, {5, 1}, {8, 20}, {10, 23}, {11, 1}, {12, 25}, {12, 26}},
                                {GoodFriday, EasterMonday}}},
        {QStringLiteral("SI"), {{{1, 1}, {1, 2}, {2, 8}, {4, 27}, {5, 1}, {5, 2}, {6, 25}, {10, 31}, {11, 1}, {12, 25}, {12, 26}},
                                {GoodFriday, EasterMonday}}},
        {QStringLiteral("HR"), {{{1, 1}, {1, 6}, {5, 1}, {6, 22}, {6, 25}, {8, 5}, {8, 15}, {10, 8}, {11, 1}, {12, 25}, {12, 26}},
                                {EasterMonday, Assumption60}}},
        {QStringLiteral("PL"), {{{1, 1}, {1, 6}, {5, 1}, {5, 3}, {8, 15}, {11, 1}, {11, 11}, {12, 25}, {12, 26}},
                                {EasterMonday, AscensionDay, WhitMonday, Assumption60}}},
    };
    // clang-format on
    return rows;
}

const Row &rowFor(const QString &country)
{
    // A country without a row gets these two dates and no movable ones. It is static because the
    // function returns a reference to it.
    static const Row other{{{1, 1}, {12, 25}}, {}};
    const auto it = holidayRows().constFind(country);
    return it == holidayRows().constEnd() ? other : *it;
}

QDate movableDate(Movable rule, int year)
{
    switch (rule) {
    case GoodFriday: return HolidayClass::Easter(year).addDays(-2);
    case EasterMonday: return HolidayClass::Easter(year).addDays(1);
    case AscensionDay: return HolidayClass::Ascension(year);
    case WhitMonday: return HolidayClass::Pentecost(year);
    case Assumption60: return HolidayClass::AssumptionDay(year);
    case Repentance: return HolidayClass::BussTag(year);
    case ThirdSundaySep: return HolidayClass::someSundayOfMonth(year, 9, 3);
    case FirstMondayMay: return HolidayClass::someMondayOfMonth(year, 5, 1);
    case LastMondayMay: return HolidayClass::lastMondayOfMonth(year, 5);
    case ThirdMondayJan: return HolidayClass::someMondayOfMonth(year, 1, 3);
    case ThirdMondayFeb: return HolidayClass::someMondayOfMonth(year, 2, 3);
    case FirstMondaySep: return HolidayClass::someMondayOfMonth(year, 9, 1);
    case SecondMondayOct: return HolidayClass::someMondayOfMonth(year, 10, 2);
    case FourthThursdayNov: return HolidayClass::someThursdayOfMonth(year, 11, 4);
    }
    return QDate();
}

// The first date on or after start with the weekday (Monday 0).
QDate nextWeekday(const QDate &start, int target) { return start.addDays((target - weekday(start) + 7) % 7); }

const int kLastYear = 9999;

} // namespace

// Gauss's Easter formula for the Gregorian calendar. For 2024, n is 5 and m is 24; with a 0, b 1
// and c 10, d becomes 4 and e becomes 5, so f is 31, March 31.
QDate HolidayClass::Easter(int year)
{
    const int k = year / 100;
    const int p = k / 3;
    const int q = k / 4;
    // A C++ remainder can be negative; adding the modulus keeps n in 0 to 6 and m in 0 to 29.
    const int n = ((4 + k - q) % 7 + 7) % 7;
    const int m = ((15 + k - p - q) % 30 + 30) % 30;
    const int a = year % 4;
    const int b = year % 7;
    const int c = year % 19;
    const int d = (19 * c + m) % 30;
    const int e = (2 * a + 4 * b + 6 * d + n) % 7;
    int f = 22 + d + e;
    // Both exceptions move the date one week earlier: 57 (April 26) becomes 50 (April 19), and 56
    // (April 25) becomes 49 (April 18) if the test on m holds.
    if (d == 29 && e == 6)
        f = 50;
    else if (d == 28 && e == 6 && (11 * m + 11) % 30 < 19)
        f = 49;
    return f > 31 ? QDate(year, 4, f - 31) : QDate(year, 3, f);
}

QDate HolidayClass::Pentecost(int year) { return Easter(year).addDays(50); }
QDate HolidayClass::Ascension(int year) { return Easter(year).addDays(39); }
QDate HolidayClass::AssumptionDay(int year) { return Easter(year).addDays(60); }
// The Wednesday on or before November 22, so between the 16th and the 22nd. In 2024 the 22nd is a
// Friday, giving November 20.
QDate HolidayClass::BussTag(int year) { return GetLastWeekday(QDate(year, 11, 22), 2); }

QDate HolidayClass::GetLastWeekday(const QDate &start, int targetDayOfWeek)
{
    const int current = weekday(start);
    if (current == targetDayOfWeek)
        return start;
    // A target later in the week lies in the previous week, hence the 7: from Monday back to
    // Wednesday is 0 - 2 + 7 = 5 days.
    const int back = current > targetDayOfWeek ? current - targetDayOfWeek : current - targetDayOfWeek + 7;
    return start.addDays(-back);
}

QDate HolidayClass::lastMondayOfMonth(int year, int month)
{
    // Going back from the first of the next month gives the last day whatever the month's length.
    // May 31, 2024 is a Friday, so the result is May 27.
    const QDate last = QDate(year, month, 1).addMonths(1).addDays(-1);
    return GetLastWeekday(last, 0);
}

QDate HolidayClass::someSundayOfMonth(int year, int month, int which)
{
    return nextWeekday(QDate(year, month, 1 + 7 * (which - 1)), 6);
}

QDate HolidayClass::someMondayOfMonth(int year, int month, int which)
{
    return nextWeekday(QDate(year, month, 1 + 7 * (which - 1)), 0);
}

QDate HolidayClass::someThursdayOfMonth(int year, int month, int which)
{
    // For the fourth Thursday of November 2024 the search starts on Friday the 22nd and adds (3 -
    // 4 + 7) % 7 = 6 days, giving the 28th.
    return nextWeekday(QDate(year, month, 1 + 7 * (which - 1)), 3);
}

QVector<QDate> HolidayClass::SetDaysOff(const QDate &myDate, const QString &countryname)
{
    const int year = myDate.year();
    const Row &row = rowFor(countryname);
    QVector<QDate> days;
    days.reserve(row.fixed.size() + row.movable.size());
    // Duplicates are kept, as in 2008 when Ascension Day fell on May 1; the membership test in
    // IsWorkingDay is unaffected.
    for (const auto &md : row.fixed)
        days << QDate(year, md.first, md.second);
    for (const Movable rule : row.movable)
        days << movableDate(rule, year);
    myholidays = days;
    SetDaysOffDone = true;
    SetDaysOffYear = year;
    m_holidayCountry = countryname;
    return days;
}

bool HolidayClass::IsWorkingDay(const QDate &myDate, const QString &countryname)
{
    // Weekends are answered before the list is consulted, so they do not trigger a rebuild.
    if (isWeekend(myDate))
        return false;
    // The country check keeps one country's list from serving another even
    // when a caller forgets to clear the year.
    if (!SetDaysOffDone || SetDaysOffYear != myDate.year() || m_holidayCountry != countryname)
        SetDaysOff(myDate, countryname);
    return !myholidays.contains(myDate);
}

void HolidayClass::ClearYear()
{
    // No valid QDate has year 0, so the next weekday asked about rebuilds the list. The -1 below
    // makes the stored delivery text miss for any count of zero or more.
    SetDaysOffYear = 0;
    m_deliveryDays = -1;
}

QString HolidayClass::formatDate(const QDate &date, const QString &countryname)
{
    if (countryname == QLatin1String("DE") || countryname == QLatin1String("CZ"))
        return date.toString(QStringLiteral("dd.MM.yyyy"));
    if (countryname == QLatin1String("US"))
        return date.toString(QStringLiteral("MM/dd/yyyy"));
    if (countryname == QLatin1String("WORLD"))
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// Counts working days after today. For DE and 2 days from Thursday, March 28, 2024, Good Friday,
// the weekend and Easter Monday are passed over, April 2 counts as one and the text is 03.04.2024.
// A count of zero or less gives today, even on a day off.
QString HolidayClass::Get_DeliveryDay(const QString &countryname, qint64 deliveryDays)
{
    const QDate today = Clock::today();
    // Today is part of the key, so a text stored before midnight is not returned after it.
    if (deliveryDays == m_deliveryDays && today == m_deliveryToday && countryname == m_deliveryCountry)
        return m_deliveryText;

    QDate date = today;
    qint64 count = 0;
    if (deliveryDays > 0) {
        // While more than a year of working days remains, the rest of a year
        // is skipped by its count of working days, so a huge number costs one
        // pass per year; the calendar ends with the last working day of 9999.
        const QDate end(kLastYear, 12, 31);
        QDate lastWorkingDay = today;
        int checkedYear = 0;
        while (count < deliveryDays) {
            // With more than 366 days left to count, the target cannot lie in this year. After a
            // skip, date is December 31 of the same year; without checkedYear the next pass would
            // skip again, add 0 and never leave that day. The year 9999 is walked day by day,
            // which keeps lastWorkingDay current for the cut-off.
            if (deliveryDays - count > 366 && date.year() != checkedYear && date.year() < kLastYear) {
                checkedYear = date.year();
                const QDate yearEnd(date.year(), 12, 31);
                qint64 rest = 0;
                for (QDate d = date.addDays(1); d <= yearEnd; d = d.addDays(1))
                    rest += IsWorkingDay(d, countryname) ? 1 : 0;
                if (count + rest < deliveryDays) {
                    count += rest;
                    date = yearEnd;
                    continue;
                }
            }
            if (date >= end) {
                date = lastWorkingDay;
                break;
            }
            date = date.addDays(1);
            if (IsWorkingDay(date, countryname)) {
                ++count;
                lastWorkingDay = date;
            }
        }
    }

    m_deliveryToday = today;
    m_deliveryCountry = countryname;
    m_deliveryDays = deliveryDays;
    m_deliveryText = formatDate(date, countryname);
    return m_deliveryText;
}
