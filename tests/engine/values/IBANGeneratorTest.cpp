/*
 * Checks the IBAN generator against known accounts and against its own validity check. Published
 * country and BBAN pairs must give their published check digits, and generated IBANs must have the
 * length of their country's layout. Further cases pin down where supplied bank, branch and account
 * numbers land in the BBAN, and which results stand for an unknown country or an unusable number.
 * The tests that expect random digits seed the random source first, so that a failure can be
 * repeated.
 */
#include "engine/values/IBANGenerator.h"
#include "platform/RandomSource.h"
#include "tests/support/FailureLimit.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// Published IBANs of real accounts split into country and BBAN, with their
// check digits.
struct KnownIban
{
    const char *country;
    const char *bban;
    const char *check;
};

const KnownIban kKnown[] = {
    {"DE", "370400440532013000", "89"},
    {"GB", "WEST12345698765432", "82"},
    {"FR", "20041010050500013M02606", "14"},
    {"NL", "ABNA0417164300", "91"},
    {"BE", "539007547034", "68"},
    {"CH", "00762011623852957", "93"},
    {"NO", "86011117947", "93"},
    {"MT", "MALT011000012345MTLCAST001S", "84"},
};

} // namespace

TEST(IBANGeneratorTest, CheckDigitsMatchPublishedIbans)
{
    for (const KnownIban &k : kKnown) {
        const QString country = QString::fromLatin1(k.country);
        const QString bban = QString::fromLatin1(k.bban);
        // The check digits are 98 minus the remainder of BBAN, country letters as numbers and "00"
        // divided by 97. For BE, 539007547034 followed by 111400 (B is 11, E is 14) leaves 30, and
        // 98 - 30 gives "68".
        EXPECT_EQ(IBANGenerator::calculate_iban_checksum(country, bban), QString::fromLatin1(k.check)) << k.country;
        EXPECT_TRUE(IBANGenerator::is_valid_iban(country + QString::fromLatin1(k.check) + bban)) << k.country;
    }
}

TEST(IBANGeneratorTest, EveryLayoutGivesAnIbanOfItsLength)
{
    RandomSource::seed(112);
    const QStringList countries = IBANGenerator::get_all_supported_countries();
    // A country added to or taken from the layouts changes this count. The assertion also keeps
    // the loops below from passing on an empty list.
    ASSERT_EQ(countries.size(), 60);
    FailureLimit limit;
    for (const QString &country : countries) {
        for (int i = 0; i < 20 && limit.more(); ++i) {
            const QString iban = IBANGenerator::generate_iban(country, QString(), QString(), QString());
            EXPECT_EQ(iban.size(), IBANGenerator::ibanLength(country)) << iban.toStdString();
            EXPECT_TRUE(IBANGenerator::is_valid_iban(iban)) << iban.toStdString();
        }
    }
}

TEST(IBANGeneratorTest, NumbersFillTheirRunsAndAreCut)
{
    RandomSource::seed(7);
    // A German BBAN is 8 digits of bank code and 10 of account. The ten-digit bank code is cut to
    // 12345678, and "42" opens the account run, whose other eight digits are drawn.
    const QString bban = IBANGenerator::generate_bban(QStringLiteral("DE"), QStringLiteral("1234567899"), QString(),
                                                      QStringLiteral("42"));
    ASSERT_EQ(bban.size(), 18);
    EXPECT_EQ(bban.left(10), QStringLiteral("1234567842"));

    const QString es = IBANGenerator::generate_bban(QStringLiteral("ES"), QStringLiteral("2100"),
                                                    QStringLiteral("0418"), QStringLiteral("0200051332"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^21000418[0-9]{2}0200051332$")).match(es).hasMatch())
        << es.toStdString();

    // The Italian CIN is a letter in front of the bank code.
    const QString it =
        IBANGenerator::generate_bban(QStringLiteral("IT"), QStringLiteral("03069"), QStringLiteral("09606"), QString());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]0306909606[0-9]{12}$")).match(it).hasMatch())
        << it.toStdString();
}

TEST(IBANGeneratorTest, UnknownCountryAndUnreadableBban)
{
    EXPECT_EQ(IBANGenerator::generate_iban(QStringLiteral("US"), QString(), QString(), QString()),
              QStringLiteral("N/A"));
    EXPECT_EQ(IBANGenerator::generate_bban(QStringLiteral("UZ"), QString(), QString(), QString()),
              QStringLiteral("N/A"));
    // A country without a layout gives "N/A", but a known country with a number that holds a
    // hyphen or a space gives an empty string. Callers have to tell the two apart.
    EXPECT_EQ(IBANGenerator::generate_iban(QStringLiteral("DE"), QStringLiteral("1234-678"), QString(), QString()),
              QString());
    EXPECT_EQ(IBANGenerator::generate_iban(QStringLiteral("DE"), QStringLiteral("1234 678"), QString(), QString()),
              QString());
}

TEST(IBANGeneratorTest, ValidationAndFormatting)
{
    EXPECT_TRUE(IBANGenerator::validate_real_iban(QStringLiteral("DE89 3704 0044 0532 0130 00")));
    // The right check digits are 89. The next number keeps them but has 21 characters where DE
    // needs 22.
    EXPECT_FALSE(IBANGenerator::is_valid_iban(QStringLiteral("DE88370400440532013000")));
    EXPECT_FALSE(IBANGenerator::is_valid_iban(QStringLiteral("DE8937040044053201300")));
    EXPECT_EQ(IBANGenerator::format_iban(QStringLiteral("DE89370400440532013000")),
              QStringLiteral("DE89 3704 0044 0532 0130 00"));
}
