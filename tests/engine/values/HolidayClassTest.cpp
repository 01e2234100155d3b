#include "engine/values/HolidayClass.h"
#include "engine/values/HolidayRule.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

void pinToday(const QDate &date) { Clock::setNow(QDateTime(date, QTime(9, 30))); }

class HolidayClassTest : public ::testing::Test
{
protected:
    void TearDown() override { Clock::reset(); }
    HolidayClass holidays;
};

} // namespace

TEST(HolidayRules, EasterAndTheFeastsAfterIt)
{
    // 1954, 1981, 2049 and 2076 take the two exceptions of the rule.
    struct Case
    {
        int year;
        QDate easter;
    };
    const Case cases[] = {
        {1900, QDate(1900, 4, 15)}, {1954, QDate(1954, 4, 18)}, {1981, QDate(1981, 4, 19)},
        {2024, QDate(2024, 3, 31)}, {2025, QDate(2025, 4, 20)}, {2026, QDate(2026, 4, 5)},
        {2049, QDate(2049, 4, 18)}, {2076, QDate(2076, 4, 19)}, {2100, QDate(2100, 3, 28)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HolidayClass::Easter(c.year), c.easter) << c.year;
    EXPECT_EQ(HolidayClass::Ascension(2025), QDate(2025, 5, 29));
    EXPECT_EQ(HolidayClass::Pentecost(2025), QDate(2025, 6, 9));
    EXPECT_EQ(HolidayClass::AssumptionDay(2025), QDate(2025, 6, 19));
    EXPECT_EQ(HolidayClass::BussTag(2026), QDate(2026, 11, 18));
    EXPECT_EQ(HolidayClass::BussTag(2025), QDate(2025, 11, 19));
    EXPECT_EQ(HolidayClass::BussTag(2028), QDate(2028, 11, 22));
}

TEST(HolidayRules, WeekdaysOfTheMonth)
{
    EXPECT_EQ(HolidayClass::lastMondayOfMonth(2026, 5), QDate(2026, 5, 25));
    EXPECT_EQ(HolidayClass::lastMondayOfMonth(2027, 2), QDate(2027, 2, 22));
    EXPECT_EQ(HolidayClass::someMondayOfMonth(2026, 5, 1), QDate(2026, 5, 4));
    EXPECT_EQ(HolidayClass::someMondayOfMonth(2026, 1, 3), QDate(2026, 1, 19));
    EXPECT_EQ(HolidayClass::someThursdayOfMonth(2026, 11, 4), QDate(2026, 11, 26));
    EXPECT_EQ(HolidayClass::someSundayOfMonth(2026, 9, 3), QDate(2026, 9, 20));
    EXPECT_EQ(HolidayClass::GetLastWeekday(QDate(2026, 11, 22), 6), QDate(2026, 11, 22));
    EXPECT_EQ(HolidayClass::GetLastWeekday(QDate(2026, 11, 16), 2), QDate(2026, 11, 11));
}

TEST_F(HolidayClassTest, HolidayListsPerCountry)
{
    const QVector<QDate> us = holidays.SetDaysOff(QDate(2026, 3, 1), QStringLiteral("US"));
    for (const QDate &d : {QDate(2026, 1, 19), QDate(2026, 2, 16), QDate(2026, 5, 25), QDate(2026, 9, 7),
                           QDate(2026, 10, 12), QDate(2026, 11, 26), QDate(2026, 7, 4)})
        EXPECT_TRUE(us.contains(d)) << d.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(holidays.SetDaysOffYear, 2026);
    EXPECT_TRUE(holidays.SetDaysOffDone);

    // Codes without a calendar of their own keep New Year's Day and Christmas Day.
    for (const char *code : {"WORLD", "XX"}) {
        const QVector<QDate> other = holidays.SetDaysOff(QDate(2026, 3, 1), QString::fromLatin1(code));
        EXPECT_EQ(other, (QVector<QDate>{QDate(2026, 1, 1), QDate(2026, 12, 25)})) << code;
    }
    EXPECT_FALSE(holidays.IsWorkingDay(QDate(2026, 12, 24), QStringLiteral("CZ")));
    EXPECT_TRUE(holidays.IsWorkingDay(QDate(2026, 12, 24), QStringLiteral("DE")));
    EXPECT_FALSE(holidays.IsWorkingDay(QDate(2026, 12, 19), QStringLiteral("DE")));
}

TEST_F(HolidayClassTest, DeliveryDays)
{
    struct Case
    {
        const char *country;
        QDate today;
        qint64 days;
        const char *expected;
    };
    const Case cases[] = {
        {"DE", QDate(2026, 12, 24), 1, "28.12.2026"},
        {"US", QDate(2026, 12, 24), 1, "12/28/2026"},
        {"DE", QDate(2026, 12, 30), 3, "05.01.2027"},
        {"DE", QDate(2026, 12, 23), 1, "24.12.2026"},
        {"CZ", QDate(2026, 12, 23), 1, "28.12.2026"},
        {"IT", QDate(2026, 12, 31), 1, "04/01/2027"},
        {"FR", QDate(2025, 7, 11), 1, "15/07/2025"},
        {"DE", QDate(2025, 7, 11), 1, "14.07.2025"},
        {"FR", QDate(2025, 10, 2), 1, "03/10/2025"},
        {"DE", QDate(2025, 10, 2), 1, "06.10.2025"},
        {"WORLD", QDate(2026, 12, 14), 10, "2026-12-29"},
        {"DE", QDate(2026, 12, 20), 0, "20.12.2026"},
        {"DE", QDate(2026, 12, 20), -3, "20.12.2026"},
        // National holidays beyond the first 14 countries, and the ones
        // those rows lacked: the August bank holiday, Whit Monday, 24 Dec.
        {"UK", QDate(2026, 8, 30), 1, "01/09/2026"},
        {"IT", QDate(2026, 6, 1), 1, "03/06/2026"},
        {"SK", QDate(2026, 12, 23), 1, "28/12/2026"},
        {"ES", QDate(2026, 10, 11), 1, "13/10/2026"},
        {"HU", QDate(2026, 5, 24), 1, "26/05/2026"},
        {"HU", QDate(2026, 12, 23), 1, "28/12/2026"},
        // Across Boxing Day on a Saturday and its substitute on 28 December.
        {"UK", QDate(2026, 12, 17), 10, "05/01/2027"},
        {"IE", QDate(2026, 12, 17), 10, "05/01/2027"},
        {"WORLD", QDate(2026, 12, 17), 10, "2027-01-04"},
    };
    // One object for all cases, as in a run that moves from country to country.
    for (const Case &c : cases) {
        pinToday(c.today);
        EXPECT_EQ(holidays.Get_DeliveryDay(QString::fromLatin1(c.country), c.days), QString::fromLatin1(c.expected))
            << c.country << " " << c.today.toString(Qt::ISODate).toStdString() << " " << c.days;
    }
}

TEST_F(HolidayClassTest, LongDeliveriesAgreeWithCountingDayByDay)
{
    pinToday(QDate(2026, 12, 16));
    for (const qint64 days : {250, 366, 367, 800, 2600}) {
        HolidayClass reference;
        QDate date = Clock::today();
        for (qint64 count = 0; count < days;) {
            date = date.addDays(1);
            if (reference.IsWorkingDay(date, QStringLiteral("DE")))
                ++count;
        }
        EXPECT_EQ(holidays.Get_DeliveryDay(QStringLiteral("DE"), days),
                  HolidayClass::formatDate(date, QStringLiteral("DE")))
            << days;
    }
    // Any number is answered: the calendar ends with the last working day of 9999.
    EXPECT_EQ(holidays.Get_DeliveryDay(QStringLiteral("DE"), Q_INT64_C(9000000000000000000)),
              QStringLiteral("31.12.9999"));
}

// Deliveries that skip whole years and end at a year's end: the last working
// day of the year, which is 31 December only where that is one (2028 ends on
// a Sunday; Iceland keeps New Year's Eve), and so at the calendar's end.
TEST_F(HolidayClassTest, DeliveriesThatSkipYearsEndOnTheYearsLastWorkingDay)
{
    pinToday(QDate(2026, 12, 16));
    for (const char *country : {"DE", "IS", "US"}) {
        const QString code = QString::fromLatin1(country);
        for (const QDate &yearEnd : {QDate(2027, 12, 31), QDate(2028, 12, 31), QDate(2029, 12, 31)}) {
            HolidayClass reference;
            QDate last = yearEnd;
            while (!reference.IsWorkingDay(last, code))
                last = last.addDays(-1);
            qint64 days = 0;
            for (QDate d = Clock::today().addDays(1); d <= last; d = d.addDays(1))
                days += reference.IsWorkingDay(d, code) ? 1 : 0;
            for (const qint64 more : {-1, 0, 1}) {
                QDate expected = last;
                if (more < 0) {
                    do
                        expected = expected.addDays(-1);
                    while (!reference.IsWorkingDay(expected, code));
                } else if (more > 0) {
                    do
                        expected = expected.addDays(1);
                    while (!reference.IsWorkingDay(expected, code));
                }
                EXPECT_EQ(holidays.Get_DeliveryDay(code, days + more), HolidayClass::formatDate(expected, code))
                    << country << " " << days + more;
            }
        }
    }
    EXPECT_EQ(holidays.Get_DeliveryDay(QStringLiteral("IS"), Q_INT64_C(9000000000000000000)),
              QStringLiteral("30/12/9999"));
}

TEST(HolidayRules, OrthodoxAndJulianFeasts)
{
    EXPECT_EQ(HolidayRule::orthodoxEaster(2024), QDate(2024, 5, 5));
    EXPECT_EQ(HolidayRule::orthodoxEaster(2025), QDate(2025, 4, 20));
    EXPECT_EQ(HolidayRule::orthodoxEaster(2027), QDate(2027, 5, 2));
    // The Julian calendar falls a day further behind in 2100.
    EXPECT_EQ(HolidayRule::fromJulianCalendar(2099, 12, 25), QDate(2100, 1, 7));
    EXPECT_EQ(HolidayRule::fromJulianCalendar(2100, 12, 25), QDate(2101, 1, 8));
    EXPECT_EQ(HolidayRule::hebrewNewYear(2024), QDate(2024, 10, 3));
    EXPECT_EQ(HolidayRule::hebrewNewYear(2025), QDate(2025, 9, 23));
}

TEST_F(HolidayClassTest, EveryCountryKeepsNewYearAndChristmas)
{
    QStringList codes = HolidayRule::countries();
    EXPECT_EQ(codes.size(), 45);
    codes << QStringLiteral("WORLD");
    for (const QString &code : codes)
        for (int year = 2024; year <= 2030; ++year) {
            const QVector<QDate> days = holidays.SetDaysOff(QDate(year, 6, 1), code);
            EXPECT_TRUE(days.contains(QDate(year, 1, 1)) && days.contains(QDate(year, 12, 25)))
                << code.toStdString() << " " << year;
        }
}

TEST_F(HolidayClassTest, SubstituteAndMovedDays)
{
    struct Case
    {
        const char *country;
        QDate day;
        bool working;
    };
    const Case cases[] = {
        // Christmas on a Saturday, Boxing Day on a Sunday: Monday and Tuesday.
        {"UK", QDate(2027, 12, 27), false},
        {"UK", QDate(2027, 12, 28), false},
        {"UK", QDate(2027, 12, 29), true},
        // Sunday's Christmas gives Tuesday when Boxing Day holds the Monday.
        {"UK", QDate(2022, 12, 27), false},
        {"UK", QDate(2022, 12, 28), true},
        // New Year's Day 2028 on a Saturday: the Friday before, in 2027.
        {"US", QDate(2027, 12, 31), false},
        {"US", QDate(2027, 12, 24), false},
        {"US", QDate(2027, 12, 27), true},
        {"UK", QDate(2028, 1, 3), false},
        // St Brigid's Day: the first Monday of February, or 1 February on a Friday.
        {"IE", QDate(2025, 2, 3), false},
        {"IE", QDate(2030, 2, 1), false},
        {"IE", QDate(2030, 2, 4), true},
        {"IE", QDate(2024, 2, 1), true},
        {"IE", QDate(2024, 2, 5), false},
        // Orthodox Easter in Greece, not the Western one.
        {"GR", QDate(2026, 4, 10), false},
        {"GR", QDate(2026, 4, 13), false},
        {"GR", QDate(2026, 4, 6), true},
        // Orthodox Christmas of the Julian calendar, 8 January from 2101.
        {"RS", QDate(2026, 1, 7), false},
        {"RS", QDate(2104, 1, 7), true},
        {"RS", QDate(2104, 1, 8), false},
        // Two days of the Bayram in Turkey, Yom Kippur in Montenegro.
        {"TR", QDate(2026, 3, 20), false},
        {"TR", QDate(2026, 5, 27), false},
        {"ME", QDate(2026, 9, 21), false},
        // Mexico's change of government every sixth year.
        {"MX", QDate(2030, 10, 1), false},
        {"MX", QDate(2031, 10, 1), true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(holidays.IsWorkingDay(c.day, QString::fromLatin1(c.country)), c.working)
            << c.country << " " << c.day.toString(Qt::ISODate).toStdString();
}
