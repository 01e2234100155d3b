/*
 * Holds the public holidays of each country as rules and works out the dates a rule gives in a
 * Gregorian year. HolidayClass fetches a country's rules with ofCountry and calls occurrences on
 * each; that checks the years the rule applies to, lets firstDays compute the starting dates and
 * then adjusts start, length and substitute rule. Dates of the Julian, Islamic and Hebrew
 * calendars pass through a common day number, which QDate turns into a Gregorian date. Western
 * Easter and the backward weekday search come from HolidayClass, so the two classes depend on each
 * other. The rule table is built once and then only read.
 */
#include "engine/values/HolidayRule.h"

#include "engine/values/HolidayClass.h"

#include <QHash>

namespace {

using R = HolidayRule;

// Qt numbers weekdays from Monday 1 to Sunday 7.
int weekday(const QDate &date) { return date.dayOfWeek() - 1; }

// Converts a date of the Julian calendar to its Julian day number, a running count of days that
// QDate also uses. For 25 December 2023, y is 6823 and m is 9, so the sum is 25 + 275 + 2490395 +
// 1705 - 32083 = 2460317, the number of 7 January 2024 in the Gregorian calendar.
qint64 julianCalendarDay(int year, int month, int day)
{
    // The value is 1 for January and February and 0 for the other months. It moves those two
    // months to the end of the year before, so that a leap day is the last day of the counted year
    // and does not shift the months after it.
    const int a = (14 - month) / 12;
    const qint64 y = qint64(year) + 4800 - a;
    // Months now run from March as 0 to February as 11. With this numbering (153 * m + 2) / 5
    // gives the days before the month: 0 for March, 31 for April, 61 for May.
    const int m = month + 12 * a - 3;
    // The plain y / 4 makes every fourth year a leap year with no exception for centuries. That is
    // the difference from the Gregorian calendar, so this formula must not be used for Gregorian
    // dates.
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
}

// The day number of a day of the arithmetic (tabular) Islamic calendar.
qint64 hijriDay(qint64 year, int month, int day)
{
    // Months alternate between 30 and 29 days, which the second term adds up: 0 before month 1, 30
    // before month 2, 59 before month 3. A year has 354 days, and (3 + 11 * year) / 30 adds 11
    // leap days in each 30 years. For 1 of month 10 in 1445 the sum is 1 + 266 + 511176 + 529 +
    // 1948439 = 2460411, which is 10 April 2024.
    return day + (59 * (month - 1) + 1) / 2 + (year - 1) * 354 + (3 + 11 * year) / 30 + 1948439;
}

// Days from the Hebrew epoch to 1 Tishrei of the year by the mean new
// moon, put off by a day where the rules of the calendar say so.
qint64 hebrewElapsedDays(qint64 year)
{
    // Nineteen years hold 235 months, so this is the number of whole months before the year
    // begins. For 5785 it gives 1359241 / 19 = 71539.
    const qint64 months = (235 * year - 234) / 19;
    // Parts are fractions of a day, 25920 to one day. A month is 29 days and 13753 parts long; the
    // whole days are added separately in the next step, so only the excess over 29 days is summed
    // here. 64-bit arithmetic is needed, as the year 5785 already gives 983887951 parts and larger
    // years soon pass the 32-bit range.
    const qint64 parts = 12084 + 13753 * months;
    qint64 day = months * 29 + parts / 25920;
    // Day counts that leave 0 when divided by 7 are Mondays. The test is true for the remainders
    // 2, 4 and 6, so a year that would begin on Wednesday, Friday or Sunday begins a day later.
    // For 5784 the count 2112205 is a Friday and becomes 2112206, a Saturday.
    if ((3 * (day + 1)) % 7 < 3)
        ++day;
    return day;
}

// The holidays every country keeps and the rows of their days. Days that
// always fall on a weekend (Easter and Whit Sunday, Saturdays of midsummer)
// are left out: they never change a working day. Regional days and the days
// of older laws that the tables always held stay in their rows, and so do
// New Year's Day and Christmas Day everywhere; a day off too many only
// makes a delivery later.
// clang-format off
const QHash<QString, QVector<HolidayRule>> &rows()
{
    // The table is built on the first call and shared from then on. A key must match the country
    // code exactly, including upper case. A holiday whose date or law changed has several rows
    // with separate year ranges, as Labour Day in Greece does; such ranges should not overlap, or
    // both dates count. A holiday of several days can be one rule with a length or one row for
    // each day, and only separate rows can carry different substitute rules. Row order does not
    // affect which days are holidays, but it sets the order of names that share a date.
    static const QHash<QString, QVector<HolidayRule>> table{
        {QStringLiteral("AD"), {R::fixed("New Year's Day", 1, 1), R::fixed("Epiphany", 1, 6),
            R::fixed("Carnival", 2, 20).years(2024, 2024), R::easter("Carnival", -48).years(2025),
            R::fixed("Constitution Day", 3, 14), R::easter("Good Friday", -2), R::easter("Easter Monday", 1),
            R::fixed("Labour Day", 5, 1), R::easter("Whit Monday", 50), R::fixed("Assumption", 8, 15),
            R::fixed("Our Lady of Meritxell", 9, 8), R::fixed("All Saints' Day", 11, 1),
            R::fixed("Immaculate Conception", 12, 8), R::fixed("Christmas Day", 12, 25),
            R::fixed("St Stephen's Day", 12, 26)}},
        {QStringLiteral("AL"), {R::fixed("New Year's Day", 1, 1).substitute(R::WeekendNextFree),
            R::fixed("New Year's Day", 1, 2).substitute(R::WeekendNextFree),
            R::fixed("Summer Day", 3, 14).substitute(R::WeekendNextMonday),
            R::fixed("Nowruz", 3, 22).substitute(R::WeekendNextMonday), R::easter("Catholic Easter Monday", 1),
            R::orthodox("Orthodox Easter Monday", 1), R::hijri("Eid al-Fitr", 10, 1),
            R::fixed("Labour Day", 5, 1).substitute(R::WeekendNextMonday), R::hijri("Eid al-Adha", 12, 10),
            R::fixed("Mother Teresa Day", 10, 19).substitute(R::WeekendNextMonday),
            R::fixed("Independence Day", 11, 28).substitute(R::WeekendNextMonday),
            R::fixed("Liberation Day", 11, 29).substitute(R::WeekendNextMonday),
            R::fixed("Youth Day", 12, 8).substitute(R::WeekendNextMonday),
            R::fixed("Christmas Day", 12, 25).substitute(R::WeekendNextMonday)}},
        {QStringLiteral("AT"), {R::fixed("New Year's Day", 1, 1), R::fixed("Epiphany", 1, 6), R::fixed("Labour Day", 5, 1),
            R::fixed("Assumption", 8, 15), R::fixed("National Day", 10, 26), R::fixed("All Saints' Day", 11, 1),
            R::fixed("Immaculate Conception", 12, 8), R::fixed("Christmas Day", 12, 25),
            R::fixed("St Stephen's Day", 12, 26), R::easter("Easter Monday", 1), R::easter("Ascension Day", 39),
            R::easter("Whit Monday", 50), R::easter("Corpus Christi", 60)}},
        {QStringLiteral("BA"), {R::fixed("New Year's Day", 1, 1).substitute(R::SundayNextFree),
            R::fixed("New Year's Day", 1, 2).substitute(R::SundayNextFree), R::fixed("Epiphany", 1, 6),
            R::julian("Orthodox Christmas", 12, 25), R::julian("Orthodox New Year", 1, 1),
            R::easter("Easter Monday", 1), R::hijri("Eid al-Fitr", 10, 1, 3),
            R::fixed("Labour Day", 5, 1).substitute(R::SundayNextFree),
            R::fixed("Labour Day", 5, 2).substitute(R::SundayNextFree), R::easter("Corpus Christi", 60),
            R::hijri("Eid al-Adha", 12, 10, 4), R::hijri("Islamic New Year", 1, 1), R::fixed("Assumption", 8, 15),
            R::julian("Orthodox Assumption", 8, 15), R::hijri("Mawlid", 3, 12), R::fixed("All Saints' Day", 11, 1),
            R::fixed("All Souls' Day", 11, 2), R::fixed("Christmas Day", 12, 25),
            R::fixed("St Stephen's Day", 12, 26)}},
        {QStringLiteral("BE"), {R::fixed("New Year's Day", 1, 1), R::fixed("Labour Day", 5, 1), R::fixed("National Day", 7, 21),
            R::fixed("Assumption", 8, 15), R::fixed("All Saints' Day", 11, 1), R::fixed("Armistice Day", 11, 11),
            R::fixed("Christmas Day", 12, 25), R::fixed("St Stephen's Day", 12, 26), R::easter("Easter Monday", 1),
            R::easter("Ascension Day", 39), R::easter("Whit Monday", 50), R::easter("Corpus Christi", 60)}},
        // The law gives the next working days for a holiday on a weekend,
        // Easter apart.
        {QStringLiteral("BG"), {R::fixed("New Year's Day", 1, 1).substitute(R::WeekendNextFree),
            R::fixed("Liberation Day", 3, 3).substitute(R::WeekendNextFree),
            R::fixed("Labour Day", 5, 1).substitute(R::WeekendNextFree), R::orthodox("Good Friday", -2),
            R::orthodox("Easter Monday", 1), R::fixed("St George's Day", 5, 6).substitute(R::WeekendNextFree),
            R::fixed("Culture and Literacy Day", 5, 24).substitute(R::WeekendNextFree),
            R::fixed("Unification Day", 9, 6).substitute(R::WeekendNextFree),
            R::fixed("Independence Day", 9, 22).substitute(R::WeekendNextFree),
            R::fixed("Christmas Eve", 12, 24).substitute(R::WeekendNextFree),
            R::fixed("Christmas Day", 12, 25).substitute(R::WeekendNextFree),
            R::fixed("Second Day of Christmas", 12, 26).substitute(R::WeekendNextFree)}},
        // The holidays of the federal labour code.
        {QStringLiteral("CA"), {R::fixed("New Year's Day", 1, 1).substitute(R::WeekendNextFree),
            R::easter("Good Friday", -2), R::onOrBefore("Victoria Day", R::Mon, 5, 24),
            R::fixed("Canada Day", 7, 1).substitute(R::SundayNextMonday), R::nth("Labour Day", 1, R::Mon, 9),
            R::fixed("Truth and Reconciliation Day", 9, 30).years(2021), R::nth("Thanksgiving", 2, R::Mon, 10),
            R::fixed("Remembrance Day", 11, 11), R::fixed("Christmas Day", 12, 25).substitute(R::WeekendNextFree),
            R::fixed("Boxing Day", 12, 26).substitute(R::WeekendNextFree)}},
        {QStringLiteral("CH"), {R::fixed("New Year's Day", 1, 1), R::fixed("Berchtold's Day", 1, 2), R::fixed("Epiphany", 1, 6),
            R::fixed("St Joseph's Day", 3, 19), R::fixed("Labour Day", 5, 1), R::fixed("National Day", 8, 1),
            R::fixed("Reformation Day", 10, 31), R::fixed("All Saints' Day", 11, 1),
            R::fixed("Immaculate Conception", 12, 8), R::fixed("Christmas Day", 12, 25),
            R::fixed("St Stephen's Day", 12, 26), R::easter("Good Friday", -2), R::easter("Easter Monday", 1),
            R::easter("Ascension Day", 39), R::easter("Whit Monday", 50), R::easter("Corpus Christi", 60),
            R::nth("Federal Day of Thanksgiving", 3, R::Sun, 9)}},
        {QStringLiteral("CY"), {R::fixed("New Year's Day", 1, 1), R::fixed("Epiphany", 1, 6), R::orthodox("Green Monday", -48),
            R::fixed("Greek Independence Day", 3, 25), R::fixed("National Day", 4, 1), R::fixed("Labour Day", 5, 1),
            R::orthodox("Good Friday", -2), R::orthodox("Easter Monday", 1), R::orthodox("Whit Monday", 50),
            R::fixed("Assumption", 8, 15), R::fixed("Independence Day", 10, 1), R::fixed("Ochi Day", 10, 28),
            R::fixed("Christmas Day", 12, 25), R::fixed("Second Day of Christmas", 12, 26)}},
        {QStringLiteral("CZ"), {R::fixed("New Year's Day", 1, 1), R::fixed("Labour Day", 5, 1), R::fixed("Liberation Day", 5, 8),
            R::fixed("Saints Cyril and Methodius", 7, 5), R::fixed("Jan Hus Day", 7, 6),
            R::fixed("Statehood Day", 9, 28), R::fixed("Independence Day", 10, 28),
            R::fixed("Freedom and Democracy Day", 11, 17), R::fixed("Christmas Eve", 12, 24),
            R::fixed("Christmas Day", 12, 25), R::fixed("St Stephen's Day", 12, 26), R::easter("Good Friday", -2),
            R::easter("Easter Monday", 1)}},
        {QStringLiteral("DE"), {R::fixed("New Year's Day", 1, 1), R::fixed("Epiphany", 1, 6), R::fixed("Labour Day", 5, 1),
            R::fixed("German Unity Day", 10, 3), R::fixed("Reformation Day", 10, 31),
            R::fixed("All Saints' Day", 11, 1), R::fixed("Christmas Day", 12, 25),
            R::fixed("St Stephen's Day", 12, 26), R::easter("Good Friday", -2), R::easter("Easter Monday", 1),
            R::easter("Ascension Day", 39), R::easter("Whit Monday", 50), R::easter("Corpus Christi", 60),
            R::onOrBefore("Day of Repentance and Prayer", R::Wed, 11, 22)}},
        {QStringLiteral("DK"), {R::fixed("New Year's Day", 1, 1), R::easter("Maundy Thursday", -3), R::easter("Good Friday", -2),
            R::easter("Easter Monday", 1), R::easter("Ascension Day", 39), R::easter("Whit Monday", 50),
            R::fixed("Christmas Day", 12, 25), R::fixed("St Stephen's Day", 12, 26)}},
        {QStringLiteral("EE"), {R::fixed("New Year's Day", 1, 1), R::fixed("Independence Day", 2, 24), R::easter("Good Friday", -2),
            R::fixed("Spring Day", 5, 1), R::fixed("Victory Day", 6, 23), R::fixed("Midsummer Day", 6, 24),
            R::fixed("Restoration of Independence", 8, 20), R::fixed("Christmas Eve", 12, 24),
            R::fixed("Christmas Day", 12, 25), R::fixed("Second Day of Christmas", 12, 26)}},
        {QStringLiteral("ES"), {R::fixed("New Year's Day", 1, 1), R::fixed("Epiphany", 1, 6), R::easter("Good Friday", -2),
            R::fixed("Labour Day", 5, 1), R::fixed("Assumption", 8, 15), R::fixed("National Day", 10, 12),
            R::fixed("All Saints' Day", 11, 1), R::fixed("Constitution Day", 12, 6),
            R::fixed("Immaculate Conception", 12, 8),
            R::fixed("Christmas Day", 12, 25).substitute(R::SundayNextMonday)}},
        {QStringLiteral("FI"), {R::fixed("New Year's Day", 1, 1), R::fixed("Epiphany", 1, 6), R::easter("Good Friday", -2),
            R::easter("Easter Monday", 1), R::fixed("May Day", 5, 1), R::easter("Ascension Day", 39),
            R::fixed("Independence Day", 12, 6), R::fixed("Christmas Day", 12, 25),
            R::fixed("St Stephen's Day", 12, 26)}},
        {QStringLiteral("FR"), {R::fixed("New Year's Day", 1, 1), R::fixed("Labour Day", 5, 1), R::fixed("Victory Day", 5, 8),
            R::fixed("Bastille Day", 7, 14), R::fixed("Assumption", 8, 15), R::fixed("All Saints' Day", 11, 1),
            R::fixed("Armistice Day", 11, 11), R::fixed("Christmas Day", 12, 25),
            R::fixed("St Stephen's Day", 12, 26), R::easter("Good Friday", -2), R::easter("Easter Monday", 1),
            R::easter("Ascension Day", 39), R::easter("Whit Monday", 50), R::easter("Corpus Christi", 60)}},
        // Labour Day 2024 was moved by law past the Easter days.
        {QStringLiteral("GR"), {R::fixed("New Year's Day", 1, 1), R::fixed("Epiphany", 1, 6), R::orthodox("Clean Monday", -48),
            R::fixed("Independence Day", 3, 25), R::orthodox("Good Friday", -2), R::orthodox("Easter Monday", 1),
            R::fixed("Labour Day", 5, 1).years(0, 2023), R::fixed("Labour Day", 5, 7).years(2024, 2024),
            R::fixed("Labour Day", 5, 1).years(2025), R::orthodox("Whit Monday", 50), R::fixed("Assumption", 8, 15),
            R::fixed("Ochi Day", 10, 28), R::fixed("Christmas Day", 12, 25),
            R::fixed("Second Day of Christmas", 12, 26)}},
        {QStringLiteral("HR"), {R::fixed("New Year's Day", 1, 1), R::fixed("Epiphany", 1, 6), R::fixed("Labour Day", 5, 1),
            R::fixed("Statehood Day", 5, 30), R::fixed("Anti-Fascist Struggle Day", 6, 22),
            R::fixed("Former Statehood Day", 6, 25), R::fixed("Victory Day", 8, 5), R::fixed("Assumption", 8, 15),
            R::fixed("Former Independence Day", 10, 8), R::fixed("All Saints' Day", 11, 1),
            R::fixed("Remembrance Day", 11, 18), R::fixed("Christmas Day", 12, 25),
            R::fixed("St Stephen's Day", 12, 26), R::easter("Easter Monday", 1), R::easter("Corpus Christi", 60)}},
        {QStringLiteral("HU"), {R::fixed("New Year's Day", 1, 1), R::fixed("Revolution Day", 3, 15), R::fixed("Labour Day", 5, 1),
            R::fixed("St Stephen's Day", 8, 20), R::fixed("Republic Day", 10, 23), R::fixed("All Saints' Day", 11, 1),
            R::fixed("Christmas Eve", 12, 24), R::fixed("Christmas Day", 12, 25),
            R::fixed("Second Day of Christmas", 12, 26), R::easter("Good Friday", -2), R::easter("Easter Monday", 1),
            R::easter("Whit Monday", 50)}},
        {QStringLiteral("IE"), {R::fixed("New Year's Day", 1, 1).substitute(R::WeekendNextFree),
            R::fixed("St Brigid's Day", 2, 1).substitute(R::MondayOrFridayElseNextMonday).years(2023),
            R::fixed("St Patrick's Day", 3, 17).substitute(R::WeekendNextFree), R::easter("Easter Monday", 1),
            R::nth("May Bank Holiday", 1, R::Mon, 5), R::nth("June Bank Holiday", 1, R::Mon, 6),
            R::nth("August Bank Holiday", 1, R::Mon, 8), R::nth("October Bank Holiday", -1, R::Mon, 10),
            R::fixed("Christmas Day", 12, 25).substitute(R::WeekendNextFree),
            R::fixed("St Stephen's Day", 12, 26).substitute(R::WeekendNextFree)}},
        {QStringLiteral("IN"), {R::fixed("New Year's Day", 1, 1), R::fixed("Republic Day", 1, 26), R::easter("Good Friday", -2),
            R::fixed("Ambedkar Jayanti", 4, 14), R::fixed("Independence Day", 8, 15),
            R::fixed("Gandhi Jayanti", 10, 2), R::fixed("Christmas Day", 12, 25)}},
        {QStringLiteral("IS"), {R::fixed("New Year's Day", 1, 1), R::easter("Maundy Thursday", -3), R::easter("Good Friday", -2),
            R::easter("Easter Monday", 1), R::onOrAfter("First Day of Summer", R::Thu, 4, 19),
            R::fixed("Labour Day", 5, 1), R::easter("Ascension Day", 39), R::easter("Whit Monday", 50),
            R::fixed("National Day", 6, 17), R::nth("Commerce Day", 1, R::Mon, 8), R::fixed("Christmas Eve", 12, 24),
            R::fixed("Christmas Day", 12, 25), R::fixed("Second Day of Christmas", 12, 26),
            R::fixed("New Year's Eve", 12, 31)}},
        {QStringLiteral("IT"), {R::fixed("New Year's Day", 1, 1), R::fixed("Epiphany", 1, 6), R::easter("Easter Monday", 1),
            R::fixed("Liberation Day", 4, 25), R::fixed("Labour Day", 5, 1), R::fixed("Republic Day", 6, 2),
            R::fixed("Assumption", 8, 15), R::fixed("St Francis of Assisi", 10, 4).years(2026),
            R::fixed("All Saints' Day", 11, 1), R::fixed("Immaculate Conception", 12, 8),
            R::fixed("Christmas Day", 12, 25), R::fixed("St Stephen's Day", 12, 26)}},
        // The days of the labour law, and the bridge days after Ascension and
        // Corpus Christi.
        {QStringLiteral("LI"), {R::fixed("New Year's Day", 1, 1), R::fixed("Epiphany", 1, 6), R::fixed("Candlemas", 2, 2),
            R::fixed("St Joseph's Day", 3, 19), R::easter("Good Friday", -2), R::easter("Easter Monday", 1),
            R::fixed("Labour Day", 5, 1), R::easter("Ascension Day", 39), R::easter("Bridge Day", 40),
            R::easter("Whit Monday", 50), R::easter("Corpus Christi", 60), R::easter("Bridge Day", 61),
            R::fixed("National Day", 8, 15), R::fixed("Nativity of Mary", 9, 8), R::fixed("All Saints' Day", 11, 1),
            R::fixed("Immaculate Conception", 12, 8), R::fixed("Christmas Day", 12, 25),
            R::fixed("St Stephen's Day", 12, 26)}},
        {QStringLiteral("LT"), {R::fixed("New Year's Day", 1, 1), R::fixed("Restoration of the State", 2, 16),
            R::fixed("Restoration of Independence", 3, 11), R::easter("Easter Monday", 1), R::fixed("Labour Day", 5, 1),
            R::fixed("Midsummer Day", 6, 24), R::fixed("Statehood Day", 7, 6), R::fixed("Assumption", 8, 15),
            R::fixed("All Saints' Day", 11, 1), R::fixed("All Souls' Day", 11, 2), R::fixed("Christmas Eve", 12, 24),
            R::fixed("Christmas Day", 12, 25), R::fixed("Second Day of Christmas", 12, 26)}},
        {QStringLiteral("LU"), {R::fixed("New Year's Day", 1, 1), R::easter("Easter Monday", 1), R::fixed("Labour Day", 5, 1),
            R::fixed("Europe Day", 5, 9), R::easter("Ascension Day", 39), R::easter("Whit Monday", 50),
            R::fixed("National Day", 6, 23), R::fixed("Assumption", 8, 15), R::fixed("All Saints' Day", 11, 1),
            R::fixed("Christmas Day", 12, 25), R::fixed("St Stephen's Day", 12, 26)}},
        {QStringLiteral("LV"), {R::fixed("New Year's Day", 1, 1), R::easter("Good Friday", -2), R::easter("Easter Monday", 1),
            R::fixed("Labour Day", 5, 1), R::fixed("Restoration of Independence", 5, 4).substitute(R::WeekendNextMonday),
            R::fixed("Midsummer Eve", 6, 23), R::fixed("Midsummer Day", 6, 24),
            R::fixed("Proclamation Day", 11, 18).substitute(R::WeekendNextMonday), R::fixed("Christmas Eve", 12, 24),
            R::fixed("Christmas Day", 12, 25), R::fixed("Second Day of Christmas", 12, 26),
            R::fixed("New Year's Eve", 12, 31)}},
        {QStringLiteral("MC"), {R::fixed("New Year's Day", 1, 1), R::fixed("St Devota's Day", 1, 27).substitute(R::SundayNextMonday),
            R::easter("Easter Monday", 1), R::fixed("Labour Day", 5, 1).substitute(R::SundayNextMonday),
            R::easter("Ascension Day", 39), R::easter("Whit Monday", 50), R::easter("Corpus Christi", 60),
            R::fixed("Assumption", 8, 15), R::fixed("All Saints' Day", 11, 1),
            R::fixed("National Day", 11, 19).substitute(R::SundayNextMonday), R::fixed("Immaculate Conception", 12, 8),
            R::fixed("Christmas Day", 12, 25).substitute(R::SundayNextMonday)}},
        {QStringLiteral("ME"), {R::fixed("New Year's Day", 1, 1).substitute(R::SundayNextFree),
            R::fixed("New Year's Day", 1, 2).substitute(R::SundayNextFree), R::julian("Orthodox Christmas Eve", 12, 24),
            R::julian("Orthodox Christmas", 12, 25), R::julian("Orthodox Christmas", 12, 26),
            R::easter("Good Friday", -2), R::easter("Easter Monday", 1), R::orthodox("Orthodox Good Friday", -2),
            R::orthodox("Orthodox Easter Monday", 1), R::hijri("Eid al-Fitr", 10, 1, 3),
            R::fixed("Labour Day", 5, 1).substitute(R::SundayNextFree),
            R::fixed("Labour Day", 5, 2).substitute(R::SundayNextFree),
            R::fixed("Independence Day", 5, 21).substitute(R::SundayNextFree),
            R::fixed("Independence Day", 5, 22).substitute(R::SundayNextFree), R::hijri("Eid al-Adha", 12, 10, 3),
            R::fixed("Statehood Day", 7, 13).substitute(R::SundayNextFree),
            R::fixed("Statehood Day", 7, 14).substitute(R::SundayNextFree), R::fixed("All Saints' Day", 11, 1),
            R::hebrew("Passover", -163, 2), R::hebrew("Yom Kippur", 9, 2),
            R::fixed("Christmas Eve", 12, 24), R::fixed("Christmas Day", 12, 25),
            R::fixed("St Stephen's Day", 12, 26)}},
        {QStringLiteral("MK"), {R::fixed("New Year's Day", 1, 1).substitute(R::SundayNextFree),
            R::julian("Orthodox Christmas", 12, 25).substitute(R::SundayNextFree),
            R::hijri("Eid al-Fitr", 10, 1).substitute(R::SundayNextFree),
            R::fixed("Labour Day", 5, 1).substitute(R::SundayNextFree), R::orthodox("Easter Monday", 1),
            R::fixed("Saints Cyril and Methodius", 5, 24).substitute(R::SundayNextFree),
            R::fixed("Republic Day", 8, 2).substitute(R::SundayNextFree),
            R::fixed("Independence Day", 9, 8).substitute(R::SundayNextFree),
            R::fixed("Uprising Day", 10, 11).substitute(R::SundayNextFree),
            R::fixed("Revolutionary Struggle Day", 10, 23).substitute(R::SundayNextFree),
            R::fixed("St Clement of Ohrid", 12, 8).substitute(R::SundayNextFree), R::fixed("Christmas Day", 12, 25)}},
        {QStringLiteral("MT"), {R::fixed("New Year's Day", 1, 1), R::fixed("St Paul's Shipwreck", 2, 10),
            R::fixed("St Joseph's Day", 3, 19), R::easter("Good Friday", -2), R::fixed("Freedom Day", 3, 31),
            R::fixed("Labour Day", 5, 1), R::fixed("Sette Giugno", 6, 7), R::fixed("Saints Peter and Paul", 6, 29),
            R::fixed("Assumption", 8, 15), R::fixed("Victory Day", 9, 8), R::fixed("Independence Day", 9, 21),
            R::fixed("Immaculate Conception", 12, 8), R::fixed("Republic Day", 12, 13),
            R::fixed("Christmas Day", 12, 25)}},
        {QStringLiteral("MX"), {R::fixed("New Year's Day", 1, 1), R::nth("Constitution Day", 1, R::Mon, 2),
            R::nth("Benito Juárez's Birthday", 3, R::Mon, 3), R::fixed("Labour Day", 5, 1),
            R::fixed("Independence Day", 9, 16), R::fixed("Change of Federal Government", 10, 1).years(2024, 9999, 6),
            R::nth("Revolution Day", 3, R::Mon, 11), R::fixed("Christmas Day", 12, 25)}},
        {QStringLiteral("NL"), {R::fixed("New Year's Day", 1, 1), R::fixed("King's Day", 4, 27), R::fixed("Labour Day", 5, 1),
            R::fixed("Christmas Day", 12, 25), R::fixed("St Stephen's Day", 12, 26), R::easter("Good Friday", -2),
            R::easter("Easter Monday", 1), R::easter("Ascension Day", 39), R::easter("Whit Monday", 50)}},
        {QStringLiteral("NO"), {R::fixed("New Year's Day", 1, 1), R::easter("Maundy Thursday", -3), R::easter("Good Friday", -2),
            R::easter("Easter Monday", 1), R::fixed("Labour Day", 5, 1), R::easter("Ascension Day", 39),
            R::fixed("Constitution Day", 5, 17), R::easter("Whit Monday", 50), R::fixed("Christmas Day", 12, 25),
            R::fixed("St Stephen's Day", 12, 26)}},
        {QStringLiteral("PL"), {R::fixed("New Year's Day", 1, 1), R::fixed("Epiphany", 1, 6), R::fixed("Labour Day", 5, 1),
            R::fixed("Constitution Day", 5, 3), R::fixed("Assumption", 8, 15), R::fixed("All Saints' Day", 11, 1),
            R::fixed("Independence Day", 11, 11), R::fixed("Christmas Eve", 12, 24).years(2025),
            R::fixed("Christmas Day", 12, 25), R::fixed("Second Day of Christmas", 12, 26),
            R::easter("Easter Monday", 1), R::easter("Ascension Day", 39), R::easter("Whit Monday", 50),
            R::easter("Corpus Christi", 60)}},
        {QStringLiteral("PT"), {R::fixed("New Year's Day", 1, 1), R::easter("Good Friday", -2), R::fixed("Freedom Day", 4, 25),
            R::fixed("Labour Day", 5, 1), R::easter("Corpus Christi", 60), R::fixed("Portugal Day", 6, 10),
            R::fixed("Assumption", 8, 15), R::fixed("Republic Day", 10, 5), R::fixed("All Saints' Day", 11, 1),
            R::fixed("Restoration of Independence", 12, 1), R::fixed("Immaculate Conception", 12, 8),
            R::fixed("Christmas Day", 12, 25)}},
        {QStringLiteral("RO"), {R::fixed("New Year's Day", 1, 1), R::fixed("New Year's Day", 1, 2),
            R::fixed("Epiphany", 1, 6).years(2024), R::fixed("St John the Baptist", 1, 7).years(2024),
            R::fixed("Union Day", 1, 24), R::fixed("Labour Day", 5, 1), R::orthodox("Good Friday", -2),
            R::orthodox("Easter Monday", 1), R::fixed("Children's Day", 6, 1), R::orthodox("Whit Monday", 50),
            R::fixed("Assumption", 8, 15), R::fixed("St Andrew's Day", 11, 30), R::fixed("National Day", 12, 1),
            R::fixed("Christmas Day", 12, 25), R::fixed("Second Day of Christmas", 12, 26)}},
        {QStringLiteral("RS"), {R::fixed("New Year's Day", 1, 1).substitute(R::SundayNextFree),
            R::fixed("New Year's Day", 1, 2).substitute(R::SundayNextFree), R::julian("Orthodox Christmas", 12, 25),
            R::fixed("Statehood Day", 2, 15).substitute(R::SundayNextFree),
            R::fixed("Statehood Day", 2, 16).substitute(R::SundayNextFree),
            R::fixed("Labour Day", 5, 1).substitute(R::SundayNextFree),
            R::fixed("Labour Day", 5, 2).substitute(R::SundayNextFree), R::orthodox("Good Friday", -2),
            R::orthodox("Easter Monday", 1), R::fixed("Armistice Day", 11, 11).substitute(R::SundayNextFree),
            R::fixed("Christmas Day", 12, 25)}},
        {QStringLiteral("SE"), {R::fixed("New Year's Day", 1, 1), R::fixed("Epiphany", 1, 6), R::easter("Good Friday", -2),
            R::easter("Easter Monday", 1), R::fixed("May Day", 5, 1), R::easter("Ascension Day", 39),
            R::fixed("National Day", 6, 6), R::fixed("Christmas Day", 12, 25), R::fixed("St Stephen's Day", 12, 26)}},
        {QStringLiteral("SI"), {R::fixed("New Year's Day", 1, 1), R::fixed("New Year's Day", 1, 2), R::fixed("Prešeren Day", 2, 8),
            R::fixed("Resistance Day", 4, 27), R::fixed("Labour Day", 5, 1), R::fixed("Labour Day", 5, 2),
            R::fixed("Statehood Day", 6, 25), R::fixed("Assumption", 8, 15), R::fixed("Reformation Day", 10, 31),
            R::fixed("Remembrance Day", 11, 1), R::fixed("Christmas Day", 12, 25),
            R::fixed("Independence and Unity Day", 12, 26), R::easter("Good Friday", -2),
            R::easter("Easter Monday", 1)}},
        {QStringLiteral("SK"), {R::fixed("Republic Day", 1, 1), R::fixed("Epiphany", 1, 6), R::fixed("Labour Day", 5, 1),
            R::fixed("Victory Day", 5, 8), R::fixed("Saints Cyril and Methodius", 7, 5),
            R::fixed("National Uprising Day", 8, 29), R::fixed("Constitution Day", 9, 1),
            R::fixed("Our Lady of Sorrows", 9, 15), R::fixed("Independence Day", 10, 28),
            R::fixed("All Saints' Day", 11, 1), R::fixed("Freedom and Democracy Day", 11, 17),
            R::fixed("Christmas Eve", 12, 24), R::fixed("Christmas Day", 12, 25),
            R::fixed("St Stephen's Day", 12, 26), R::easter("Good Friday", -2), R::easter("Easter Monday", 1)}},
        {QStringLiteral("SM"), {R::fixed("New Year's Day", 1, 1), R::fixed("Epiphany", 1, 6), R::fixed("St Agatha's Day", 2, 5),
            R::fixed("Arengo Day", 3, 25), R::fixed("Investiture of the Captains Regent", 4, 1),
            R::easter("Easter Monday", 1), R::fixed("Labour Day", 5, 1), R::easter("Corpus Christi", 60),
            R::fixed("Liberation Day", 7, 28), R::fixed("Assumption", 8, 15), R::fixed("Foundation Day", 9, 3),
            R::fixed("Investiture of the Captains Regent", 10, 1), R::fixed("All Saints' Day", 11, 1),
            R::fixed("All Souls' Day", 11, 2), R::fixed("Immaculate Conception", 12, 8),
            R::fixed("Christmas Day", 12, 25), R::fixed("St Stephen's Day", 12, 26)}},
        {QStringLiteral("TR"), {R::fixed("New Year's Day", 1, 1), R::hijri("Eid al-Fitr", 10, 1, 3),
            R::fixed("National Sovereignty and Children's Day", 4, 23), R::fixed("Labour Day", 5, 1),
            R::fixed("Youth and Sports Day", 5, 19), R::hijri("Eid al-Adha", 12, 10, 4),
            R::fixed("Democracy and National Unity Day", 7, 15), R::fixed("Victory Day", 8, 30),
            R::fixed("Republic Day", 10, 29), R::fixed("Christmas Day", 12, 25)}},
        // The August bank holiday of England, Wales and Northern Ireland.
        {QStringLiteral("UK"), {R::fixed("New Year's Day", 1, 1).substitute(R::WeekendNextFree),
            R::fixed("Christmas Day", 12, 25).substitute(R::WeekendNextFree),
            R::fixed("Boxing Day", 12, 26).substitute(R::WeekendNextFree), R::easter("Good Friday", -2),
            R::easter("Easter Monday", 1), R::nth("Early May Bank Holiday", 1, R::Mon, 5),
            R::nth("Spring Bank Holiday", -1, R::Mon, 5), R::nth("Summer Bank Holiday", -1, R::Mon, 8)}},
        {QStringLiteral("US"), {R::fixed("New Year's Day", 1, 1).substitute(R::SaturdayFridaySundayMonday),
            R::fixed("Independence Day", 7, 4).substitute(R::SaturdayFridaySundayMonday),
            R::fixed("Veterans Day", 11, 11).substitute(R::SaturdayFridaySundayMonday),
            R::fixed("Christmas Day", 12, 25).substitute(R::SaturdayFridaySundayMonday),
            R::nth("Martin Luther King Jr. Day", 3, R::Mon, 1), R::nth("Washington's Birthday", 3, R::Mon, 2),
            R::nth("Memorial Day", -1, R::Mon, 5),
            R::fixed("Juneteenth", 6, 19).substitute(R::SaturdayFridaySundayMonday).years(2021),
            R::nth("Labor Day", 1, R::Mon, 9), R::nth("Columbus Day", 2, R::Mon, 10),
            R::nth("Thanksgiving", 4, R::Thu, 11)}},
    };
    // Callers get a reference to the one table, not a copy. As nothing changes it after
    // construction, references to its rows stay valid until the program ends its static objects.
    return table;
}
// clang-format on

} // namespace

// Returns the rules by reference from static storage, so a caller may loop over them without
// copying. It does not fail for an unknown or empty code but falls back to a short list.
const QVector<HolidayRule> &HolidayRule::ofCountry(const QString &country)
{
    // A code without a row gets just these two holidays, both without a substitute day. "WORLD",
    // which HolidayClass::formatDate knows as a code of its own, has no row and ends up here.
    static const QVector<HolidayRule> other{R::fixed("New Year's Day", 1, 1), R::fixed("Christmas Day", 12, 25)};
    // constFind looks up without inserting, whereas operator[] on a changeable hash would add an
    // empty row for an unknown code. The comparison with constEnd is valid because both calls of
    // rows() return the same object.
    const auto it = rows().constFind(country);
    return it == rows().constEnd() ? other : *it;
}

// Lists the codes that have a row of their own. Codes served by the fallback of ofCountry do not
// appear, so absence from this list does not mean that a code is rejected.
QStringList HolidayRule::countries()
{
    QStringList codes = rows().keys();
    // QHash gives its keys in no dependable order, which may differ from run to run; sorting makes
    // the result repeatable.
    codes.sort();
    return codes;
}

QDate HolidayRule::fromJulianCalendar(int year, int month, int day)
{
    // The day number is the bridge between the calendars: it is computed by Julian rules, and
    // QDate reads it back by Gregorian ones. 25 December 2023 goes in, 2460317 is the number, and
    // 7 January 2024 comes out.
    return QDate::fromJulianDay(julianCalendarDay(year, month, day));
}

QDate HolidayRule::orthodoxEaster(int year)
{
    // Meeus's rule for the Julian calendar.
    const int a = year % 4;
    // The three remainders place the year in its leap cycle, its weekday cycle and the 19-year
    // cycle of the moon. For 2024 they are a = 0, b = 1 and c = 10.
    const int b = year % 7;
    const int c = year % 19;
    // d is the distance of the spring full moon from 21 March. For 2024 it is (190 + 15) % 30 =
    // 25.
    const int d = (19 * c + 15) % 30;
    // e moves on to the Sunday after that full moon. d is at most 29, so adding 34 keeps the left
    // side positive; the % operator would otherwise return a negative remainder. For 2024 this is
    // (0 + 4 - 25 + 34) % 7 = 6.
    const int e = (2 * a + 4 * b - d + 34) % 7;
    // Month and day come from one sum: 25 + 6 + 114 = 145 gives month 4 with remainder 21, hence
    // 22 April 2024.
    const int month = (d + e + 114) / 31;
    const int day = (d + e + 114) % 31 + 1;
    // The date found so far belongs to the Julian calendar and must be converted before it is
    // compared with other dates. 22 April 2024 becomes 5 May 2024.
    return fromJulianCalendar(year, month, day);
}

// Gives the Gregorian date of 1 Tishrei, the Hebrew New Year that falls in the autumn of the given
// Gregorian year. Hebrew holidays are stored as distances from this day.
QDate HolidayRule::hebrewNewYear(int year)
{
    // The Hebrew year that begins in autumn 2024 is 2024 + 3761 = 5785.
    const qint64 y = qint64(year) + 3761;
    // The start of a year can depend on the lengths of the year itself and of the one before, so
    // the elapsed days of three years are compared. For 5785 they are 2112206, 2112589 and
    // 2112944; the differences 383 and 355 match neither exception, and the delay is 0.
    const qint64 present = hebrewElapsedDays(y);
    // A year may be neither 356 days long nor follow one of 382 days.
    const qint64 delay = hebrewElapsedDays(y + 1) - present == 356 ? 2
        : present - hebrewElapsedDays(y - 1) == 382                ? 1
                                                                   : 0;
    // The constant shifts the count of elapsed days to Julian day numbers. For 5785, 347998 +
    // 2112589 + 0 = 2460587, which is 3 October 2024.
    return QDate::fromJulianDay(347998 + present + delay);
}

// Tells whether the rule applies in a year, both limits included. The year tested is the one asked
// of occurrences, even where a later shift moves the day across New Year.
bool HolidayRule::keptIn(int year) const
{
    // The range is tested first, so the remainder is taken of a number that is not negative. With
    // m_since 2024 and m_every 6 the rule holds in 2024 and 2030 but not in 2026. m_every must be
    // at least 1, as 0 would divide by zero.
    return year >= m_since && year <= m_until && (year - m_since) % m_every == 0;
}

// Computes the first day of the holiday in the year, before any shift or substitute. The result is
// a list because a calendar with shorter years can place the same holiday in one Gregorian year
// twice.
QVector<QDate> HolidayRule::firstDays(int year) const
{
    // The meaning of the fields depends on the kind. m_extra is a distance in days for the Easter
    // and Hebrew kinds but a weekday from Monday 0 to Sunday 6 for the weekday kinds, and m_day is
    // a day of the month except in NthWeekday, where it is a count.
    switch (m_kind) {
    // Month and day must exist in every year the rule covers; 29 February would give an invalid
    // date in a common year.
    case Fixed: return {QDate(year, m_month, m_day)};
    // The distance may be negative. Easter 2024 is 31 March, so -2 gives Good Friday on 29 March
    // and 60 gives Corpus Christi on 30 May.
    case Easter: return {HolidayClass::Easter(year).addDays(m_extra)};
    // Orthodox Easter 2024 is 5 May, so -48 gives Clean Monday on 18 March, far from the western
    // dates of the same year.
    case OrthodoxEaster: return {orthodoxEaster(year).addDays(m_extra)};
    // From 3 October 2024 the distance 9 leads to Yom Kippur on 12 October. Passover is counted
    // backwards from the New Year that follows it: -163 leads to 23 April 2024.
    case HebrewNewYear: return {hebrewNewYear(year).addDays(m_extra)};
    case Julian: {
        // A Julian date falls 10 to 13 days later in the Gregorian calendar,
        // so the one of the year before can land in this year.
        QVector<QDate> days;
        for (const int y : {year - 1, year}) {
            const QDate d = fromJulianCalendar(y, m_month, m_day);
            // The filter keeps the one that belongs to the year. Asked for 2024, 25 December 2023
            // becomes 7 January 2024 and stays, while 25 December 2024 becomes 7 January 2025 and
            // is dropped. For 15 August it is the other way round: 28 August 2024 comes from the
            // second pass.
            if (d.year() == year)
                days << d;
        }
        return days;
    }
    case NthWeekday: {
        // A negative count means the last such weekday of the month, found by going back from the
        // month's end. The last Monday of May 2024 is sought from Friday the 31st and is the 27th.
        // Going to the next month and back one day avoids a table of month lengths.
        if (m_day < 0)
            return {HolidayClass::GetLastWeekday(QDate(year, m_month, 1).addMonths(1).addDays(-1), m_extra)};
        // The nth weekday lies in the nth block of seven days, so the search starts on the first
        // day of that block. For the fourth Thursday of November 2024 that is Friday the 22nd; (3
        // - 4 + 7) % 7 = 6 days later is the 28th.
        const QDate from(year, m_month, 1 + 7 * (m_day - 1));
        return {from.addDays((m_extra - weekday(from) + 7) % 7)};
    }
    case WeekdayOnOrAfter: {
        const QDate from(year, m_month, m_day);
        // Adding 7 before the remainder keeps the step between 0 and 6 days, and a start that
        // already has the weekday is kept. The Thursday on or after 19 April 2024, a Friday, is
        // six days later, the 25th.
        return {from.addDays((m_extra - weekday(from) + 7) % 7)};
    }
    // The start day itself counts. 22 November 2024 is a Friday, so the Wednesday on or before it
    // is the 20th; in the same way 24 May 2024 leads to Monday the 20th.
    case WeekdayOnOrBefore: return {HolidayClass::GetLastWeekday(QDate(year, m_month, m_day), m_extra)};
    case Hijri: {
        // The Islamic year is 11 days shorter: a Gregorian year holds one
        // or two days of each Islamic date.
        QVector<QDate> days;
        // 33 Islamic years are about as long as 32 Gregorian ones. The division only estimates the
        // year: 2024 gives 1402 * 33 / 32 = 1445. The loop therefore also tries one year below and
        // two above, and the test on d.year() decides.
        const qint64 approx = (qint64(year) - 622) * 33 / 32;
        for (qint64 y = approx - 1; y <= approx + 2; ++y) {
            // The Islamic calendar begins with year 1, so smaller estimates for early Gregorian
            // years yield no holiday.
            if (y < 1)
                continue;
            const QDate d = QDate::fromJulianDay(hijriDay(y, m_month, m_day));
            // Two years can pass this test. For 1 of month 10, the Islamic years 1454 and 1455
            // give 3 January and 23 December 2033, and both are kept.
            if (d.year() == year)
                days << d;
        }
        return days;
    }
    }
    // Reached only if m_kind holds none of the values handled above; the rule then gives no
    // holiday.
    return {};
}

// Turns the rule into finished entries for HolidayClass::daysOff: first day, number of days and
// the substitute rule still to be applied. An entry can begin in the year before the one asked
// for, as the Islamic shift below can move 1 January to 31 December; daysOff therefore also asks
// for the neighbouring years and filters by date afterwards.
QVector<HolidayRule::Occurrence> HolidayRule::occurrences(int year) const
{
    QVector<Occurrence> result;
    if (!keptIn(year))
        return result;
    for (QDate first : firstDays(year)) {
        // Length and substitute rule are copied because the steps below change them for one entry,
        // while the rule itself is shared and must stay as it is.
        int days = m_days;
        Substitute substitute = m_substitute;
        if (m_kind == Hijri) {
            // The month begins with the sighting of the moon, which the
            // arithmetic calendar places up to a day late: the day before
            // counts too.
            first = first.addDays(-1);
            // The extra day makes up for the earlier start, so the last day stays where it was.
            // Three days from 10 April 2024 become four days from 9 April, and both versions end
            // on 12 April.
            ++days;
        }
        if (substitute == MondayOrFridayElseNextMonday) {
            const int w = weekday(first);
            // Here the holiday itself moves and its original date stays a working day, whereas the
            // other substitute rules add a second day off. 1 February 2024 is a Thursday (3) and
            // moves 7 - 3 = 4 days to Monday the 5th; in 2030 it is a Friday and stays.
            if (w != Mon && w != Fri)
                first = first.addDays(7 - w);
            // The move is complete at this point, so the entry is marked as needing no substitute
            // and daysOff adds nothing to it.
            substitute = NoSubstitute;
        }
        // The substitute rule applies to each day of the entry separately: daysOff tests every one
        // of them, including the extra day put before an Islamic holiday.
        result.push_back({first, days, substitute});
    }
    return result;
}
