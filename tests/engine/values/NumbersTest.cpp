/*
 * Checks the texts that Numbers builds: pattern-driven numbers, Czech and Slovak birth numbers and
 * VAT numbers. Each test starts from the same random seed, and Numbers draws its class characters
 * through a callback into the fixture's PassChars. Patterns run through the number() helper with a
 * default German record, while the single number types are also called directly as static
 * functions. Where the result is random, the tests draw it many times and match its layout or
 * recompute its check digits.
 */
#include "engine/values/Numbers.h"
#include "engine/values/PassChars.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// ISO 7064 MOD 11,10 validation, run over the digits and the check digit:
// the number is valid when the last running sum is 1.
bool passesMod11_10(const QString &digits)
{
    // A zero sum is replaced by 10, which keeps product between 1 and 10 and never 0. For
    // 136695976 the sums run 1, 5, 6, 7, 2, 9, 6, 8, 1, so the number passes.
    int product = 10;
    int sum = 0;
    for (const QChar c : digits) {
        sum = (product + c.digitValue()) % 10;
        if (sum == 0)
            sum = 10;
        product = (sum * 2) % 11;
    }
    // For empty input the loop is skipped and sum is still 0, so the result is false.
    return sum == 1;
}

class NumbersTest : public ::testing::Test
{
protected:
    // Seeding before each test makes its draws repeatable whatever other tests ran earlier.
    void SetUp() override { RandomSource::seed(42); }

    PassChars passChars;
    // The callback reaches passChars through this, so passChars must be declared first: members
    // are built in declaration order and destroyed in reverse.
    Numbers numbers{[this](QChar c) { return passChars.RandomChar(c); }};

    // Month and day are passed without a leading zero, so an expected "03" or "05" also proves the
    // padding.
    QString number(const QString &pattern, const QString &forename = QStringLiteral("Anna"),
                   const QString &lastname = QStringLiteral("Berg"), const QString &year = QStringLiteral("1985"),
                   const QString &month = QStringLiteral("3"), const QString &day = QStringLiteral("5")) const
    {
        return numbers.CreateAnyNumber(pattern, QStringLiteral("DE"), QStringLiteral("w"), forename, lastname, year,
                                       month, day);
    }
};

TEST_F(NumbersTest, TokenRunsYieldBirthDateAndNameParts)
{
    const struct
    {
        // One or two Y give the short year, three or more the full one, while M and D give two
        // digits at each run length tested. F takes one or two letters of the name, but three give
        // all of it: "FFF" yields the four letters of ANNA. "DYD" is three separate runs. Text in
        // lower case is copied, so "vat" and "Persid" do not act as the keywords VAT and PERSID.
        const char *pattern;
        const char *value;
    } cases[] = {
        {"Y", "85"},
        {"YY", "85"},
        {"YYY", "1985"},
        {"YYYY", "1985"},
        {"YYYYY", "1985"},
        {"MMMM", "03"},
        {"M", "03"},
        {"DDD", "05"},
        {"F", "A"},
        {"FF", "AN"},
        {"FFF", "ANNA"},
        {"F-F", "A-A"},
        {"LLLLLL", "BERG"},
        {"YYMMDD-FL", "850305-AB"},
        {"DYD",
         "05"
         "85"
         "05"},
        {"abc3-9/ .", "abc3-9/ ."},
        {"vat", "vat"},
        {"Persid", "Persid"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(number(QString::fromLatin1(c.pattern)), QString::fromLatin1(c.value)) << c.pattern;
}

TEST_F(NumbersTest, EmptySourcesGiveOneHyphenPerLetter)
{
    // The hyphens keep the length of the run: two for FF, the literal one, and three for LLL make
    // six.
    EXPECT_EQ(number("FF-LLL", "", ""), QStringLiteral("------"));
    EXPECT_EQ(number("YYYY.MM.DD", "Anna", "Berg", "", "", ""), QStringLiteral("----.--.--"));
}

TEST_F(NumbersTest, ClassLettersYieldCharactersOfTheirClass)
{
    // The default pattern: date, initials, digits, capitals, digits or capitals.
    const QRegularExpression expected(QStringLiteral("^850305-AB-[0-9]{3}\\.[A-Z]{3}/[0-9A-Z]{3}-[A-Z][0-9][0-9A-Z]$"));
    // The digits 1 and 2 are class letters in a pattern, unlike the 3 and 9 that are copied above.
    const QRegularExpression passport(QStringLiteral("^[a-zA-Z][CFGHJK][CFGHJKLMNPRTVWXYZ0-9]$"));
    for (int i = 0; i < 2000; ++i) {
        const QString value = number(QStringLiteral("YYMMDD-FL-NNN.UUU/XXX-UNX"));
        EXPECT_TRUE(expected.match(value).hasMatch()) << value.toStdString();
        const QString letters = number(QStringLiteral("A12"));
        EXPECT_TRUE(passport.match(letters).hasMatch()) << letters.toStdString();
    }
}

TEST_F(NumbersTest, BirthNumbersFollowTheCzechAndSlovakRule)
{
    const struct
    {
        const char *country, *gender, *year, *month, *day;
        // For a woman 50 is added to the month, so March becomes 53 and December 62; "W" counts as
        // "w", while "d" leaves the month as it is.
        const char *date; // the YYMMDD part
    } cases[] = {
        {"CZ", "w", "1985", "3", "5", "855305"},   {"CZ", "m", "1985", "3", "5", "850305"},
        {"SK", "W", "2004", "12", "31", "046231"}, {"SK", "d", "1954", "1", "1", "540101"},
        {"CZ", "w", "2000", "10", "9", "006009"},
    };
    for (const auto &c : cases) {
        for (int i = 0; i < 300; ++i) {
            const QString id = Numbers::CreatePERSID(c.country, c.year, c.month, c.day, c.gender);
            // Six date digits, the slash and four more digits make 11. The assertion ends the test
            // here, so at(6) below is not reached with a shorter text.
            ASSERT_EQ(id.size(), 11) << id.toStdString();
            EXPECT_EQ(id.left(6), QLatin1String(c.date));
            EXPECT_EQ(id.at(6), QLatin1Char('/'));
            // Without the slash the ten digits form one number divisible by 11. It can exceed a
            // 32-bit int, hence toLongLong.
            const QString digits = id.left(6) + id.mid(7);
            EXPECT_EQ(digits.toLongLong() % 11, 0) << id.toStdString();
        }
    }
}

TEST_F(NumbersTest, BirthNumbersBefore1954HaveThreeDigitsAfterTheSlash)
{
    const QRegularExpression older(QStringLiteral("^505305/[0-9]{3}$"));
    EXPECT_TRUE(older.match(Numbers::CreatePERSID("CZ", "1950", "3", "5", "w")).hasMatch());
}

TEST_F(NumbersTest, BirthNumbersOnlyForCzechAndSlovakRecords)
{
    // The country code is compared with its case, so "cz" gives nothing.
    for (const char *country : {"DE", "AT", "cz", ""})
        EXPECT_TRUE(Numbers::CreatePERSID(country, "1985", "3", "5", "w").isEmpty()) << country;
    // The keyword PERSID passes through the same country rule: a German record gets an empty text,
    // not the word itself.
    EXPECT_TRUE(numbers.CreateAnyNumber("PERSID", "DE", "m", "A", "B", "1985", "3", "5").isEmpty());
    EXPECT_EQ(numbers.CreateAnyNumber("PERSID", "CZ", "m", "A", "B", "1985", "3", "5").left(6),
              QStringLiteral("850305"));
}

TEST_F(NumbersTest, VatNumbersHaveTheNationalLayout)
{
    // The check characters are validated by the stdnum oracle; here the
    // layout each country quotes its numbers in, and the code and 12 digits
    // of the countries without a national rule.
    const struct
    {
        // The layout spells out the prefix because it can differ from the country code: MC gives
        // FR, GR gives EL and UK gives GB.
        const char *country, *layout;
    } cases[] = {
        {"AT", "ATU[0-9]{8}"},
        {"BE", "BE[0-9]{9}"},
        {"CH", "CHE[0-9]{9}MWST"},
        {"CY", "CY10[0-9]{6}[A-Z]"},
        {"DE", "DE[1-9][0-9]{8}"},
        {"ES", "ES[AB][0-9]{8}"},
        {"FR", "FR[0-9]{2}[1-9][0-9]{8}"},
        {"MC", "FR[0-9]{2}000[0-9]{6}"},
        {"GR", "EL[0-9]{9}"},
        {"IE", "IE[0-9]{7}[A-W]"},
        {"NL", "NL[0-9]{9}B0[1-9]"},
        {"NO", "NO[89][0-9]{8}MVA"},
        {"SE", "SE556[0-9]{7}01"},
        {"SI", "SI[1-9][0-9]{7}"},
        {"UK", "GB[1-9][0-9]{8}"},
        {"AD", "AD[AL]7[0-9]{5}[A-Z]"},
        {"AL", "AL[JKL][0-9]{8}[A-Z]"},
        {"US", "US[0-9]{12}"},
        {"CA", "CA[0-9]{12}"},
        {"LI", "LI[0-9]{12}"},
        {"XX", "XX[0-9]{12}"},
    };
    for (const auto &c : cases) {
        // anchoredPattern makes the expression cover the whole text, so extra characters at either
        // end fail.
        const QRegularExpression layout(QRegularExpression::anchoredPattern(QString::fromLatin1(c.layout)));
        for (int i = 0; i < 50; ++i) {
            const QString vat = numbers.CreateAnyNumber("VAT", c.country, "m", "A", "B", "1985", "3", "5");
            EXPECT_TRUE(layout.match(vat).hasMatch()) << c.country << ": " << vat.toStdString();
        }
    }
}

TEST_F(NumbersTest, VatCheckDigitsOfGermanyAndBelgium)
{
    // Mod11_10 gets the eight digits without the check digit and returns the ninth.
    EXPECT_EQ(Numbers::Mod11_10(QStringLiteral("13669597")), 6); // DE136695976
    for (int i = 0; i < 3000; ++i) {
        const QString de = Numbers::CreateVAT(QStringLiteral("DE"));
        EXPECT_TRUE(passesMod11_10(de.mid(2))) << de.toStdString();
        EXPECT_NE(de.at(2), QLatin1Char('0')) << de.toStdString();
        const QString be = Numbers::CreateVAT(QStringLiteral("BE"));
        // Seven digits plus the two-digit ending must be a multiple of 97. For example, 1234567
        // leaves 48, so 49 fits: 1234616 is 97 times 12728.
        EXPECT_EQ((be.mid(2, 7).toInt() + be.mid(9).toInt()) % 97, 0) << be.toStdString();
    }
}

TEST_F(NumbersTest, DigitSumMultipleOfEleven)
{
    const struct
    {
        const char *text;
        // The digits are added up and other characters skipped: "29" and "9/2" both give 11,
        // "19/85-0" gives 23. A sum of 0 counts as a multiple.
        bool multiple;
    } cases[] = {{"0", true}, {"29", true}, {"1985030512", false}, {"19/85-0", false}, {"9/2", true}};
    for (const auto &c : cases)
        EXPECT_EQ(Numbers::quermod11(c.text), c.multiple) << c.text;
}

} // namespace
