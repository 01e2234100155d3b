/*
 * Checks the phone numbers that Phones composes from the country tables: which prefix an address
 * gets, how the digits are grouped, and whether their count stays within the country's bounds.
 * SetUp fills a small set of tables, and a test that needs other data replaces entries before it
 * constructs its Phones object. Numbers are random after the prefix, so the tests draw them
 * repeatedly and check form, length and leading digits. RandomPhone is tested alone, as a static
 * function that needs no tables.
 */
#include "engine/values/Phones.h"
#include "engine/DataTables.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

class PhonesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RandomSource::seed(99);
        // The last three columns are the dialling code and the least and greatest count of
        // national digits, so Austria has code 43 and 7 to 12 digits.
        tables.setWorld(QStringLiteral("WORLD_CountryCode"),
                        DataTable::fromRows({
                            {"Germany", "DE", "DEU", "DE", "276", "49", "6", "11"},
                            {"United States", "US", "USA", "US", "840", "1", "10", "10"},
                            {"Austria", "AT", "AUT", "AT", "040", "43", "7", "12"},
                            {"Czechia", "CZ", "CZE", "CZ", "203", "420", "9", "9"},
                            {"Tiny", "TI", "TIN", "TI", "999", "999", "3", "4"},
                        }));
        // German lines hold town, prefix and zip code. The leading 0 of the prefix shows up as the
        // trunk "(0)" in the number: 030 becomes "+49-(0)30-".
        tables.setCountry(
            "DE", "AreaCodes",
            DataTable::fromRows(
                {{"Berlin", "030", "10115"}, {"Hamburg", "040", "20095"}, {"Bad Münstereifel", "02253", "53902"}}));
        tables.setCountry("DE", "MobileCodes", DataTable::fromRows({{"Telekom", "0151"}}));
        // American lines hold town, state and prefix, so the prefix is in the third column here,
        // not the second. Springfield appears twice to make the state decide.
        tables.setCountry("US", "AreaCodes",
                          DataTable::fromRows(
                              {{"New York", "NY", "212"}, {"Springfield", "IL", "217"}, {"Springfield", "MO", "417"}}));
        tables.setCountry("AT", "AreaCodes",
                          DataTable::fromRows({{"Wien", "1"}, {"Graz", "316"}, {"Sankt Pölten", "2742"}}));
        tables.setCountry("AT", "MobileCodes", DataTable::fromRows({{"A1", "664"}}));
        // This prefix has six digits where the country allows at most four, so it cannot be used
        // in full without breaking the bounds.
        tables.setCountry("TI", "AreaCodes", DataTable::fromRows({{"Long", "123456"}}));
    }

    // Independent check of the form: "+code-" and groups of digits joined by
    // single hyphens, none empty; the national digits (without a German trunk
    // "(0)") within the country's bounds.
    static void expectWellFormed(const QString &number, const QString &code, int min, int max)
    {
        // At least two groups of digits must follow the code; a doubled or trailing hyphen does
        // not match.
        static const QRegularExpression form(QStringLiteral("^\\+([0-9]+)-(\\(0\\))?[0-9]+(-[0-9]+)+$"));
        const QRegularExpressionMatch m = form.match(number);
        // A failed ASSERT leaves only this helper, so a text of the wrong form is not measured
        // below, but the calling loop goes on.
        ASSERT_TRUE(m.hasMatch()) << number.toStdString();
        EXPECT_EQ(m.captured(1), code) << number.toStdString();
        // The 2 covers the plus sign and the hyphen after the code. From "+49-(0)30-123" this
        // leaves "(0)30-123" and then "30123", five digits; the trunk zero is not counted.
        QString national = number.mid(code.size() + 2);
        national.remove(QStringLiteral("(0)")).remove(QLatin1Char('-'));
        EXPECT_GE(national.size(), min) << number.toStdString();
        EXPECT_LE(national.size(), max) << number.toStdString();
    }

    DataTables tables;
};

TEST_F(PhonesTest, AreaCodesFitTheAddress)
{
    const struct
    {
        const char *country, *zip, *town, *state;
        // The text ends with the hyphen after the prefix, so a prefix with extra digits fails too.
        const char *start; // the number up to the subscriber part
    } cases[] = {
        {"DE", "10115", "Berlin", "", "+49-(0)30-"},
        {"DE", "20095", "Altona", "", "+49-(0)40-"},         // by zip code
        {"DE", "99999", "berlin-mitte", "", "+49-(0)30-"},   // contains, any case
        {"DE", "99999", "Münstereifel", "", "+49-(0)2253-"}, // contained
        {"DE", "99999", "Köln", "", "+49-(0)151-"},          // mobile prefix
        {"DE", "99999", "", "", "+49-(0)30-"},               // empty town: first line
        {"US", "", "Springfield", "MO", "+1-417-"},
        {"US", "", "Springfield", "IL", "+1-217-"},
        {"AT", "", "GRAZ", "", "+43-316-"},
        {"AT", "", "Sankt Pölten", "", "+43-2742-"}, // the last line is searched
        {"AT", "", "SANKT PÖLTEN", "", "+43-2742-"}, // letters beyond ASCII in any case
        {"DE", "99999", "BAD MÜNSTEREIFEL-Ost", "", "+49-(0)2253-"},
        {"AT", "", "Graz \U00010400", "", "+43-316-"}, // a surrogate pair in the town
        {"AT", "", "Linz", "", "+43-664-"},
    };
    Phones phones(tables);
    for (const auto &c : cases) {
        for (int i = 0; i < 20; ++i) {
            // The towns hold letters beyond ASCII, so they are decoded as UTF-8 before the
            // comparison.
            const QString number = phones.GetPhoneNumber(c.country, c.zip, QString::fromUtf8(c.town), c.state);
            EXPECT_TRUE(number.startsWith(QLatin1String(c.start))) << c.town << ": " << number.toStdString();
        }
    }
}

TEST_F(PhonesTest, ShortAreaCodesAreFilledToThreeDigits)
{
    Phones phones(tables);
    // Vienna's prefix "1" is followed directly by two drawn digits, giving a first group such as
    // 123.
    const QRegularExpression vienna(QStringLiteral("^\\+43-1[0-9]{2}-"));
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(vienna.match(phones.GetPhoneNumber("AT", "", "Wien", "")).hasMatch());
}

TEST_F(PhonesTest, UsTownsAreCaseSensitiveAndNeedTheirState)
{
    Phones phones(tables);
    const QRegularExpression layout(QStringLiteral("^\\+1-[0-9]{3}-[0-9]{3}-[0-9]{4}$"));
    for (int i = 0; i < 200; ++i) {
        // Unlike the German and Austrian towns, "NEW YORK" is not required to find the line for
        // "New York". It must still give a complete number in groups of three, three and four
        // digits, as must the right town with the wrong state.
        const QString upper = phones.GetPhoneNumber("US", "", "NEW YORK", "NY");
        const QString otherState = phones.GetPhoneNumber("US", "", "New York", "NJ");
        EXPECT_TRUE(layout.match(upper).hasMatch()) << upper.toStdString();
        EXPECT_TRUE(layout.match(otherState).hasMatch()) << otherState.toStdString();
    }
    EXPECT_TRUE(phones.GetPhoneNumber("US", "", "New York", "NY").startsWith(QLatin1String("+1-212-")));
}

TEST_F(PhonesTest, NumbersAreWellFormedAndWithinTheNationalBounds)
{
    const struct
    {
        const char *country, *code;
        int min, max;
    } cases[] = {
        {"DE", "49", 6, 11}, {"US", "1", 10, 10}, {"AT", "43", 7, 12}, {"CZ", "420", 9, 9}, {"TI", "999", 3, 4},
    };
    // Seven towns over 700 rounds give each country every town 100 times, also towns that its
    // table lacks and the empty one.
    const char *towns[] = {"Berlin", "Bad Münstereifel", "Wien", "Sankt Pölten", "Nowhere", "Long", ""};
    Phones phones(tables);
    for (const auto &c : cases)
        for (int i = 0; i < 700; ++i)
            expectWellFormed(phones.GetPhoneNumber(c.country, "53902", QString::fromUtf8(towns[i % 7]), "NY"), c.code,
                             c.min, c.max);
}

TEST_F(PhonesTest, GermanNumbersWithoutAnyPrefixStayWellFormed)
{
    // Berlin finds a line whose prefix is blank, and Köln finds neither an area nor a mobile line.
    // Both must still give non-empty groups and 6 to 11 digits.
    tables.setCountry("DE", "AreaCodes", DataTable::fromRows({{"Berlin", "", "10115"}}));
    tables.setCountry("DE", "MobileCodes", DataTable());
    Phones phones(tables);
    for (const char *town : {"Berlin", "Köln"})
        for (int i = 0; i < 100; ++i)
            expectWellFormed(phones.GetPhoneNumber("DE", "", QString::fromUtf8(town), ""), "49", 6, 11);
}

TEST_F(PhonesTest, CountriesWithoutDiallingCodeGetANationalNumber)
{
    Phones phones(tables);
    // Without a line for the country there is neither "+code-" nor "(0)". The third group is
    // optional in this form, but the count of at least 7 below requires it, since the first two
    // hold only 6 digits. At most 10 digits leaves it one to four.
    const QRegularExpression national(QStringLiteral("^[0-9]{3}-[0-9]{3}(-[0-9]+)?$"));
    for (int i = 0; i < 200; ++i) {
        const QString number = phones.GetPhoneNumber("ZZ", "", "Somewhere", "");
        EXPECT_TRUE(national.match(number).hasMatch()) << number.toStdString();
        EXPECT_GE(number.count(QRegularExpression(QStringLiteral("[0-9]"))), 7);
        EXPECT_LE(number.count(QRegularExpression(QStringLiteral("[0-9]"))), 10);
    }
}

TEST_F(PhonesTest, RandomDigitsOfADrawnLength)
{
    const struct
    {
        // A greatest length of zero or less gives an empty text. When min is above max, min wins:
        // 5 and 3 give five digits.
        int min, max, shortest, longest;
    } cases[] = {{0, 0, 0, 0}, {-3, -1, 0, 0}, {5, 3, 5, 5}, {4, 8, 4, 8}, {1, 1, 1, 1}};
    // The star lets the empty text pass, which the first two cases need.
    const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    for (const auto &c : cases) {
        for (int i = 0; i < 100; ++i) {
            const QString value = Phones::RandomPhone(c.min, c.max);
            EXPECT_TRUE(digits.match(value).hasMatch());
            EXPECT_GE(value.size(), c.shortest);
            EXPECT_LE(value.size(), c.longest);
        }
    }
}

// The national digits of a number: everything after "+code-", without the
// German trunk "(0)" and the hyphens.
QString nationalDigits(const QString &number, const QString &code)
{
    // This expects a number that begins with the given code; a national number without one would
    // lose its first digits.
    QString national = number.mid(code.size() + 2);
    return national.remove(QStringLiteral("(0)")).remove(QLatin1Char('-'));
}

TEST_F(PhonesTest, SubscriberNumbersBeginWhereThePlanAllows)
{
    // Local numbers of open plans never begin with 0 or 1, North American
    // exchange codes neither; a closed plan (Czechia) draws every digit.
    tables.setCountry("CZ", "AreaCodes", DataTable::fromRows({{"Praha", "2"}}));
    const struct
    {
        const char *country, *code, *town;
        // It also serves as the zero-based index of the first subscriber digit: Berlin's "30"
        // fills positions 0 and 1, so position 2 is examined. For Wien that is position 1, the
        // first digit filled in after the short prefix.
        int prefix; // national digits before the subscriber number
        bool ruled;
    } cases[] = {
        {"DE", "49", "Berlin", 2, true}, {"DE", "49", "Köln", 3, true},    {"AT", "43", "Wien", 1, true},
        {"AT", "43", "Graz", 3, true},   {"US", "1", "New York", 3, true}, {"CZ", "420", "Praha", 1, false},
    };
    Phones phones(tables);
    for (const auto &c : cases) {
        QSet<QChar> firsts;
        // In 400 draws, a digit that is allowed is almost certain to appear at this position.
        for (int i = 0; i < 400; ++i) {
            const QString number = phones.GetPhoneNumber(c.country, "", QString::fromUtf8(c.town), "NY");
            firsts.insert(nationalDigits(number, c.code).at(c.prefix));
        }
        // For a ruled country neither 0 nor 1 may appear. For Czechia it is enough that one of
        // them does.
        EXPECT_EQ(c.ruled, !firsts.contains(QLatin1Char('0')) && !firsts.contains(QLatin1Char('1')))
            << c.country << ' ' << c.town;
        // This makes sure that the first digit really varies up to 9, so that a constant digit
        // would not pass.
        EXPECT_TRUE(firsts.contains(QLatin1Char('2')) && firsts.contains(QLatin1Char('9'))) << c.town;
    }
}

TEST_F(PhonesTest, PrefixLinesMayGiveTheirNumbersOneLength)
{
    // Irish places differ in length; mobile numbers are longer than fixed ones.
    tables.setWorld(QStringLiteral("WORLD_CountryCode"),
                    DataTable::fromRows({{"Germany", "DE", "DEU", "DE", "276", "49", "6", "11"},
                                         {"Ireland", "IE", "IRL", "IE", "372", "353", "8", "9"}}));
    // The third column fixes the count of all national digits, prefix included: Galway's "91" is
    // followed by six more to make 8. Dublin leaves it empty and so keeps the country's range of 8
    // to 9.
    tables.setCountry("IE", "AreaCodes",
                      DataTable::fromRows({{"Dublin", "1", ""}, {"Galway", "91", "8"}, {"Kilkenny", "56", "9"}}));
    // Cork has no area line and takes this prefix, whose length of 9 applies in the same way.
    tables.setCountry("IE", "MobileCodes", DataTable::fromRows({{"Three", "83", "9"}}));
    tables.setCountry("DE", "MobileCodes", DataTable::fromRows({{"Telekom", "0151", "11"}}));
    const struct
    {
        const char *country, *code, *town, *start;
        int shortest, longest;
    } cases[] = {
        {"IE", "353", "Dublin", "1", 8, 9}, {"IE", "353", "Galway", "91", 8, 8}, {"IE", "353", "Kilkenny", "56", 9, 9},
        {"IE", "353", "Cork", "83", 9, 9},  {"DE", "49", "Köln", "151", 11, 11},
    };
    Phones phones(tables);
    for (const auto &c : cases) {
        QSet<int> lengths;
        for (int i = 0; i < 200; ++i) {
            const QString national = nationalDigits(phones.GetPhoneNumber(c.country, "", c.town, ""), c.code);
            EXPECT_TRUE(national.startsWith(QLatin1String(c.start))) << c.town << ": " << national.toStdString();
            // Collecting the lengths lets the test demand that both ends are reached: Dublin must
            // give 8 as well as 9 digits, while the others must show a single length.
            lengths.insert(national.size());
        }
        // QSet has no order, so the ends are searched for. The 200 rounds above ensure that the
        // set is not empty when the result is dereferenced.
        EXPECT_EQ(*std::min_element(lengths.begin(), lengths.end()), c.shortest) << c.town;
        EXPECT_EQ(*std::max_element(lengths.begin(), lengths.end()), c.longest) << c.town;
    }
}

} // namespace
