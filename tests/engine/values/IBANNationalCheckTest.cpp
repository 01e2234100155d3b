/*
 * Tests the check digits that countries place inside the BBAN, apart from the two IBAN check
 * digits. Single rules are called on known parts, and apply(), which rewrites a BBAN in place, is
 * run on registry examples that must come out unchanged. Parts for which no digit exists must be
 * drawn again, and Icelandic numbers must contain a real date. The last test joins this with the
 * generator, whose output has to satisfy both the national rules and the IBAN check.
 */
#include "engine/values/IBANNationalCheck.h"
#include "engine/values/IBANGenerator.h"
#include "platform/RandomSource.h"
#include "tests/support/FailureLimit.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

// The example IBANs of the IBAN registry: their national digits are right.
const char *const kRegistryExamples[] = {
    "FR1420041010050500013M02606",  "MC5811222000010123456789030",
    "IT60X0542811101000000123456",  "SM86U0322509800000000270100",
    "PT50000201231234567890154",    "CZ6508000000192000145399",
    "SK3112000000198742637541",     "HU42117730161111101800000000",
    "PL61109010140000071219812874", "HR1210010051863000160",
    "EE382200221020145685",         "FI2112345600000785",
    "AL47212110090000000235698741", "BA391290079401028494",
    "RS35260005601001611379",       "MK07250120000058984",
    "SI56263300012039086",          "ME25505000012345678951",
    "TR330006100519786457841326",   "BE68539007547034",
    "ES9121000418450200051332",     "NO9386011117947",
};

} // namespace

TEST(IBANNationalCheck, RegistryExamplesKeepTheirDigits)
{
    // Applying the rules to a registry example changes nothing.
    for (const char *example : kRegistryExamples) {
        // The first four characters are the country and the IBAN check digits, so the BBAN starts
        // at index 4. The country goes to apply() separately because it selects the rules.
        const QString iban = QString::fromLatin1(example);
        QString bban = iban.mid(4);
        IBANNationalCheck::apply(iban.left(2), bban);
        EXPECT_EQ(bban, iban.mid(4)) << example;
        EXPECT_TRUE(IBANNationalCheck::hasRules(iban.left(2))) << example;
    }
    EXPECT_FALSE(IBANNationalCheck::hasRules(QStringLiteral("DE")));
}

TEST(IBANNationalCheck, RulesOnKnownParts)
{
    struct Case
    {
        // The rules share this signature, which lets one table hold them all. An empty result
        // means that the part has no check digit.
        QString (*rule)(QStringView);
        const char *part;
        const char *check;
    };
    const Case cases[] = {
        {&IBANNationalCheck::ribKey, "20041010050500013M026", "06"},
        {&IBANNationalCheck::cin, "0542811101000000123456", "X"},
        {&IBANNationalCheck::mod97Pair, "2633000120390", "86"},
        {&IBANNationalCheck::belgian, "5390075470", "34"},
        {&IBANNationalCheck::belgian, "0000000097", "97"}, // 0 mod 97 reads 97
        {&IBANNationalCheck::spanish, "21000418", "4"},
        {&IBANNationalCheck::spanish, "0200051332", "5"},
        {&IBANNationalCheck::czech, "19200014539", ""}, // longer than the weights
        {&IBANNationalCheck::czech, "200014539", "9"},
        {&IBANNationalCheck::czech, "00001", "9"},
        {&IBANNationalCheck::norwegian, "8601111794", "7"},
        {&IBANNationalCheck::weights9731, "1177301", "6"},
        {&IBANNationalCheck::weights3971, "1090101", "4"},
        {&IBANNationalCheck::mod11_10, "100100", "5"},
        {&IBANNationalCheck::estonian, "0022102014568", "5"},
        {&IBANNationalCheck::luhn, "1234560000078", "5"},
        {&IBANNationalCheck::reserveZero, "", "0"},
        // A part that is not all digits has no check.
        {&IBANNationalCheck::mod97Pair, "12A4", ""},
        {&IBANNationalCheck::weights9731, "12-4", ""},
    };
    // Two rows worked by hand: for norwegian, 8601111794 weighted 5 4 3 2 7 6 5 4 3 2 sums to 147,
    // which leaves 4 modulo 11, and 11 - 4 is 7. For czech, the weights are aligned to the right,
    // so the last digit of 00001 weighs 2 and the check is 11 - 2 = 9.
    for (const Case &c : cases)
        EXPECT_EQ(c.rule(QString::fromLatin1(c.part)), QString::fromLatin1(c.check)) << c.part;
}

TEST(IBANNationalCheck, Mod11PartsWithoutDigitAreDrawnAgain)
{
    // Prefix and account of 0 give a check of 0; an account whose weighted
    // sum leaves 1 has no digit and is drawn anew with its own digits only.
    RandomSource::seed(97);
    QString czech = QStringLiteral("08000000002000000000");
    // The BBAN is 4 digits of bank, 6 of prefix and 10 of account, the last being the check. Here
    // 2 times the weight 6 is 12, which leaves 1 modulo 11 and would need the digit 10. Without
    // this precondition nothing would have to be redrawn and the test would prove little.
    ASSERT_TRUE(IBANNationalCheck::czech(QStringView(czech).mid(10, 9)).isEmpty());
    IBANNationalCheck::apply(QStringLiteral("CZ"), czech);
    EXPECT_EQ(czech.left(10), QStringLiteral("0800000000"));
    EXPECT_FALSE(IBANNationalCheck::czech(QStringView(czech).mid(10, 9)).isEmpty());
    EXPECT_EQ(czech.mid(19), IBANNationalCheck::czech(QStringView(czech).mid(10, 9)));

    QString norwegian = QStringLiteral("86018000000");
    // The weighted sum is 40 + 24 + 2 + 56 = 122, which again leaves 1 modulo 11. The bank code
    // 8601 has to survive the new draw.
    ASSERT_TRUE(IBANNationalCheck::norwegian(QStringView(norwegian).left(10)).isEmpty());
    IBANNationalCheck::apply(QStringLiteral("NO"), norwegian);
    EXPECT_TRUE(norwegian.startsWith(QStringLiteral("8601")));
    EXPECT_EQ(norwegian.mid(10), IBANNationalCheck::norwegian(QStringView(norwegian).left(10)));
}

TEST(IBANNationalCheck, KennitalaHasARealDateCheckAndCentury)
{
    RandomSource::seed(354);
    // The ninth digit is the check digit itself. With its weight of 1 it brings the sum to a
    // multiple of 11, so no separate subtraction is needed.
    static const int weights[] = {3, 2, 7, 6, 5, 4, 3, 2, 1};
    FailureLimit limit;
    for (int i = 0; i < 500 && limit.more(); ++i) {
        const QString k = IBANNationalCheck::kennitala(QStringView());
        ASSERT_EQ(k.size(), 10);
        // The last digit gives the century and the first six the day, month and year. A 9 at the
        // end with the year 74 means 1974, a 0 with the year 05 means 2005.
        const int century = k.at(9) == QLatin1Char('9') ? 1900 : 2000;
        EXPECT_TRUE(k.at(9) == QLatin1Char('9') || k.at(9) == QLatin1Char('0')) << k.toStdString();
        EXPECT_TRUE(QDate(century + k.mid(4, 2).toInt(), k.mid(2, 2).toInt(), k.left(2).toInt()).isValid())
            << k.toStdString();
        int sum = 0;
        for (int d = 0; d < 9; ++d)
            sum += k.at(d).digitValue() * weights[d];
        EXPECT_EQ(sum % 11, 0) << k.toStdString();
    }
}

TEST(IBANNationalCheck, GeneratedIbansCarryTheirNationalDigits)
{
    // The generator's random BBANs pass the rules again unchanged, and the
    // IBAN check digits are computed after the national ones.
    RandomSource::seed(1312);
    FailureLimit limit;
    for (const QString &country : IBANGenerator::get_all_supported_countries()) {
        for (int i = 0; i < 200 && limit.more(); ++i) {
            const QString iban = IBANGenerator::generate_iban(country, QString(), QString(), QString());
            ASSERT_TRUE(IBANGenerator::is_valid_iban(iban)) << iban.toStdString();
            // A kennitala is drawn, not computed from the BBAN.
            if (country != QLatin1String("IS")) {
                QString again = iban.mid(4);
                IBANNationalCheck::apply(country, again);
                EXPECT_EQ(again, iban.mid(4)) << iban.toStdString();
            }
            if (country == QLatin1String("TR")) {
                // Index 9 follows "TR", two check digits and five digits of bank code. It is the
                // reserved digit, which has to be 0.
                EXPECT_EQ(iban.at(9), QLatin1Char('0')) << iban.toStdString();
            }
        }
    }
}
