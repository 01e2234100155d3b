/*
 * Checks the CSV writer in two ways: Python's csv module reads back files full of awkward values,
 * and short files are compared byte by byte. The shared fixture supplies the basic configuration,
 * the awkward records and `write`, which runs the writer and returns the file's bytes with the
 * preview pieces. A test fills a `RecordStore` column by column, sets delimiter, quote or line
 * break where it needs to, and passes an order string that picks the columns.
 */
#include "tests/engine/WriterFixture.h"

using namespace WriterFixture;

namespace {

// Two columns, Salutation and Eye, two records in English.
RecordStore salutationEyeStore(const QStringList &salutations, const QStringList &eyes)
{
    // Values are stored by column, and the n-th value of a column belongs to record n. Both lists
    // must therefore be equally long, or the records would no longer line up.
    RecordStore store;
    for (int i = 0; i < salutations.size(); ++i) {
        store.append(column("Salutation"), salutations.at(i));
        store.append(column("Eye"), eyes.at(i));
    }
    return store;
}

// Stands in for the step that turns a stored code into its output text. Only "m" in the Salutation
// column changes, so "Mr." in a file shows that the writer passed column name and value through
// it; an empty salutation stays empty.
QString englishSalutation(const QString &name, const QString &value)
{
    if (name == QLatin1String("Salutation") && value == QLatin1String("m"))
        return QStringLiteral("Mr.");
    return value;
}

} // namespace

TEST(CsvWriterTest, PythonCsvReadsAwkwardValuesForEverySetting)
{
    struct Case
    {
        const char *delimiter, *quote, *lineBreak;
        QString delimiterText, quoteText, lineBreakText;
    };
    // The first three texts are the configuration's own words, the last three the characters they
    // stand for. "No" still names a double quote, since a value that needs quoting gets one even
    // then.
    const Case cases[] = {
        {"SEMICOLON", "No", "CRLF", ";", "\"", "\r\n"},
        {"COMA", "Double", "LF", ",", "\"", "\n"},
        {"TAB", "Single", "CR", "\t", "'", "\r"},
        {"COMA", "No", "LF", ",", "\"", "\n"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const RecordStore store = awkwardStore();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.delimiter) + " " + c.quote + " " + c.lineBreak);
        ConfigRecord config = formatConfig();
        config.set(QStringLiteral("Delimiter"), QString::fromLatin1(c.delimiter));
        config.set(QStringLiteral("Quote"), QString::fromLatin1(c.quote));
        config.set(QStringLiteral("LineBreak"), QString::fromLatin1(c.lineBreak));
        // Delimiter and quote together differ in each case, so no case overwrites the file of
        // another.
        const QString path = dir.filePath(QStringLiteral("r_%1_%2.csv").arg(c.delimiter, c.quote));
        const Result result =
            write(QStringLiteral("CSV"), config, store, awkwardRows().size(), awkwardOrder, awkwardTitles(), path);
        // Without a finished file there is nothing for the reader to open, so a failed write ends
        // the test.
        ASSERT_TRUE(result.ok) << result.error.toStdString();

        const QStringList titles = awkwardTitles();
        QJsonObject expected;
        expected[QStringLiteral("delimiter")] = c.delimiterText;
        expected[QStringLiteral("quotechar")] = c.quoteText;
        expected[QStringLiteral("lineterminator")] = c.lineBreakText;
        // Lastname stands twice because the order asks for it twice; the header must repeat it as
        // well.
        expected[QStringLiteral("header")] =
            strings({titles[column("Company")], titles[column("Salutation")], titles[column("Lastname")],
                     titles[column("Town")], titles[column("Lastname")]});
        expected[QStringLiteral("rows")] = awkwardRecords(false, false);
        expectReaderAccepts("check_csv.py", path, expected);
    }
}

TEST(CsvWriterTest, PlainValuesKeepTheirSimpleForm)
{
    struct Case
    {
        const char *quote;
        QStringList salutations, eyes;
        QByteArray file;
    };
    // With a quote set, titles and empty values are quoted too. A quote character inside a value
    // is doubled: "it's" becomes 'it''s'. Under "No" only the value that needs it is quoted, and
    // the rest of its line stays plain. No records at all leave just the header.
    const Case cases[] = {
        {"No", {"m"}, {"brown"}, "Salutation;Eye\r\nMr.;brown\r\n"},
        // An empty first value still leaves the delimiter in its place.
        {"No", {""}, {"blue"}, "Salutation;Eye\r\n;blue\r\n"},
        {"Double", {"m", ""}, {"a;b", ""}, "\"Salutation\";\"Eye\"\r\n\"Mr.\";\"a;b\"\r\n\"\";\"\"\r\n"},
        {"Single", {"m"}, {"it's"}, "'Salutation';'Eye'\r\n'Mr.';'it''s'\r\n"},
        {"No", {}, {}, "Salutation;Eye\r\n"},
        // Without a quote character a value that would end the line or the
        // field, or start a quoted one, is quoted all the same.
        {"No", {"m"}, {"a\rb"}, "Salutation;Eye\r\nMr.;\"a\rb\"\r\n"},
        {"No", {"m"}, {"a\nb"}, "Salutation;Eye\r\nMr.;\"a\nb\"\r\n"},
        {"No", {"m"}, {"a;b"}, "Salutation;Eye\r\nMr.;\"a;b\"\r\n"},
        {"No", {"m"}, {"say \"hi\""}, "Salutation;Eye\r\nMr.;\"say \"\"hi\"\"\"\r\n"},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        ConfigRecord config = formatConfig();
        // Only the quote changes between cases; the semicolon and the CRLF in the expected bytes
        // come from `formatConfig`.
        config.set(QStringLiteral("Quote"), QString::fromLatin1(c.quote));
        const RecordStore store = salutationEyeStore(c.salutations, c.eyes);
        const Result result =
            write(QStringLiteral("CSV"), config, store, c.salutations.size(), QStringLiteral("SY"),
                  ColumnTitles::SourceTexts(), dir.filePath(QStringLiteral("plain.csv")), englishSalutation);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(result.bytes(), c.file);
        // One piece per line: the preview shows whole lines.
        EXPECT_EQ(result.pieces.size(), c.salutations.size() + 1);
        EXPECT_EQ(result.pieces.utf8(), c.file);
    }
}

TEST(CsvWriterTest, LoneEmptyValueStillMakesARecord)
{
    RecordStore store;
    // The empty value is the whole record here. Written plainly it would leave a blank line, which
    // a reader may skip, so it must appear as two quote characters. With a second column the
    // delimiter marks the record already and an empty value can stay bare.
    store.append(column("Eye"), QString());
    store.append(column("Eye"), QStringLiteral("blue"));
    ConfigRecord config = formatConfig();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("one.csv"));
    const Result result =
        write(QStringLiteral("CSV"), config, store, 2, QStringLiteral("Y"), ColumnTitles::SourceTexts(), path);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.bytes(), QByteArray("Eye\r\n\"\"\r\nblue\r\n"));
}
