/*
 * Turns the holiday rules of a country into a sorted list of days off and counts working days with
 * it. daysOff expands the rules for three years, enters first the holidays and then their
 * substitutes in one set, and cuts the result to the year asked for. SetDaysOff keeps that list in
 * the object, IsWorkingDay reloads it when year or country changes, and Get_DeliveryDay walks the
 * calendar through IsWorkingDay. Because these queries change members, calls on one object must
 * not overlap between threads. Easter and GetLastWeekday hold no state and also serve HolidayRule.
 */
#include "engine/values/HolidayClass.h"

#include "engine/values/HolidayRule.h"
#include "platform/Clock.h"

#include <algorithm>
#include <set>

namespace {

// Qt numbers weekdays from Monday 1 to Sunday 7.
int weekday(const QDate &date) { return date.dayOfWeek() - 1; }

bool isWeekend(const QDate &date) { return date.dayOfWeek() >= 6; }

// The day off a holiday on `day` brings under the rule, or an invalid date.
QDate substituteDay(const QDate &day, HolidayRule::Substitute rule, const std::set<QDate> &taken)
{
    const int w = weekday(day);
    const bool saturday = w == HolidayRule::Sat;
    const bool sunday = w == HolidayRule::Sun;
    switch (rule) {
    case HolidayRule::NoSubstitute:
    case HolidayRule::MondayOrFridayElseNextMonday: return QDate();
    // With Monday as 0, 7 - w leads to the following Monday: Saturday (5) adds two days, Sunday
    // (6) adds one.
    case HolidayRule::WeekendNextMonday: return saturday || sunday ? day.addDays(7 - w) : QDate();
    case HolidayRule::SundayNextMonday: return sunday ? day.addDays(1) : QDate();
    case HolidayRule::SaturdayFridaySundayMonday: return saturday ? day.addDays(-1) : sunday ? day.addDays(1) : QDate();
    case HolidayRule::WeekendNextFree:
    case HolidayRule::SundayNextFree: {
        if (!sunday && !(saturday && rule == HolidayRule::WeekendNextFree))
            return QDate();
        // Christmas 2021 under WeekendNextFree: Saturday the 25th passes over Sunday and settles
        // on Monday the 27th; Boxing Day on Sunday the 26th then finds Monday taken and gets
        // Tuesday the 28th. This needs the caller to enter each result in taken before asking for
        // the next.
        QDate free = day.addDays(1);
        while (isWeekend(free) || taken.count(free))
            free = free.addDays(1);
        return free;
    }
    }
    return QDate();
}

// The first date on or after start with the weekday (Monday 0).
QDate nextWeekday(const QDate &start, int target) { return start.addDays((target - weekday(start) + 7) % 7); }

const int kLastYear = 9999;

} // namespace

QDate HolidayClass::Easter(int year)
{
    // k, p and q carry the century corrections of the Gregorian calendar. For 2024, n is 5 and m
    // is 24, so d is 4, e is 5 and f is 31: 31 March. f counts on from 1 March, so the 51 of 2025
    // means 20 April.
    const int k = year / 100;
    const int p = k / 3;
    const int q = k / 4;
    const int n = ((4 + k - q) % 7 + 7) % 7;
    const int m = ((15 + k - p - q) % 30 + 30) % 30;
    const int a = year % 4;
    const int b = year % 7;
    const int c = year % 19;
    const int d = (19 * c + m) % 30;
    const int e = (2 * a + 4 * b + 6 * d + n) % 7;
    int f = 22 + d + e;
    // Two exceptions pull the date back by a week: 1981 has d 29 and e 6 and gives 19 April
    // instead of the 26th, 1954 has d 28 and e 6 and gives 18 April instead of the 25th.
    if (d == 29 && e == 6)
        f = 50;
    else if (d == 28 && e == 6 && (11 * m + 11) % 30 < 19)
        f = 49;
    return f > 31 ? QDate(year, 4, f - 31) : QDate(year, 3, f);
}

// Easter is a Sunday, so day 50 is a Monday and days 39 and 60 are Thursdays. For 2024 these three
// functions give 20 May, 9 May and 30 May.
QDate HolidayClass::Pentecost(int year) { return Easter(year).addDays(50); }
QDate HolidayClass::Ascension(int year) { return Easter(year).addDays(39); }
QDate HolidayClass::AssumptionDay(int year) { return Easter(year).addDays(60); }
QDate HolidayClass::BussTag(int year) { return GetLastWeekday(QDate(year, 11, 22), 2); }

QDate HolidayClass::GetLastWeekday(const QDate &start, int targetDayOfWeek)
{
    const int current = weekday(start);
    if (current == targetDayOfWeek)
        return start;
    const int back = current > targetDayOfWeek ? current - targetDayOfWeek : current - targetDayOfWeek + 7;
    return start.addDays(-back);
}

QDate HolidayClass::lastMondayOfMonth(int year, int month)
{
    const QDate last = QDate(year, month, 1).addMonths(1).addDays(-1);
    return GetLastWeekday(last, 0);
}

QDate HolidayClass::someSundayOfMonth(int year, int month, int which)
{
    // The nth Sunday lies in days 7n - 6 to 7n, so the search starts on day 1, 8, 15 or 22 for
    // which 1 to 4 and stays within the month.
    return nextWeekday(QDate(year, month, 1 + 7 * (which - 1)), 6);
}

QDate HolidayClass::someMondayOfMonth(int year, int month, int which)
{
    return nextWeekday(QDate(year, month, 1 + 7 * (which - 1)), 0);
}

QDate HolidayClass::someThursdayOfMonth(int year, int month, int which)
{
    return nextWeekday(QDate(year, month, 1 + 7 * (which - 1)), 3);
}

QVector<QDate> HolidayClass::daysOff(int year, const QString &countryname, QMap<QDate, QString> *names)
{
    // Holidays of the years beside can bring a substitute day into this
    // one (New Year's Day on a Saturday gives a Friday in December).
    struct Named
    {
        HolidayRule::Occurrence occurrence;
        const char *label;
    };
    QVector<Named> all;
    for (const HolidayRule &rule : HolidayRule::ofCountry(countryname))
        for (int y = year - 1; y <= year + 1; ++y)
            for (const HolidayRule::Occurrence &o : rule.occurrences(y))
                all.push_back({o, rule.label()});
    // The second pass below relies on this date order. Holidays with the same first day keep the
    // order of their rows, which also fixes the order of joined names.
    std::stable_sort(all.begin(), all.end(),
                     [](const Named &a, const Named &b) { return a.occurrence.first < b.occurrence.first; });

    struct Day
    {
        QDate date;
        const char *label;
        bool substitute;
    };
    QVector<Day> found;
    std::set<QDate> taken;
    for (const Named &n : all)
        for (int i = 0; i < n.occurrence.days; ++i) {
            const QDate day = n.occurrence.first.addDays(i);
            // Every holiday is entered before the first substitute is sought; otherwise a
            // substitute could land on a holiday that comes later in the list.
            taken.insert(day);
            found.push_back({day, n.label, false});
        }
    // Substitutes in date order, so that of two holidays on one weekend the
    // first takes Monday and the second the next free day.
    for (const Named &n : all)
        for (int i = 0; i < n.occurrence.days; ++i) {
            const QDate sub = substituteDay(n.occurrence.first.addDays(i), n.occurrence.substitute, taken);
            if (!sub.isValid())
                continue;
            taken.insert(sub);
            found.push_back({sub, n.label, true});
        }

    QVector<QDate> days;
    // The set yields each date once and in ascending order, which the binary search in
    // IsWorkingDay depends on.
    for (const QDate &day : taken)
        if (day.year() == year)
            days << day;
    if (names) {
        for (const Day &f : found) {
            if (f.date.year() != year)
                continue;
            const QString label =
                QString::fromUtf8(f.label) + (f.substitute ? QStringLiteral(" (substitute)") : QString());
            QString &known = (*names)[f.date];
            // Whole names are compared, since "Statehood Day" is also part of "Former Statehood
            // Day". In Austria, 1 May 2008 becomes "Labour Day; Ascension Day".
            if (!known.split(QStringLiteral("; ")).contains(label))
                known += (known.isEmpty() ? QString() : QStringLiteral("; ")) + label;
        }
    }
    return days;
}

QMap<QDate, QString> HolidayClass::namedDaysOff(int year, const QString &countryname)
{
    QMap<QDate, QString> names;
    daysOff(year, countryname, &names);
    return names;
}

QVector<QDate> HolidayClass::SetDaysOff(const QDate &myDate, const QString &countryname)
{
    const int year = myDate.year();
    myholidays = daysOff(year, countryname, nullptr);
    SetDaysOffDone = true;
    SetDaysOffYear = year;
    m_holidayCountry = countryname;
    return myholidays;
}

bool HolidayClass::IsWorkingDay(const QDate &myDate, const QString &countryname)
{
    if (isWeekend(myDate))
        return false;
    // The country check keeps one country's list from serving another even
    // when a caller forgets to clear the year.
    if (!SetDaysOffDone || SetDaysOffYear != myDate.year() || m_holidayCountry != countryname)
        SetDaysOff(myDate, countryname);
    return !std::binary_search(myholidays.cbegin(), myholidays.cend(), myDate);
}

void HolidayClass::ClearYear()
{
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

QString HolidayClass::Get_DeliveryDay(const QString &countryname, qint64 deliveryDays)
{
    const QDate today = Clock::today();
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
            // At most 365 days of the year lie ahead, so with more than 366 working days still to
            // count the jump cannot overshoot. checkedYear stops a second count of the same year
            // once date stands on 31 December. The last year is walked day by day, so that
            // lastWorkingDay is found in it.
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
