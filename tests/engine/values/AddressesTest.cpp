/*
 * Checks the addresses and companies drawn from small tables built in memory. Each test seeds the
 * random source, fills a DataTables per country and table name, builds an Addresses on it with its
 * settings and then inspects what the draws return. Since a draw may pick any line, the repeated
 * checks test properties that hold for every line, such as a range, a length or parts that belong
 * together. FR lines start with the street or company, while DE lines start with the state and end
 * with a house number range.
 */
#include "engine/values/Addresses.h"
#include "engine/DataTables.h"
#include "platform/RandomSource.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

DataTable table(const QStringList &lines) { return DataTable::fromLines(lines, 1); }

const QString DE = QStringLiteral("DE");
const QString FR = QStringLiteral("FR");

} // namespace

TEST(AddressesTest, PlaceholdersForMissingOrHeaderOnlyTables)
{
    RandomSource::seed(7);
    DataTables tables;
    // FR gets a company table with a heading and one blank line, DE gets none at all, and neither
    // has an address table. The loop thus covers both the empty and the missing table.
    tables.setCountry(FR, QStringLiteral("Address_Company"),
                      table({QStringLiteral("Company;Street;Zip;Town;State;Country"), QString()}));
    Addresses addresses(tables, Addresses::Settings());
    for (const QString &country : {FR, DE}) {
        const Addresses::Company company = addresses.Get_Company_Address(country);
        EXPECT_EQ(company.name, QStringLiteral("No Company"));
        EXPECT_EQ(company.street, QStringLiteral("No Address"));
        EXPECT_EQ(company.zip, QStringLiteral("No Zip"));
        EXPECT_EQ(company.town, QStringLiteral("No Town"));
        EXPECT_EQ(company.state, QStringLiteral("No State"));
        // The placeholder names its parts for DE as for every other country.
        const Addresses::Address address = addresses.Get_Address(country);
        EXPECT_EQ(address.street, QStringLiteral("No Address"));
        EXPECT_EQ(address.zip, QStringLiteral("No Zip"));
        EXPECT_EQ(address.town, QStringLiteral("No Town"));
        EXPECT_EQ(address.state, QStringLiteral("No State"));
    }
}

TEST(AddressesTest, NegativeLengtheningJoinsFurtherDraws)
{
    RandomSource::seed(7);
    Addresses::Settings settings;
    settings.negCompany = true;
    settings.maxCompany = 30;
    const DataTables none;
    Addresses placeholder(none, settings);
    // The placeholder is lengthened like a drawn name. It has 10 characters, two joined by an
    // underscore have 21, and the third brings the value to 32, the first length above the maximum
    // of 30.
    EXPECT_EQ(placeholder.Get_Company_Address(FR).name, QStringLiteral("No Company_No Company_No Company"));

    // Zip codes shorter than, at, and beyond the maximum of 7: each is a
    // valid code as drawn, so every one gets a further code joined on, and
    // the value ends longer than the maximum. Streets end beyond theirs too,
    // also one drawn with the maximum minus 1 or the maximum itself.
    DataTables tables;
    tables.setCountry(
        FR, QStringLiteral("Address"),
        table({QStringLiteral("Street;Zip;Town;State;Country"),
               QStringLiteral("12345678901234567890123456789;75001;Paris;IDF;FR"),
               QStringLiteral("123456789012345678901234567890;123456;Lyon;ARA;FR"),
               QStringLiteral("1 rue A;1234567;Nice;PAC;FR"), QStringLiteral("2 rue B;SW1A 1AA;Nice;PAC;FR")}));
    settings = Addresses::Settings();
    settings.negZip = true;
    settings.maxZip = 7;
    settings.negAddress = true;
    settings.maxAddress = 30;
    Addresses addresses(tables, settings);
    const QSet<QString> codes{QStringLiteral("75001"), QStringLiteral("123456"), QStringLiteral("1234567"),
                              QStringLiteral("SW1A 1AA")};
    QSet<QString> firsts;
    for (int i = 0; i < 200; ++i) {
        const Addresses::Address address = addresses.Get_Address(FR);
        // No code in the table contains an underscore, so splitting there gives back the codes as
        // they were drawn.
        const QStringList zips = address.zip.split(QLatin1Char('_'));
        firsts << zips.first();
        // The count is needed beside the length check: SW1A 1AA has 8 characters and would exceed
        // 7 without any further code.
        EXPECT_GE(zips.size(), 2) << address.zip.toStdString();
        EXPECT_GT(address.zip.size(), 7) << address.zip.toStdString();
        for (const QString &zip : zips)
            EXPECT_TRUE(codes.contains(zip)) << address.zip.toStdString();
        EXPECT_GT(address.street.size(), 30) << address.street.toStdString();
    }
    // All four codes must have come first at least once, or one of the length cases would have
    // gone untested.
    EXPECT_EQ(firsts.size(), 4);
}

TEST(AddressesTest, GermanStreetsCarryHouseNumbersInTheirRange)
{
    RandomSource::seed(11);
    const struct
    {
        const char *line;
        const char *streetPattern;
        // Inclusive limits for the house number. A start of 3a is not a number, so 1 to 5 is
        // allowed; with no range the limits are 1 and 99. For a start of 120 without an end, 99
        // takes the place of the end and the limits become 99 and 120.
        int low, high;
    } cases[] = {
        {"BY;Kreis;80331;München;Marienplatz;2;8", "^Marienplatz \\d+$", 2, 8},
        {"BY;Kreis;80331;München;;2;8", "^Lindenweg \\d+$", 2, 8},
        {"BY;Kreis;80331;München;Hauptstr.;3a;5", "^Hauptstr\\. \\d+$", 1, 5},
        {"BY;Kreis;80331;München", "^Lindenweg \\d+$", 1, 99},
        {"BY;Kreis;80331;München;Ring;9;4", "^Ring \\d+$", 4, 9},       // reversed range
        {"BY;Kreis;80331;München;Allee;120;", "^Allee \\d+$", 99, 120}, // first above 99
    };
    for (const auto &c : cases) {
        // Fresh tables for each case leave its line as the only address to draw.
        DataTables tables;
        tables.setCountry(DE, QStringLiteral("Address"),
                          table({QStringLiteral("State;District;Zip;Town;Street;From;To"), QString::fromUtf8(c.line)}));
        // The only street name here is Lindenweg, so seeing it proves that a line without a street
        // took its street from this table.
        tables.setCountry(DE, QStringLiteral("Streetnames"),
                          table({QStringLiteral("Street"), QStringLiteral("Lindenweg")}));
        Addresses addresses(tables, Addresses::Settings());
        for (int i = 0; i < 30; ++i) {
            const Addresses::Address address = addresses.Get_Address(DE);
            EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.streetPattern)).match(address.street).hasMatch())
                << c.line << " -> " << address.street.toStdString();
            // Takes the last word, so "Hauptstr. 4" gives 4. Text that is no number converts to 0,
            // which lies below every lower limit and fails too.
            const int number = address.street.section(QLatin1Char(' '), -1).toInt();
            EXPECT_GE(number, c.low) << c.line;
            EXPECT_LE(number, c.high) << c.line;
            EXPECT_EQ(address.zip, QStringLiteral("80331"));
            EXPECT_EQ(address.town, QStringLiteral("München"));
            // The line does begin with a state, BY, but a DE address is returned without one.
            EXPECT_TRUE(address.state.isEmpty());
        }
    }
}

// The data lines hold no semicolon, so no draw can find a usable one and repeating it would never
// end. The calls must return, with empty parts instead of the placeholders used for tables without
// data.
TEST(AddressesTest, LinesWithoutFieldsEndTheDrawInsteadOfLooping)
{
    RandomSource::seed(3);
    DataTables tables;
    tables.setCountry(FR, QStringLiteral("Address_Company"),
                      table({QStringLiteral("Company"), QStringLiteral("just a name")}));
    tables.setCountry(FR, QStringLiteral("Address"), table({QStringLiteral("Street"), QStringLiteral("no fields")}));
    Addresses addresses(tables, Addresses::Settings());
    const Addresses::Company company = addresses.Get_Company_Address(FR);
    EXPECT_TRUE(company.name.isEmpty());
    EXPECT_TRUE(company.street.isEmpty());
    const Addresses::Address address = addresses.Get_Address(FR);
    EXPECT_TRUE(address.street.isEmpty());
    EXPECT_TRUE(address.zip.isEmpty());
}

TEST(AddressesTest, CompanyPartsComeFromOneLineAndPhoneFromThatPlace)
{
    RandomSource::seed(5);
    DataTables tables;
    QStringList lines{QStringLiteral("Company;Street;Zip;Town;State;Country")};
    // The same number in every field of a line shows later which line each part came from.
    for (int i = 0; i < 20; ++i)
        lines << QStringLiteral("Firm%1;Street%1;Zip%1;Town%1;State%1;FR").arg(i);
    tables.setCountry(FR, QStringLiteral("Address_Company"), table(lines));
    Addresses::Settings settings;
    settings.phoneSelected = true;
    Addresses addresses(tables, settings,
                        [](const QString &, const QString &zip, const QString &town, const QString &state) {
                            // Returns the place it was given in place of a phone number, so the
                            // test can see which zip, town and state were passed on.
                            return zip + QLatin1Char('|') + town + QLatin1Char('|') + state;
                        });
    bool nameFromOtherLine = false;
    for (int i = 0; i < 50; ++i) {
        const Addresses::Company company = addresses.Get_Company_Address(FR);
        // Skips the six letters of "Street": "Street12" leaves "12", the number of the line that
        // the zip, town, state and phone must share.
        const QString n = company.street.mid(6);
        EXPECT_EQ(company.zip, QStringLiteral("Zip") + n);
        EXPECT_EQ(company.town, QStringLiteral("Town") + n);
        EXPECT_EQ(company.state, QStringLiteral("State") + n);
        EXPECT_EQ(company.phone, QStringLiteral("Zip%1|Town%1|State%1").arg(n));
        // The name is exempt from the shared line: it is enough that one of the 50 draws pairs it
        // with a street from another line.
        nameFromOtherLine = nameFromOtherLine || company.name != QStringLiteral("Firm") + n;
    }
    EXPECT_TRUE(nameFromOtherLine);
}
