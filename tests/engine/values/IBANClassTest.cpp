/*
 * Exercises IBAN creation per country, both well-formed and deliberately malformed. The fixture
 * loads the country table from the source tree, writes the settings into a ConfigRecord, hands it
 * to IBANClass and calls CreateIBAN with optional bank code and sort code tables. Results are
 * checked by pattern and by IBANGenerator's validity check, and for France and Hungary against
 * IBANNationalCheck as well. The static tests cover range limits, grouping, Hungarian check digits
 * and field lengths without the fixture.
 */
#include "engine/values/IBANClass.h"
#include "config/ConfigRecord.h"
#include "engine/DataTable.h"
#include "engine/values/IBANGenerator.h"
#include "engine/values/IBANNationalCheck.h"
#include "platform/RandomSource.h"
#include "tests/support/FailureLimit.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

// The path is fixed at build time by the source directory macro. A file that cannot be opened
// gives an empty table instead of an error, so a test relying on its rows must check for that.
DataTable loadTable(const QString &name)
{
    QFile file(QStringLiteral(PELGANO_SOURCE_DIR "/data/tables/") + name + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly))
        return DataTable();
    return DataTable::fromLines(QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')));
}

class IBANClassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RandomSource::seed(2112);
        world = loadTable(QStringLiteral("WORLD_IBAN"));
        configure(false, false);
    }

    // The range matters to the negative tests, which pass their own; the defaults 12 and 24 serve
    // the others.
    void configure(bool spaces, bool negative, qint64 min = 12, qint64 max = 24)
    {
        config.set(QStringLiteral("IBANSpace"), spaces);
        config.set(QStringLiteral("NegIBAN"), negative);
        config.set(QStringLiteral("MinIBAN"), min);
        config.set(QStringLiteral("MaxIBAN"), max);
        // Comes after the four assignments so that the generator receives the record with the new
        // values in it.
        ic.SetConfig(config);
    }

    // Tables left out are empty, so a test names just the bank data its country rule needs.
    QString create(const QString &country, const DataTable &bankCodes = DataTable(), const DataTable &uk = DataTable(),
                   const DataTable &ie = DataTable())
    {
        return ic.CreateIBAN(country, world, bankCodes, uk, ie);
    }

    ConfigRecord config;
    IBANClass ic;
    DataTable world;
};

} // namespace

TEST(IBANClassStatic, MinMaxOrdersAndBounds)
{
    struct Case
    {
        qint64 min, max, lo, hi, wantMin, wantMax;
    };
    // Values are first held within lo and hi, and a minimum above the maximum then becomes one
    // less than it: 5 and 3 give 2 and 3, 30 and 20 give 19 and 20.
    const Case cases[] = {
        {5, 3, 0, 200, 2, 3},    {-4, 250, 0, 200, 0, 200}, {10, 20, 0, 200, 10, 20},
        {12, 24, 4, 32, 12, 24}, {30, 20, 10, 600, 19, 20}, {1, 500, 10, 600, 10, 500},
    };
    for (const Case &c : cases) {
        const auto got = IBANClass::MinMax(c.min, c.max, c.lo, c.hi);
        EXPECT_EQ(got.first, c.wantMin) << c.min << " " << c.max;
        EXPECT_EQ(got.second, c.wantMax) << c.min << " " << c.max;
    }
}

TEST(IBANClassStatic, SpacesAndHungarianCheckDigits)
{
    EXPECT_EQ(IBANClass::IBAN_Spaces(QStringLiteral("DE89370400440532013000")),
              QStringLiteral("DE89 3704 0044 0532 0130 00"));
    EXPECT_EQ(IBANClass::IBAN_Spaces(QStringLiteral("NO9386011117")), QStringLiteral("NO93 8601 1117"));
    // The published Hungarian example HU42 1177 3016 1111 1018 0000 0000.
    EXPECT_EQ(IBANClass::calcHU(QStringLiteral("1177301"), QStringLiteral("111110180000000")),
              QStringLiteral("117730161111101800000000"));
}

TEST_F(IBANClassTest, EveryCountryOfTheTableGivesAValidIban)
{
    // With an empty table the loops below would run zero times and the test would pass without
    // checking anything.
    ASSERT_FALSE(world.isEmpty());
    FailureLimit limit;
    // Column 0 is what CreateIBAN is asked for, column 1 the code the result must begin with, and
    // column 2 its total length.
    for (int i = 0; i < world.rowCount() && limit.more(); ++i) {
        const QString country = world.field(i, 0);
        const QString code = world.field(i, 1);
        for (int n = 0; n < 20 && limit.more(); ++n) {
            const QString iban = create(country);
            EXPECT_TRUE(iban.startsWith(code)) << iban.toStdString();
            EXPECT_EQ(iban.size(), world.field(i, 2).toInt()) << iban.toStdString();
            EXPECT_TRUE(IBANGenerator::is_valid_iban(iban)) << iban.toStdString();
        }
    }
}

TEST_F(IBANClassTest, GroupingInBlocksOfFour)
{
    configure(true, false);
    const QString iban = create(QStringLiteral("DE"));
    // The 22 characters of a German IBAN make five full blocks and a last one of two.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^DE[0-9]{2}( [0-9]{4}){4} [0-9]{2}$")).match(iban).hasMatch())
        << iban.toStdString();
}

TEST_F(IBANClassTest, CountriesWithoutIbanAndUnknownCountries)
{
    // These countries give N/A even when negative values are on, and the blocks of four do not
    // split that text.
    for (const bool negative : {false, true}) {
        configure(true, negative);
        for (const char *c : {"US", "CA", "IN", "MX", "AM", "ID", "AU", "JP", "NZ", "ZA", "KG"})
            EXPECT_EQ(create(QString::fromLatin1(c)), QStringLiteral("N/A")) << c;
    }
    // UZ differs from the list above: N/A for normal values, but its code and digits for negative
    // ones.
    configure(false, false);
    EXPECT_EQ(create(QStringLiteral("UZ")), QStringLiteral("N/A"));
    configure(false, true);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^UZ[0-9]*$")).match(create(QStringLiteral("UZ"))).hasMatch());
}

TEST_F(IBANClassTest, NegativeValuesHaveTheirMalformedLengths)
{
    struct Case
    {
        qint64 min, max;
        int shortest, longest;
    };
    // Digits counted from min: with 12 and 24 the value has 2 to 14 characters.
    const Case cases[] = {{12, 24, 2, 14}, {30, 20, 2, 3}, {1, 40, 2, 30}};
    FailureLimit limit;
    for (const Case &c : cases) {
        configure(false, true, c.min, c.max);
        for (int n = 0; n < 200 && limit.more(); ++n) {
            const QString value = create(QStringLiteral("UK"));
            EXPECT_TRUE(value.startsWith(QStringLiteral("GB"))) << value.toStdString();
            EXPECT_GE(value.size(), c.shortest);
            EXPECT_LE(value.size(), c.longest) << c.min << " " << c.max;
        }
    }
    // Twenty digits after "DE" have the length of a German IBAN, and one
    // such value in 97 would pass its check digits: none does.
    configure(false, true, 4, 24);
    int germanLength = 0;
    for (int n = 0; n < 40000; ++n) {
        const QString value = create(QStringLiteral("DE"));
        // Two letters and twenty digits; shorter values cannot be valid German IBANs and so prove
        // nothing here.
        germanLength += value.size() == 22;
        ASSERT_FALSE(IBANGenerator::is_valid_iban(value)) << value.toStdString();
    }
    // Ten times 97, so the loop above has met enough values of full length for its assertion to
    // mean something.
    EXPECT_GT(germanLength, 970); // some dozen of them would have passed
    // No range left for the draw: the code alone.
    configure(false, true, 40, 1);
    EXPECT_EQ(create(QStringLiteral("DE")), QStringLiteral("DE"));
}

TEST_F(IBANClassTest, CountryRulesUseTheBankCodeFile)
{
    struct Case
    {
        const char *country;
        QVector<QStringList> rows;
        const char *pattern;
    };
    // The rows show how raw bank codes are fitted: BARCLAYS is cut to BARC, 35 is padded to 0035,
    // and LV80HABA loses its first four characters. A British code of one letter is replaced by
    // four others, while the sort code still comes from the uk table, not from the row.
    const Case cases[] = {
        {"UK", {{"BARC", "200000", "Barclays"}}, "^GB[0-9]{2}BARC200000[0-9]{8}$"},
        {"UK", {{"BARCLAYS", "200000"}}, "^GB[0-9]{2}BARC200000[0-9]{8}$"},
        {"UK", {{"B", "1"}}, "^GB[0-9]{2}[A-Z]{4}200000[0-9]{8}$"},
        {"IE", {{"AIBK", "93"}}, "^IE[0-9]{2}AIBK900017[0-9]{8}$"},
        {"PT", {{"35", "x"}}, "^PT[0-9]{2}0035[0-9]{17}$"},
        {"LV", {{"LV80HABA", ""}}, "^LV[0-9]{2}HABA[0-9]{13}$"},
        {"IT", {{"03069", "09606"}}, "^IT[0-9]{2}[A-Z]0306909606[0-9]{12}$"},
        {"MC", {{"11222", "00001"}}, "^MC[0-9]{2}1122200001[0-9]{13}$"},
        {"GR", {{"011", "x"}}, "^GR[0-9]{2}01[0-9]{21}$"},
        {"DE", {{"37040044", "x"}}, "^DE[0-9]{2}37040044[0-9]{10}$"},
        {"DE", {{"37040044"}}, "^DE[0-9]{20}$"},
        {"NL", {}, "^NL[0-9]{2}[A-Z]{4}[0-9]{10}$"},
        {"GB", {}, "^GB[0-9]{2}[A-Z]{4}[0-9]{14}$"},
    };
    const DataTable uk = DataTable::fromRows({{"200000", "Barclays", "London"}});
    const DataTable ie = DataTable::fromRows({{"900017", "Bank of Ireland", "Dublin"}});
    for (const Case &c : cases) {
        const QString value = create(QString::fromLatin1(c.country), DataTable::fromRows(c.rows), uk, ie);
        EXPECT_TRUE(QRegularExpression(QString::fromLatin1(c.pattern)).match(value).hasMatch())
            << c.country << " " << value.toStdString();
        // A row with a single field gives the right length and digits but no promise of valid
        // check digits, so validity is tested for the other cases alone.
        if (c.rows.isEmpty() || c.rows.first().size() >= 2) {
            EXPECT_TRUE(IBANGenerator::is_valid_iban(value)) << value.toStdString();
        }
    }
}

TEST_F(IBANClassTest, UnreadableBankCodeGivesCodeAndDigits)
{
    // DE: 2 check positions, bank 8, branch 0, account 10.
    const QString value = create(QStringLiteral("DE"), DataTable::fromRows({{"3704-044", "x"}}));
    // The hyphen makes the bank code unusable; 2 + 8 + 0 + 10 gives the twenty digits expected
    // after the code.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^DE[0-9]{20}$")).match(value).hasMatch()) << value.toStdString();
}

TEST_F(IBANClassTest, BritishAndIrishBankCodesFollowTheSortCode)
{
    // A sort code belongs to its bank: by the bank-code line of that sort code,
    // else by the bank's name; a sort code of a bank without code is not drawn.
    const DataTable blz = DataTable::fromRows({
        {"BARC", "200000", "Barclays Bank", "London"},
        {"LOYD", "309634", "Lloyds Bank", "London"},
        {"HBUK", "400515", "HSBC UK Bank", "London"},
        {"MIDL", "401276", "HSBC UK Bank", "London"},
    });
    // 200000 and 401276 have lines of their own above, so the latter gives MIDL although HBUK has
    // the same bank name. 301234 has none and finds LOYD by name; 999999 matches neither way and
    // drops out.
    const DataTable sortCodes = DataTable::fromRows({
        {"200000", "Barclays Bank", "London"},
        {"301234", "Lloyds Bank", "Leeds"},
        {"401276", "HSBC UK Bank", "Leeds"},
        {"999999", "Unknown Bank", "Nowhere"},
    });
    const QVector<IBANClass::SortCodeBank> pairs = IBANClass::SortCodeBanks(sortCodes, blz);
    // Must stop the test on failure, as the next lines index into the list.
    ASSERT_EQ(pairs.size(), 3);
    EXPECT_EQ(pairs.at(1).bankCode, QStringLiteral("LOYD"));
    EXPECT_EQ(pairs.at(2).bankCode, QStringLiteral("MIDL"));

    const QSet<QString> allowed{"BARC200000", "LOYD301234", "MIDL401276"};
    for (const char *country : {"UK", "IE"}) {
        QSet<QString> seen;
        for (int i = 0; i < 200; ++i) {
            // The sort codes go in as the uk table for one country and the ie table for the other,
            // with the opposite one empty, so each country must read its own.
            const QString iban = QString::fromLatin1(country) == QLatin1String("UK")
                ? create(QStringLiteral("UK"), blz, sortCodes, DataTable())
                : create(QStringLiteral("IE"), blz, DataTable(), sortCodes);
            ASSERT_TRUE(IBANGenerator::is_valid_iban(iban)) << iban.toStdString();
            // Skips the country code and check digits, leaving four letters of bank code and six
            // digits of sort code.
            seen.insert(iban.mid(4, 10));
        }
        // Equal sets mean that no wrong pair appeared and that each of the three was drawn at
        // least once.
        EXPECT_EQ(seen, allowed) << country;
    }
}

TEST_F(IBANClassTest, NationalCheckDigitsOfTheCountryRules)
{
    // The national digits are written after the country rules have put the
    // bank code in place: the French bank code stays whole, its key follows.
    const QString fr = create(QStringLiteral("FR"), DataTable::fromRows({{"30004", "00828"}}));
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^FR[0-9]{2}3000400828[0-9]{13}$")).match(fr).hasMatch())
        << fr.toStdString();
    // The 21 characters are bank 5, branch 5 and account 11; the key is computed over them and
    // takes the last two places.
    EXPECT_EQ(fr.right(2), IBANNationalCheck::ribKey(QStringView(fr).mid(4, 21)));
    const QString hu = create(QStringLiteral("HU"), DataTable::fromRows({{"117", "7301"}}));
    EXPECT_EQ(hu.mid(4, 3), QStringLiteral("117"));
    // Positions 4 to 10 hold bank and branch, 11 their check digit, 12 to 26 the account and 27
    // its check digit: the same 7 and 15 digit parts calcHU takes.
    EXPECT_EQ(hu.mid(11, 1), IBANNationalCheck::weights9731(QStringView(hu).mid(4, 7)));
    EXPECT_EQ(hu.right(1), IBANNationalCheck::weights9731(QStringView(hu).mid(12, 15)));
}

TEST(IBANClassStatic, LengthsFromTheTableElseFromTheLayout)
{
    // The row adds up: 2 letters, 2 check digits, bank 4, branch 0 and account 16 make 24.
    const DataTable world = DataTable::fromRows({{"CZ", "CZ", "24", "4", "0", "16"}});
    const IBANClass::Lengths cz = IBANClass::lengthsFor(QStringLiteral("CZ"), world);
    EXPECT_EQ(cz.bank, 4);
    EXPECT_EQ(cz.account, 16);
    // No line: the runs of the layout (GB for the data set UK).
    const IBANClass::Lengths uk = IBANClass::lengthsFor(QStringLiteral("UK"), world);
    EXPECT_EQ(uk.bank, 4);
    EXPECT_EQ(uk.branch, 6);
    EXPECT_EQ(uk.account, 8);
    // Neither the table nor a layout knows UZ, so the length is 0 rather than an error.
    EXPECT_EQ(IBANClass::lengthsFor(QStringLiteral("UZ"), world).bank, 0);
}
