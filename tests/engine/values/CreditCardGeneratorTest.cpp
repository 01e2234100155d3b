/*
 * Covers the card generator from its parts up to whole cards. Plain tests check the static helpers
 * for Luhn digits, provider numbers, grouping and security code length against fixed tables. The
 * fixture tests then draw complete number, expiry and code triples through GetCreditCard, which
 * takes a table of listed cards, a ConfigRecord and the percentage of listed cards wanted. Those
 * draws depend on a seeded random source and a pinned clock, which the fixture sets before each
 * test.
 */
#include "engine/values/CreditCardGenerator.h"
#include "config/ConfigRecord.h"
#include "engine/DataTable.h"
#include "platform/Clock.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// Searches anywhere in the text, so a pattern must bring its own ^ and $ to cover the whole value.
bool matches(const char *pattern, const QString &text)
{
    return QRegularExpression(QString::fromLatin1(pattern)).match(text).hasMatch();
}

class CreditCardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed seed repeats the same draws on each run, so expectations about counts, such as
        // the American Express one, do not vary.
        RandomSource::seed(7812);
        // The expiry test derives its list of allowed months from this date; change both together.
        Clock::setNow(QDateTime(QDate(2026, 12, 16), QTime(12, 0)));
        // Each test starts with well-formed values; the negative test switches all three flags on
        // itself.
        for (const char *key : {"NegCreditCard", "NegExpirationDate", "NegCVV"})
            config.set(QString::fromLatin1(key), false);
        config.set(QStringLiteral("MaxCreditCard"), 17);
    }
    // The clock is static state shared with other tests in the same program, so a pinned date
    // would otherwise stay in force after this fixture.
    void TearDown() override { Clock::reset(); }

    ConfigRecord config;
};

} // namespace

TEST(CreditCardLuhn, KnownNumbersAndCheckDigits)
{
    struct Case
    {
        const char *number;
        bool valid;
    };
    // Blanks are not skipped, so callers must strip a grouped number first. The empty string is
    // refused, while "0" passes because its sum is 0.
    const Case cases[] = {
        {"4111111111111111", true},
        {"378282246310005", true},
        {"30569309025904", true},
        {"6011111111111117", true},
        {"79927398713", true},
        {"4111111111111112", false},
        {"79927398710", false},
        {"4111 1111 1111 1111", false},
        {"", false},
        {"0", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CreditCardGenerator::is_validCC(QString::fromLatin1(c.number)), c.valid) << c.number;
    // Doubling every second digit from the right, with 9 taken off results above 9, gives 67 for
    // 7992739871; 3 more makes 70, a multiple of ten.
    EXPECT_EQ(CreditCardGenerator::get_check_digit(QStringLiteral("7992739871")), 3);
    EXPECT_EQ(CreditCardGenerator::luhn_checksum(QStringLiteral("79927398713")), 0);
    EXPECT_NE(CreditCardGenerator::luhn_checksum(QStringLiteral("79927398714")), 0);
}

TEST(CreditCardGenerated, EveryProviderHasItsPrefixLengthAndCheckDigit)
{
    // This test does not use the fixture, so it needs a seed of its own.
    RandomSource::seed(42);
    struct Case
    {
        const char *provider;
        const char *prefix;
        int length;
        // The range the first four digits must lie in.
        int firstFourLow;
        int firstFourHigh;
    };
    // Only for JCB is the range narrower than the prefix: 3500 starts with 35 but lies below 3528.
    // In the other rows the range follows from the prefix, as 34 gives 3400 to 3499.
    const Case cases[] = {
        {"Visa", "4", 16, 4000, 4999},
        {"MasterCard", "5", 16, 5000, 5999},
        {"American Express", "34", 15, 3400, 3499},
        {"American Express 2", "37", 15, 3700, 3799},
        {"Discover", "6011", 16, 6011, 6011},
        {"Diners Club", "36", 14, 3600, 3699},
        {"JCB", "35", 16, 3528, 3589},
        {"UnionPay", "62", 16, 6200, 6299},
        {"Maestro", "50", 16, 5000, 5099},
    };
    for (const Case &c : cases) {
        // Starting from the opposite extremes lets the first number set both values. A single
        // number outside the range then shows up in one of them after the loop.
        int lowest = 9999, highest = 0;
        for (int i = 0; i < 400; ++i) {
            const QString number = CreditCardGenerator::generate_valid_credit_card(QString::fromLatin1(c.provider));
            EXPECT_TRUE(number.startsWith(QLatin1String(c.prefix))) << c.provider;
            EXPECT_EQ(number.size(), c.length) << c.provider;
            EXPECT_TRUE(CreditCardGenerator::is_validCC(number)) << number.toStdString();
            lowest = qMin(lowest, number.left(4).toInt());
            highest = qMax(highest, number.left(4).toInt());
        }
        EXPECT_GE(lowest, c.firstFourLow) << c.provider;
        EXPECT_LE(highest, c.firstFourHigh) << c.provider;
    }
    // The whole JCB range is reached, its ends included.
    bool jcbEnds[2] = {false, false};
    // Stops as soon as both ends have been seen. With 62 possible values, 5000 even draws would
    // practically never miss one.
    for (int i = 0; i < 5000 && !(jcbEnds[0] && jcbEnds[1]); ++i) {
        const int firstFour = CreditCardGenerator::generate_valid_credit_card(QStringLiteral("JCB")).left(4).toInt();
        jcbEnds[0] = jcbEnds[0] || firstFour == 3528;
        jcbEnds[1] = jcbEnds[1] || firstFour == 3589;
    }
    EXPECT_TRUE(jcbEnds[0] && jcbEnds[1]);
    // An explicit length replaces the 16 digits Visa gets by default.
    EXPECT_EQ(CreditCardGenerator::generate_valid_credit_card(QStringLiteral("Visa"), 19).size(), 19);

    QString error;
    EXPECT_TRUE(CreditCardGenerator::generate_valid_credit_card(QStringLiteral("Acme"), 0, &error).isEmpty());
    // The message is compared in full, so a new, renamed or reordered provider has to be changed
    // here too.
    EXPECT_EQ(error,
              QStringLiteral("Unsupported provider. Choose from: Visa, MasterCard, American Express, "
                             "American Express 2, Discover, Diners Club, JCB, UnionPay, Maestro"));
}

TEST(CreditCardFormat, BlocksOfFour)
{
    // A short last block stays short and gets no trailing blank.
    EXPECT_EQ(CreditCardGenerator::groupInFours(QStringLiteral("378282246310005")),
              QStringLiteral("3782 8224 6310 005"));
    EXPECT_EQ(CreditCardGenerator::groupInFours(QStringLiteral("4111111111111111111")),
              QStringLiteral("4111 1111 1111 1111 111"));
    // The negative form shows at most sixteen characters and always three blanks.
    EXPECT_EQ(CreditCardGenerator::FourBlocks(QStringLiteral("4111111111111111999")),
              QStringLiteral("4111 1111 1111 1111"));
    // The slices are "1234", "5" and two empty ones, and the three separators remain, hence two
    // blanks at the end.
    EXPECT_EQ(CreditCardGenerator::FourBlocks(QStringLiteral("12345")), QStringLiteral("1234 5  "));
    EXPECT_EQ(CreditCardGenerator::FourBlocks(QString()), QStringLiteral("   "));
}

TEST(CreditCardFormat, GroupedAsTheBrandPrintsIt)
{
    struct Case
    {
        const char *digits;
        const char *printed;
        int cvv;
    };
    // Numbers starting with 34 or 37 print as 4-6-5, the fourteen-digit ones as 4-6-4, and the
    // rest in fours with a shorter last block where needed. A four-digit code goes with 4-6-5
    // alone.
    const Case cases[] = {
        {"378282246310005", "3782 822463 10005", 4},
        {"341111111111111", "3411 111111 11111", 4},
        {"30569309025904", "3056 930902 5904", 3},
        {"36000000000008", "3600 000000 0008", 3},
        {"4111111111111111", "4111 1111 1111 1111", 3},
        {"4222222222222", "4222 2222 2222 2", 3},
        {"6011000000000000004", "6011 0000 0000 0000 004", 3},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CreditCardGenerator::GroupAsPrinted(QString::fromLatin1(c.digits)), QLatin1String(c.printed));
        EXPECT_EQ(CreditCardGenerator::CvvLength(QString::fromLatin1(c.digits)), c.cvv) << c.digits;
    }
}

TEST_F(CreditCardTest, SecurityCodesHaveTheLengthOfTheBrand)
{
    // Generated cards of every brand, and listed ones whose rule leaves the
    // length to the brand: American Express four digits, the others three.
    const DataTable cards = DataTable::fromRows({
        {"American Express", "3782 822463 10005", "> today", "Any 3 digits"},
        {"American Express", "3714 496353 98431", "> today", ""},
        {"Visa", "4111 1111 1111 1111", "> today", "Any 3 digits"},
    });
    int amex = 0;
    // At 0 the cards are generated, at 100 they come from the table above.
    for (const int percentage : {0, 100}) {
        for (int i = 0; i < 600; ++i) {
            const CardTriple card = CreditCardGenerator::GetCreditCard(cards, config, percentage);
            const bool isAmex =
                card.number.startsWith(QLatin1String("34")) || card.number.startsWith(QLatin1String("37"));
            amex += isAmex;
            // The brand wins over "Any 3 digits": the listed card 3782 822463 10005 must still get
            // four.
            EXPECT_TRUE(matches(isAmex ? "^[0-9]{4}$" : "^[0-9]{3}$", card.cvv))
                << card.number.toStdString() << " " << card.cvv.toStdString();
            // The second pattern has no end anchor and allows blocks of four to six, so it accepts
            // both 4-4-4-4 and 4-6-4.
            EXPECT_TRUE(matches(isAmex ? "^[0-9]{4} [0-9]{6} [0-9]{5}$" : "^[0-9]{4}( [0-9]{4,6})+", card.number))
                << card.number.toStdString();
        }
    }
    // Keeps the four-digit branch from going untested: more than 300 of the 1200 cards must be
    // American Express.
    EXPECT_GT(amex, 300);
}

TEST_F(CreditCardTest, ListedNumbersKeepTheirRules)
{
    const DataTable cards = DataTable::fromRows({{"Visa", "4988 4388 4388 4305", "03/30", "737"}});
    for (int i = 0; i < 20; ++i) {
        const CardTriple card = CreditCardGenerator::GetCreditCard(cards, config, 100);
        EXPECT_EQ(card.number, QStringLiteral("4988 4388 4388 4305"));
        EXPECT_EQ(card.expiry, QStringLiteral("03/30"));
        EXPECT_EQ(card.cvv, QStringLiteral("737"));
    }
    // A nineteen-digit test number stays whole; "Any 4 digits" gives four.
    QString nineteen = QStringLiteral("601100000000000000");
    // The digits 6011 and fourteen zeros sum to 9, so the check digit is 1. Without a valid one
    // the row would be replaced by a generated card.
    nineteen += QChar('0' + CreditCardGenerator::get_check_digit(nineteen));
    const CardTriple longCard = CreditCardGenerator::GetCreditCard(
        DataTable::fromRows({{"Discover", nineteen, "> today", "Any 4 digits"}}), config, 100);
    // FourBlocks would cut this number after sixteen digits.
    EXPECT_EQ(longCard.number, CreditCardGenerator::groupInFours(nineteen));
    EXPECT_TRUE(matches("^[0-9]{4}$", longCard.cvv));
}

TEST_F(CreditCardTest, GeneratedNumbersReplaceInvalidOrUnchosenOnes)
{
    struct Case
    {
        QVector<QStringList> rows;
        int percentage;
    };
    // In order: a valid card at 0 percent, a wrong check digit, hyphens as separators, a row with
    // no expiry or code, and an empty table.
    const Case cases[] = {
        {{{"Visa", "4111 1111 1111 1111", "03/30", "737"}}, 0},
        {{{"Visa", "4111 1111 1111 1112", "03/30", "737"}}, 100},
        {{{"Visa", "4111-1111-1111-1111", "03/30", "737"}}, 100},
        {{{"Visa"}}, 100},
        {{}, 100},
    };
    for (const Case &c : cases) {
        for (int i = 0; i < 20; ++i) {
            const CardTriple card =
                CreditCardGenerator::GetCreditCard(DataTable::fromRows(c.rows), config, c.percentage);
            EXPECT_TRUE(CreditCardGenerator::is_validCC(QString(card.number).remove(QLatin1Char(' '))))
                << card.number.toStdString();
            // A random expiry reaches April 2028 at the latest, so 03/30 could only come from the
            // listed row. The code 737 might be drawn by chance, so just its length and digits are
            // checked.
            EXPECT_NE(card.expiry, QStringLiteral("03/30"));
            EXPECT_EQ(card.cvv.size(), CreditCardGenerator::CvvLength(QString(card.number).remove(QLatin1Char(' '))));
            EXPECT_TRUE(matches("^[0-9]{3,4}$", card.cvv)) << card.cvv.toStdString();
        }
    }
}

TEST_F(CreditCardTest, RandomExpiryLiesWithin500Days)
{
    // 16 December 2026 plus 0 to 500 days: December 2026 to April 2028.
    const QStringList allowed = [] {
        QStringList months;
        // 500 days after the pinned date is 29 April 2028, which makes 17 months. Stepping from
        // the first of each month avoids the shortening addMonths applies at month ends.
        for (QDate d(2026, 12, 1); d <= QDate(2028, 4, 1); d = d.addMonths(1))
            months << d.toString(QStringLiteral("MM/yy"));
        return months;
    }();
    for (int i = 0; i < 300; ++i) {
        const CardTriple card = CreditCardGenerator::GetCreditCard(DataTable(), config, 25);
        EXPECT_TRUE(allowed.contains(card.expiry)) << card.expiry.toStdString();
    }
}

TEST_F(CreditCardTest, NegativeValuesKeepTheirMalformedForms)
{
    config.set(QStringLiteral("NegCreditCard"), true);
    config.set(QStringLiteral("NegExpirationDate"), true);
    config.set(QStringLiteral("NegCVV"), true);
    // A valid listed card at 100 percent, so the checks below also show that the negative flags
    // take precedence over the table.
    const DataTable cards = DataTable::fromRows({{"Visa", "4988 4388 4388 4305", "03/30", "737"}});
    for (int i = 0; i < 200; ++i) {
        const CardTriple card = CreditCardGenerator::GetCreditCard(cards, config, 100);
        // 13 to 22 digits drawn, 13 to 16 shown.
        EXPECT_TRUE(matches("^[0-9]{4} [0-9]{4} [0-9]{4} [0-9]{1,4}$", card.number)) << card.number.toStdString();
        // Months 13 to 20 do not exist, so the date is malformed whatever its year.
        EXPECT_TRUE(matches("^(1[3-9]|20)/(1[7-9]|2[0-9]|3[0-5])$", card.expiry)) << card.expiry.toStdString();
        EXPECT_TRUE(matches("^[0-9]{5}$", card.cvv));
    }
    // No negative number passes the Luhn check, one in ten would by chance;
    // nor does one of 14 digits or more begin as UnionPay's do (62, 81),
    // which validators take without one: one in fifty would.
    for (const int maximum : {5, 17, 20}) {
        config.set(QStringLiteral("MaxCreditCard"), maximum);
        for (int i = 0; i < 2000; ++i) {
            // The checks apply to the digits as shown, after any cut to sixteen, since those are
            // what a validator would receive.
            const QString digits = CreditCardGenerator::GetCreditCard(cards, config, 100).number.remove(u' ');
            ASSERT_FALSE(CreditCardGenerator::luhn_checksum(digits) == 0) << digits.toStdString();
            ASSERT_FALSE(digits.size() >= 14 && (digits.startsWith(u"62") || digits.startsWith(u"81")))
                << digits.toStdString();
        }
    }
    // No digits are left to draw, so just the separators of FourBlocks remain.
    config.set(QStringLiteral("MaxCreditCard"), -5);
    EXPECT_EQ(CreditCardGenerator::GetCreditCard(cards, config, 100).number, QStringLiteral("   "));
}
