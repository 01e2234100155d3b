/*
 * Runs DataLoading against small encrypted tables that EncryptedFixture writes for the test, and
 * checks which files a country and a column selection ask for, how continuation files are joined
 * and how world tables are read. A test adds its tables first, then builds a DataLoading on the
 * fixture's directory and key ending, and reads the rows back through DataTables. Columns are
 * picked with selectionOf, one letter for each column.
 */
#include "engine/run/DataLoading.h"
#include "config/ConfigClass.h"
#include "engine/DataTables.h"
#include "tests/support/EncryptedFixture.h"

#include <gtest/gtest.h>

namespace {

// The position of a letter in the vocabulary is the index of its column, so "SF" sets flags 1 and
// 2. Names may hold vocabulary letters only: indexOf gives -1 for any other, which is no valid
// index.
DataLoading::Selection selectionOf(const QString &names)
{
    static const QString vocabulary = QStringLiteral("MSFLAZTECOBRUINXV89WHY123456D7QGJK0");
    // The empty braces set each flag to false, so columns that are not named stay off.
    DataLoading::Selection selected{};
    for (const QChar c : names)
        selected[size_t(vocabulary.indexOf(c))] = true;
    return selected;
}

} // namespace

TEST(DataLoadingTest, CountryFilesFollowTheSelectedColumns)
{
    EncryptedFixture data;
    ASSERT_TRUE(data.isValid());
    // Only these six tables exist. FR_Forename, IT_Forename and the German extras are left out on
    // purpose, which shows which stems depend on the file being there.
    for (const char *stem :
         {"DE_Address_Company", "DE_Forename", "DE_Lastname", "DE_Address", "DE_WordList", "FR_Lastname"})
        ASSERT_TRUE(data.addTable(QString::fromLatin1(stem), {QStringLiteral("Header")}));
    ConfigClass storage;
    DataLoading loading(storage, data.dir(), data.keyEnding(), {});
    // Expected for Germany whatever is selected, even nothing, and placed at the end of the list.
    // None of the four is in the fixture, so they are listed without a file.
    const QStringList deExtras = {"DE_Branchen", "DE_Companies", "DE_Streetnames", "DE_Zip"};
    // The lists are compared in order, not as sets. For FR with "SOD", S asks for forenames and
    // lastnames, but only FR_Lastname exists; the code files follow although the fixture has none
    // of them.
    const struct
    {
        const char *code;
        const char *columns;
        QStringList files;
    } cases[] = {
        {"DE", "I", QStringList{"DE_WordList"} + deExtras},
        {"DE", "S", QStringList{"DE_Forename", "DE_Lastname"} + deExtras},
        {"DE", "R", QStringList{"DE_Lastname"} + deExtras},
        {"DE", "", deExtras},
        {"DE", "MSFLAZTECOBRUINXV89WHY123456D7QGJK0",
         QStringList{"DE_Address_Company", "DE_Forename", "DE_Lastname", "DE_Address", "DE_WordList", "DE_AreaCodes",
                     "DE_MobileCodes", "DE_BLZ"}
             + deExtras},
        // Conditional stems need the file; phone and bank files are listed anyway.
        {"FR", "SOD", {"FR_Lastname", "FR_AreaCodes", "FR_MobileCodes", "FR_BLZ"}},
        {"UK", "", {"UK_SORTCODES"}},
        {"IT", "F", {"IT_Cities", "IT_Provinces_States"}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(loading.CountryFiles(QString::fromLatin1(c.code), selectionOf(QString::fromLatin1(c.columns))),
                  c.files)
            << c.code << " " << c.columns;
    }
}

TEST(DataLoadingTest, ContinuationFilesAreAppendedUntilTheFirstGap)
{
    EncryptedFixture data;
    ASSERT_TRUE(data.isValid());
    const QString header = QStringLiteral("Street;Zip;Town;State;Country");
    ASSERT_TRUE(data.addTable(QStringLiteral("FR_Address"), {header, QStringLiteral("a;1;A;S;FR")}));
    // Continuation files start with data at once, without a header line. If a header were skipped
    // here, row "b" would be lost.
    ASSERT_TRUE(data.addTable(QStringLiteral("FR_Address_1"), {QStringLiteral("b;2;B;S;FR")}));
    ASSERT_TRUE(data.addTable(QStringLiteral("FR_Address_2"), {QStringLiteral("c;3;C;S;FR")}));
    ASSERT_TRUE(data.addTable(QStringLiteral("FR_Address_4"), {QStringLiteral("e;5;E;S;FR")}));
    ASSERT_TRUE(data.addTable(QStringLiteral("UK_Address"), {header, QStringLiteral("x;9;X;S;UK")}));
    // UK has no _1, so the search ends at once and this row "y" must not appear.
    ASSERT_TRUE(data.addTable(QStringLiteral("UK_Address_2"), {QStringLiteral("y;8;Y;S;UK")}));

    ConfigClass storage;
    QStringList log;
    // The callback keeps a reference to the list, so the list is declared before the loader and
    // outlives it.
    DataLoading loading(storage, data.dir(), data.keyEnding(), [&log](const QString &l) { log << l; });
    DataTables tables;
    ASSERT_TRUE(loading.ReadCountryData(QStringLiteral("FR"), selectionOf(QStringLiteral("A")), tables));
    const DataTable &fr = tables.country(QStringLiteral("FR"), QStringLiteral("Address"));
    // One data row from the base file, one from _1 and one from _2. Number 3 is the gap, so "e"
    // from _4 is not reached.
    ASSERT_EQ(fr.rowCount(), 3);
    EXPECT_EQ(fr.field(0, 0), QStringLiteral("a"));
    EXPECT_EQ(fr.field(1, 0), QStringLiteral("b"));
    EXPECT_EQ(fr.field(2, 0), QStringLiteral("c"));
    // The log counts the base file's lines alone, its final empty line included.
    EXPECT_TRUE(log.contains(QStringLiteral("READ COUNTRY DATA: FR_Address (3)")));

    // Reads into the same DataTables object as before, so that the check below can tell adding
    // from replacing.
    ASSERT_TRUE(loading.ReadCountryData(QStringLiteral("UK"), selectionOf(QStringLiteral("A")), tables));
    EXPECT_EQ(tables.country(QStringLiteral("UK"), QStringLiteral("Address")).rowCount(), 1);
    // The previous country's tables stay for the run's workers.
    EXPECT_EQ(tables.country(QStringLiteral("FR"), QStringLiteral("Address")).rowCount(), 3);
}

TEST(DataLoadingTest, WorldTablesKeepTheirHeadersOutOfTheDraw)
{
    EncryptedFixture data;
    ASSERT_TRUE(data.isValid());
    // This table has two header lines. If only one were skipped, "second header" would be row 0
    // and the count 2.
    ASSERT_TRUE(data.addTable(QStringLiteral("Countries"),
                              {QStringLiteral("Code;German;English;French;Czech"), QStringLiteral("second header"),
                               QStringLiteral("DE;Deutschland;Germany;Allemagne;Německo")}));
    // A table that holds nothing but its header has no rows to draw from.
    ASSERT_TRUE(data.addTable(QStringLiteral("WORLD_Eye"), {QStringLiteral("Header")}));
    ConfigClass storage;
    DataLoading loading(storage, data.dir(), data.keyEnding(), {});
    DataTables tables;
    ASSERT_TRUE(loading.ReadWWData(tables)) << loading.errorString().toStdString();
    ASSERT_EQ(tables.world(QStringLiteral("Countries")).rowCount(), 1);
    EXPECT_EQ(tables.world(QStringLiteral("Countries")).field(0, 2), QStringLiteral("Germany"));
    EXPECT_TRUE(tables.world(QStringLiteral("WORLD_Eye")).isEmpty());
    // Missing world files read as empty tables; the run goes on.
    EXPECT_TRUE(tables.world(QStringLiteral("WORLD_IBAN")).isEmpty());
}
