/*
 * Checks the SQL output as a script that databases can run and as exact text. Whole files go
 * through the fixture's write(): one is executed and its table compared with the source records,
 * others are compared byte for byte. The naming rules are tested without a file, Identifier() for
 * when a name needs quotes and Fault() for names that are refused even when quoted.
 */
#include "tests/engine/WriterFixture.h"

#include "engine/writers/SqlIdentifiers.h"
#include "engine/writers/SqlOutputWriter.h"

using namespace WriterFixture;

TEST(SqlOutputWriterTest, SqliteRunsTheScriptWithAwkwardValuesAndNames)
{
    // The table name itself holds a quote and a blank; the module and the
    // sqlite3 program both run the script.
    QTemporaryDir dir;
    const RecordStore store = awkwardStore();
    ConfigRecord config = formatConfig();
    // The quote must be doubled inside the quoted name. Otherwise the name would end at it, and
    // the semicolon would start a new statement.
    config.set(QStringLiteral("tableName"), QStringLiteral("Test \"data\"; DROP"));
    const QString path = dir.filePath(QStringLiteral("r.sql"));
    const Result result =
        write(QStringLiteral("SQL"), config, store, awkwardRows().size(), awkwardOrder, awkwardTitles(), path);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    QJsonObject expected;
    expected[QStringLiteral("table")] = QStringLiteral("Test \"data\"; DROP");
    // The order holds Lastname twice, and a table can't have two columns of one name, so the
    // second gets the suffix _2.
    expected[QStringLiteral("columns")] =
        strings({"Societe__Name_", "N_importe_quel_chiffre", "KK_Gueltigkeit", "1._Stadt_&_<Ort>", "KK_Gueltigkeit_2"});
    expected[QStringLiteral("rows")] = awkwardRecords(true, true);
    expected[QStringLiteral("widths_cover")] = true;
    expectReaderAccepts("check_sql.py", path, expected);
    expectReaderAccepts("check_sql.py", path, expected, {QStringLiteral("--cli")});
}

TEST(SqlOutputWriterTest, WidthsCoverTheLongestValue)
{
    // The configured UUID width is one short of a UUID.
    RecordStore store;
    store.append(column("UUID"), QStringLiteral("123e4567-e89b-12d3-a456-426614174000"));
    store.append(column("Salutation"), QStringLiteral("m"));
    ConfigRecord config = formatConfig();
    // A UUID has 36 characters, so the width of 35 must grow to 36. Salutation shows the other
    // direction: its value is one character long, and the column still keeps its width of 10.
    config.set(QStringLiteral("MaxUUID"), 35);
    QTemporaryDir dir;
    const Result result = write(QStringLiteral("SQL"), config, store, 1, QStringLiteral("0S"),
                                ColumnTitles::SourceTexts(), dir.filePath(QStringLiteral("w.sql")));
    ASSERT_TRUE(result.ok);
    // Just the start is compared, since the widths stand in the first statement. LineBreak is not
    // set here, so the CRLF comes from the fixture's configuration.
    EXPECT_TRUE(result.bytes().startsWith("CREATE TABLE Pelgano (UUID VARCHAR(36),Salutation VARCHAR(10));\r\n"));
}

TEST(SqlOutputWriterTest, LayoutOfStatements)
{
    struct Case
    {
        const char *what;
        bool createTable;
        QStringList eyes;
        QByteArray file;
    };
    // An entry in eyes makes one record and so one insert statement, with a line break before its
    // values. Without records the table is still created and no insert follows.
    const Case cases[] = {
        {"one record with the table",
         true,
         {"brown"},
         "CREATE TABLE Pelgano (Eye VARCHAR(30));\r\n"
         "insert into Pelgano (Eye)\r\nvalues ('brown');\r\n"},
        {"empty value is NULL, apostrophe an acute accent",
         false,
         {"", "it's"},
         "insert into Pelgano (Eye)\r\nvalues (NULL);\r\n"
         "insert into Pelgano (Eye)\r\nvalues ('it\xc2\xb4s');\r\n"},
        {"no records", true, {}, "CREATE TABLE Pelgano (Eye VARCHAR(30));\r\n"},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ConfigRecord config = formatConfig();
        // With this off, the script starts directly with the inserts and relies on a table that
        // already exists.
        config.set(QStringLiteral("inclCreateTable"), c.createTable);
        RecordStore store;
        for (const QString &eye : c.eyes)
            store.append(column("Eye"), eye);
        const Result result = write(QStringLiteral("SQL"), config, store, c.eyes.size(), QStringLiteral("Y"),
                                    ColumnTitles::SourceTexts(), dir.filePath(QStringLiteral("layout.sql")));
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(result.bytes(), c.file);
    }
}

TEST(SqlOutputWriterTest, PlainNamesStandBareOthersAreQuoted)
{
    struct Case
    {
        const char *name;
        const char *written;
    };
    // A name stands bare if it consists of ASCII letters, digits and underscores, does not start
    // with a digit and is not reserved. Others are put in double quotes with their letter case
    // kept, and a quote inside is doubled. Even the empty name comes out as a pair of quotes;
    // refusing it is left to Fault().
    const Case cases[] = {
        {"Pelgano", "Pelgano"},
        {"_x9", "_x9"},
        {"Marital_status", "Marital_status"},
        // Reserved in one of SQLite, PostgreSQL, MariaDB, in any letter case.
        {"Order", "\"Order\""},
        {"select", "\"select\""},
        {"USER", "\"USER\""},   // PostgreSQL
        {"Glob", "\"Glob\""},   // SQLite
        {"Rlike", "\"Rlike\""}, // MariaDB
        {"9lives", "\"9lives\""},
        {"fortl._Nummer", "\"fortl._Nummer\""},
        {"Société", "\"Société\""},
        {"a b", "\"a b\""},
        {"x\"; DROP TABLE t; --", "\"x\"\"; DROP TABLE t; --\""},
        {"", "\"\""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SqlOutputWriter::Identifier(QString::fromUtf8(c.name)), QString::fromUtf8(c.written)) << c.name;
}

// The limits count UTF-8 bytes, where PostgreSQL cuts; a blank only at the
// end counts.
TEST(SqlOutputWriterTest, NamesTheDatabasesRefuseAreNamedWithTheReason)
{
    using Fault = SqlIdentifiers::NameFault;
    // The longest name accepted, in bytes; one more letter makes it TooLong.
    const QString a63 = QStringLiteral("a").repeated(63);
    // The two-byte letters show that bytes count: 31 of them and an a make 63 and pass, 32 make 64
    // and fail, though that is far fewer characters. Sixteen emoji also make 64 bytes but are
    // reported as OutsideBmp, so that fault comes before the length. A no-break space at the end
    // does not count as a blank.
    const struct
    {
        const char *what;
        QString name;
        Fault fault;
    } cases[] = {
        {"plain", QStringLiteral("Pelgano"), Fault::None},
        {"63 bytes", a63, Fault::None},
        {"63 bytes of two-byte letters and one", QStringLiteral("\u00E4").repeated(31) + QLatin1Char('a'), Fault::None},
        {"leading and inner blanks", QStringLiteral(" a b"), Fault::None},
        {"another space at the end", QStringLiteral("a\u00A0"), Fault::None},
        {"empty", QString(), Fault::Empty},
        {"blank", QStringLiteral(" "), Fault::EndsInBlank},
        {"trailing blank", QStringLiteral("Pelgano "), Fault::EndsInBlank},
        {"outside the BMP", QStringLiteral("a\U0001F600b"), Fault::OutsideBmp},
        {"outside the BMP and too long", QStringLiteral("\U0001F600").repeated(16), Fault::OutsideBmp},
        {"64 bytes", a63 + QLatin1Char('b'), Fault::TooLong},
        {"64 bytes of two-byte letters", QStringLiteral("\u00E4").repeated(32), Fault::TooLong},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SqlIdentifiers::Fault(c.name), c.fault) << c.what;
}
