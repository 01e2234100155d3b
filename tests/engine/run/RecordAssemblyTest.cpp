/*
 * Feeds RecordAssembly with small hand-made tables and checks the values it leaves in a
 * RecordStore. The fixture seeds RandomSource and fills the tables; a test then picks columns by
 * their code letters, calls Newline once per record with a country code and a record number
 * counted from 1, and reads the values back by row, counted from 0. Where values are drawn at
 * random, the tests compare the columns of one record with each other or with the set of possible
 * values.
 */
#include "engine/run/RecordAssembly.h"
#include "config/ConfigRecord.h"
#include "engine/ColumnCodes.h"
#include "engine/DataTables.h"
#include "engine/RecordStore.h"
#include "platform/RandomSource.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The header count is the number of leading lines kept out of the rows. The default of one suits
// the country tables; Countries has two such lines and passes 2.
DataTable table(const QStringList &lines, int header = 1) { return DataTable::fromLines(lines, header); }

// The order of the letters is lost here: "LSF" and "SFL" give the same flags. The log test below
// relies on that when it expects vocabulary order.
RecordAssembly::Selection selectionOf(const QString &codes)
{
    RecordAssembly::Selection selected{};
    for (const QChar c : codes)
        selected[size_t(ColumnCodes::indexOfCode(c))] = true;
    return selected;
}

// GoogleTest builds a new fixture object for each test, so a table or setting that one test
// replaces does not reach the next. The configuration starts empty, and tests set only the keys
// they depend on.
class RecordAssemblyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed seed repeats the same draws on each run. Without it, checks that need a certain
        // value to turn up among many records could pass once and fail the next time.
        RandomSource::seed(2024);
        // Only DE and CZ have a row. The code XX, used further down, is left out so that the
        // fallback to the bare code can be seen.
        tables.setWorld(QStringLiteral("Countries"),
                        table({QStringLiteral("Code;German;English;French;Czech"), QStringLiteral("--"),
                               QStringLiteral("DE;Deutschland;Germany;Allemagne;Německo"),
                               QStringLiteral("CZ;Tschechien;Czechia;Tchèque;Česká Republika")},
                              2));
        // One forename for each of the genders m, w and d. The gender of the drawn forename
        // becomes the salutation of the record.
        tables.setCountry(QStringLiteral("CZ"), QStringLiteral("Forename"),
                          table({QStringLiteral("Name;Gender"), QStringLiteral("Jan;m"), QStringLiteral("Eva;w"),
                                 QStringLiteral("Alex;d")}));
        // Kim has an empty gender and so fits a man as well as a woman; the other names belong to
        // one gender.
        tables.setCountry(QStringLiteral("CZ"), QStringLiteral("Lastname"),
                          table({QStringLiteral("Name;Gender"), QStringLiteral("Novák;m"), QStringLiteral("Nováková;w"),
                                 QStringLiteral("Dvořák;m"), QStringLiteral("Dvořáková;w"), QStringLiteral("Kim;")}));
        // The person's and the company's address differ in street, zip, town and state, so a
        // stored value shows which of the two tables it came from.
        tables.setCountry(
            QStringLiteral("CZ"), QStringLiteral("Address"),
            table({QStringLiteral("Street;Zip;Town;State;Country"), QStringLiteral("Person 1;110 00;Praha;Praha;CZ")}));
        tables.setCountry(QStringLiteral("CZ"), QStringLiteral("Address_Company"),
                          table({QStringLiteral("Company;Street;Zip;Town;State;Country"),
                                 QStringLiteral("Firma s.r.o.;Firm 2;602 00;Brno;Jihomoravský;CZ")}));
    }

    QStringList column(const RecordStore &store, int c) const
    {
        QStringList values;
        for (qint64 r = 0; r < store.size(c); ++r)
            values << store.value(c, r);
        return values;
    }

    ConfigRecord config;
    DataTables tables;
};

} // namespace

// All six columns of a record must agree with each other, although each value is drawn from a
// table or at random. 200 records give the different genders and marital statuses room to turn up.
TEST_F(RecordAssemblyTest, PersonFieldsDescribeOnePerson)
{
    RecordStore store;
    RecordAssembly assembly(config, tables, store, selectionOf(QStringLiteral("SFLRUB")),
                            RecordAssembly::Settings::fromConfig(config, 1));
    // These two maps repeat the name tables of SetUp, so a name added or changed there must be
    // changed here too.
    const QHash<QString, QString> forenameGender{{QStringLiteral("Jan"), QStringLiteral("m")},
                                                 {QStringLiteral("Eva"), QStringLiteral("w")},
                                                 {QStringLiteral("Alex"), QStringLiteral("d")}};
    const QHash<QString, QString> lastnameGender{{QStringLiteral("Novák"), QStringLiteral("m")},
                                                 {QStringLiteral("Nováková"), QStringLiteral("w")},
                                                 {QStringLiteral("Dvořák"), QStringLiteral("m")},
                                                 {QStringLiteral("Dvořáková"), QStringLiteral("w")},
                                                 {QStringLiteral("Kim"), QString()}};
    const int records = 200;
    // Record numbers start at 1 while rows in the store start at 0: record 1 is read back as row
    // 0.
    for (int r = 1; r <= records; ++r)
        assembly.Newline(QStringLiteral("CZ"), r);
    // Each selected column must grow by exactly one value per record. Only then does row r mean
    // the same person in every column, which the loop below needs.
    for (const int c : {ColumnCodes::Salutation, ColumnCodes::Forename, ColumnCodes::Lastname, ColumnCodes::Birthname,
                        ColumnCodes::MaritalStatus, ColumnCodes::Birthday})
        ASSERT_EQ(store.size(c), records) << c;
    for (int r = 0; r < records; ++r) {
        const QString salutation = store.value(ColumnCodes::Salutation, r);
        const QString lastname = store.value(ColumnCodes::Lastname, r);
        EXPECT_EQ(salutation, forenameGender.value(store.value(ColumnCodes::Forename, r)));
        if (salutation == QLatin1String("d")) {
            // Either form of a gendered surname: never left empty.
            EXPECT_TRUE(lastnameGender.contains(lastname)) << lastname.toStdString();
        } else if (!lastname.isEmpty()) {
            // An empty gender, as for Kim, goes with either salutation; otherwise "Nováková" may
            // only stand beside "w".
            const QString g = lastnameGender.value(lastname);
            EXPECT_TRUE(g.isEmpty() || g == salutation) << lastname.toStdString();
        }
        const QString status = store.value(ColumnCodes::MaritalStatus, r);
        const QString birthname = store.value(ColumnCodes::Birthname, r);
        // Only a woman who is not single has a birth name. Men, persons with "d" and single women
        // get "-", and the column is still filled so that the rows stay aligned.
        if (salutation != QLatin1String("w") || status == QLatin1String("single"))
            EXPECT_EQ(birthname, QStringLiteral("-"));
        else
            EXPECT_TRUE(lastnameGender.contains(birthname)) << birthname.toStdString();
        EXPECT_FALSE(store.value(ColumnCodes::Birthday, r).isEmpty());
    }
}

// The Marriage column of the Countries table holds the rule: "forms" for LT, "kept" for ES and
// nothing for CZ. The three countries take turns within one run, so a rule that leaked from one
// record into the next would show.
TEST_F(RecordAssemblyTest, WomensSurnamesFollowTheMarriageRuleOfTheCountry)
{
    // LT takes the form from the status, ES keeps the surname for life, CZ
    // (no rule) draws a birth name.
    tables.setWorld(QStringLiteral("Countries"),
                    table({QStringLiteral("Code;German;English;French;Czech;Marriage"), QStringLiteral("--"),
                           QStringLiteral("CZ;Tschechien;Czechia;Tchèque;Česko;"),
                           QStringLiteral("LT;Litauen;Lithuania;Lituanie;Litva;forms"),
                           QStringLiteral("ES;Spanien;Spain;Espagne;Španělsko;kept")},
                          2));
    // Only m and w here, so every Lithuanian and Spanish record falls under one of the two cases
    // checked below.
    for (const char *code : {"LT", "ES"}) {
        tables.setCountry(QLatin1String(code), QStringLiteral("Forename"),
                          table({QStringLiteral("Name;Gender"), QStringLiteral("Ona;w"), QStringLiteral("Jonas;m")}));
    }
    // Both the married form (-ienė) and the maiden forms (-aitė, -ūtė) are marked "w". The gender
    // alone cannot tell them apart; the ending and the marital status must decide.
    tables.setCountry(
        QStringLiteral("LT"), QStringLiteral("Lastname"),
        table({QStringLiteral("Name;Gender"), QStringLiteral("Kazlauskas;m"), QString::fromUtf8("Kazlauskienė;w"),
               QString::fromUtf8("Kazlauskaitė;w"), QStringLiteral("Pocius;m"), QString::fromUtf8("Pocienė;w"),
               QString::fromUtf8("Pociūtė;w")}));
    // Spanish surnames carry no gender, so men and women draw from the same two names.
    tables.setCountry(
        QStringLiteral("ES"), QStringLiteral("Lastname"),
        table({QStringLiteral("Name;Gender"), QString::fromUtf8("García López;"), QStringLiteral("Iglesias Campos;")}));
    config.set(QStringLiteral("BirthdayMin"), 18);
    config.set(QStringLiteral("BirthdayMax"), 80);
    // The Lastname column before the status columns and alone: the form is
    // chosen once the status is known in either case.
    for (const char *columns : {"SFLRU", "L"}) {
        // A fresh store for each selection, so that row 0 is again the first record of this pass.
        RecordStore store;
        RecordAssembly assembly(config, tables, store, selectionOf(QLatin1String(columns)),
                                RecordAssembly::Settings::fromConfig(config, 1));
        const QStringList codes{QStringLiteral("LT"), QStringLiteral("ES"), QStringLiteral("CZ")};
        // Row 0 is LT, row 1 ES, row 2 CZ, row 3 LT again, which makes 200 records for each
        // country. The checking loop finds the country of a row with the same r % 3, so both must
        // change together.
        for (int r = 0; r < 600; ++r)
            assembly.Newline(codes.at(r % 3), r + 1);
        if (QLatin1String(columns) == QLatin1String("L"))
            continue; // only that the pass runs without the status columns
        // Collected over all rows and checked after the loop, since a single Czech record may draw
        // any fitting name.
        QSet<QString> czechBirthNames;
        for (int r = 0; r < 600; ++r) {
            const QString gender = store.value(ColumnCodes::Salutation, r);
            const QString lastname = store.value(ColumnCodes::Lastname, r);
            const bool single = store.value(ColumnCodes::MaritalStatus, r) == QLatin1String("single");
            const QString birthname = store.value(ColumnCodes::Birthname, r);
            const QString code = codes.at(r % 3);
            SCOPED_TRACE((code + QLatin1Char(' ') + gender + QLatin1Char(' ') + lastname + QLatin1Char(' ')
                          + store.value(ColumnCodes::MaritalStatus, r) + QLatin1Char(' ') + birthname)
                             .toStdString());
            // A single woman has a maiden form as lastname and "-" as birth name. Any other status
            // needs a married form as lastname and a maiden form as birth name, for example
            // Pocienė with Kazlauskaitė or Pociūtė.
            if (code == QLatin1String("LT") && gender == QLatin1String("w")) {
                const QStringList maiden{QString::fromUtf8("Kazlauskaitė"), QString::fromUtf8("Pociūtė")};
                const QStringList married{QString::fromUtf8("Kazlauskienė"), QString::fromUtf8("Pocienė")};
                EXPECT_TRUE((single ? maiden : married).contains(lastname));
                EXPECT_TRUE(single ? birthname == QLatin1String("-") : maiden.contains(birthname));
            } else if (code == QLatin1String("LT")) {
                EXPECT_TRUE(lastname == QLatin1String("Kazlauskas") || lastname == QLatin1String("Pocius"));
            }
            if (code == QLatin1String("ES")) {
                // The surname does not change with marriage, so a married woman has no separate
                // birth name either.
                EXPECT_EQ(birthname, QStringLiteral("-"));
            }
            if (code == QLatin1String("CZ") && gender == QLatin1String("w") && !single)
                czechBirthNames.insert(birthname);
        }
        EXPECT_TRUE(czechBirthNames.contains(QString::fromUtf8("Nováková"))) << "CZ draws its birth names as before";
    }
}

// With the company column M selected, street, zip and town come from the company's address;
// without it, they come from the person's. The two cases differ in that one letter.
TEST_F(RecordAssemblyTest, PlaceFieldsComeFromTheCompanyOrThePersonAddress)
{
    const struct
    {
        const char *codes;
        const char *street, *zip, *town;
    } cases[] = {
        {"MAZTC", "Firm 2", "602 00", "Brno"},
        {"AZTC", "Person 1", "110 00", "Praha"},
    };
    for (const auto &c : cases) {
        RecordStore store;
        ConfigRecord cfg;
        // The language is set in the record and also passed as index 3 to the settings, so both
        // agree on Czech.
        cfg.set(QStringLiteral("Language"), 3);
        RecordAssembly assembly(cfg, tables, store, selectionOf(QString::fromLatin1(c.codes)),
                                RecordAssembly::Settings::fromConfig(cfg, 3));
        assembly.Newline(QStringLiteral("CZ"), 1);
        // No table exists for XX. The record must still be written, with the code itself as the
        // country name.
        assembly.Newline(QStringLiteral("XX"), 2);
        EXPECT_EQ(store.value(ColumnCodes::Address, 0), QString::fromUtf8(c.street));
        EXPECT_EQ(store.value(ColumnCodes::Zip, 0), QString::fromUtf8(c.zip));
        EXPECT_EQ(store.value(ColumnCodes::Town, 0), QString::fromUtf8(c.town));
        EXPECT_EQ(store.value(ColumnCodes::Country, 0), QStringLiteral("Česká Republika"));
        // A code without a row in the Countries table is shown as the code.
        EXPECT_EQ(store.value(ColumnCodes::Country, 1), QStringLiteral("XX"));
    }
}

// Index 0 reads the second column of the Countries table, as the first holds the code: 0 gives
// Deutschland and 3 gives Německo.
TEST_F(RecordAssemblyTest, CountryNamesFollowTheOutputLanguage)
{
    const struct
    {
        int language;
        const char *name;
    } cases[] = {{0, "Deutschland"}, {1, "Germany"}, {2, "Allemagne"}, {3, "Německo"}, {7, "Germany"}};
    for (const auto &c : cases) {
        RecordStore store;
        // Settings take an index from 0 to 3, so 7 is turned into 1 here before the call. This is
        // the same fallback that GenerationRun::OutputLanguageIndex uses.
        const int index = c.language >= 0 && c.language <= 3 ? c.language : 1;
        RecordAssembly assembly(config, tables, store, selectionOf(QStringLiteral("C")),
                                RecordAssembly::Settings::fromConfig(config, index));
        assembly.Newline(QStringLiteral("DE"), 1);
        EXPECT_EQ(store.value(ColumnCodes::Country, 0), QString::fromUtf8(c.name)) << c.language;
    }
}

TEST_F(RecordAssemblyTest, LogsOneLinePerSelectedColumnInVocabularyOrder)
{
    RecordStore store;
    QStringList lines;
    // The callback writes to the list by reference, so the list must live longer than the
    // assembly.
    RecordAssembly assembly(config, tables, store, selectionOf(QStringLiteral("LSF")),
                            RecordAssembly::Settings::fromConfig(config, 1),
                            [&lines](const QString &line) { lines << line; });
    assembly.Newline(QStringLiteral("DE"), 1);
    assembly.Newline(QStringLiteral("DE"), 2);
    EXPECT_EQ(lines,
              QStringList(
                  {QStringLiteral("C=DE I=1 NAME=Salutation LINE=1"), QStringLiteral("C=DE I=2 NAME=Forename LINE=1"),
                   QStringLiteral("C=DE I=3 NAME=Lastname LINE=1"), QStringLiteral("C=DE I=1 NAME=Salutation LINE=2"),
                   QStringLiteral("C=DE I=2 NAME=Forename LINE=2"), QStringLiteral("C=DE I=3 NAME=Lastname LINE=2")}));
    // The names of a country without name tables are the placeholders.
    EXPECT_EQ(store.value(ColumnCodes::Forename, 0), QStringLiteral("No Forename"));
    // Without a forename table there is no gender to take, and the salutation is "w".
    EXPECT_EQ(store.value(ColumnCodes::Salutation, 0), QStringLiteral("w"));
}

// The Salutation column keeps the codes m, w and d; only the combined field shows them as words.
// Index 0 selects German, so "m" with Jan Novák reads "Herr Jan Novák".
TEST_F(RecordAssemblyTest, CombinedFieldShowsTranslatedSalutationAndNames)
{
    RecordStore store;
    RecordAssembly assembly(config, tables, store, selectionOf(QStringLiteral("SFLQG")),
                            RecordAssembly::Settings::fromConfig(config, 0));
    for (int r = 1; r <= 30; ++r)
        assembly.Newline(QStringLiteral("CZ"), r);
    for (int r = 0; r < 30; ++r) {
        const QString salutation = store.value(ColumnCodes::Salutation, r);
        const QString shown = salutation == QLatin1String("m") ? QStringLiteral("Herr")
            : salutation == QLatin1String("w")                 ? QStringLiteral("Frau")
                                                               : QStringLiteral("Divers");
        EXPECT_EQ(store.value(ColumnCodes::CombinedField, r),
                  shown + QLatin1Char(' ') + store.value(ColumnCodes::Forename, r) + QLatin1Char(' ')
                      + store.value(ColumnCodes::Lastname, r));
        // Zip and town are not selected: the second field joins two empty values.
        EXPECT_EQ(store.value(ColumnCodes::CombinedField2, r), QStringLiteral(" "));
    }
}

// The letters V, 8 and 9 select the number, the expiry date and the CVV. Each of the three columns
// must get one value per record.
TEST_F(RecordAssemblyTest, CardColumnsShareOneCardPerRecord)
{
    // The card table is empty here, so the cards have to come about without any row to draw from.
    tables.setWorld(QStringLiteral("WORLD_CreditCard"), DataTable());
    RecordStore store;
    RecordAssembly assembly(config, tables, store, selectionOf(QStringLiteral("V89")),
                            RecordAssembly::Settings::fromConfig(config, 1));
    for (int r = 1; r <= 20; ++r)
        assembly.Newline(QStringLiteral("DE"), r);
    for (const int c : {ColumnCodes::CreditCard, ColumnCodes::CCExpirationDate, ColumnCodes::CCCVV})
        EXPECT_EQ(store.size(c), 20);
    // Each record draws one card; consecutive records get different numbers.
    EXPECT_NE(store.value(ColumnCodes::CreditCard, 0), store.value(ColumnCodes::CreditCard, 1));
}

// With lower case, upper case and digits switched off, the two configured characters are the whole
// alphabet. Any other character in a password means that a switch or the configured set was
// ignored.
TEST_F(RecordAssemblyTest, PasswordsTakeTheConfiguredSpecialCharacters)
{
    config.set(QStringLiteral("PasswordLower"), false);
    config.set(QStringLiteral("PasswordUpper"), false);
    config.set(QStringLiteral("PasswordNumber"), false);
    config.set(QStringLiteral("PasswordSpecial"), true);
    config.set(QStringLiteral("PasswordSpecialChars"), QStringLiteral("#~"));
    config.set(QStringLiteral("PasswordMin"), 8);
    config.set(QStringLiteral("PasswordMax"), 12);
    RecordStore store;
    RecordAssembly assembly(config, tables, store, selectionOf(QStringLiteral("W")),
                            RecordAssembly::Settings::fromConfig(config, 1));
    // Called once, after the settings are read and before the first record. The other tests do not
    // select the password column W and leave this call out.
    assembly.PrepareCharacterSets();
    for (int r = 1; r <= 50; ++r)
        assembly.Newline(QStringLiteral("DE"), r);
    ASSERT_EQ(store.size(ColumnCodes::Password), 50);
    for (qint64 r = 0; r < 50; ++r) {
        const QString password = store.value(ColumnCodes::Password, r);
        EXPECT_FALSE(password.isEmpty());
        // Looks at each character, since one from a wrong set could sit anywhere in the password.
        for (const QChar c : password)
            EXPECT_TRUE(c == QLatin1Char('#') || c == QLatin1Char('~')) << password.toStdString();
    }
}
