/*
 * Checks the workbook writer from outside: a Python reader compares sheet name and cells, failed
 * runs must say so, and a failed run must leave an earlier file untouched. Each test goes through
 * write(), which takes the record count apart from the store. That lets a test ask for no rows
 * from a filled store, or for far more than it holds.
 */
#include "tests/engine/WriterFixture.h"

#include "engine/writers/XlsxOutputWriter.h"

using namespace WriterFixture;

TEST(XlsxOutputWriterTest, OpenpyxlReadsEveryCellUnderAValidSheetName)
{
    struct Case
    {
        QString resultName, sheet;
        qint64 records;
    };
    const Case cases[] = {
        {"Pelgano", "Pelgano", 4},
        {"'Result: [2024/12]*?\\ with a name far too long'", "Result_ _2024_12____ with a nam", 4},
        {"Pelgano", "Pelgano", 0},
    };
    QTemporaryDir dir;
    const RecordStore store = awkwardStore();
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.resultName.toStdString());
        ConfigRecord config = formatConfig();
        config.set(QStringLiteral("Resultfile"), c.resultName);
        const QString path = dir.filePath(QStringLiteral("r%1.xlsx").arg(n++));
        const Result result =
            write(QStringLiteral("XLSX"), config, store, c.records, awkwardOrder, awkwardTitles(), path);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        // A workbook goes to its file alone and puts nothing in the output pieces.
        EXPECT_TRUE(result.pieces.isEmpty());
        QJsonArray rows;
        const QStringList titles = awkwardTitles();
        // The titles are expected as given, brackets and apostrophes included: as cell texts they
        // need no cleaning.
        rows.append(strings({titles[column("Company")], titles[column("Salutation")], titles[column("Lastname")],
                             titles[column("Town")], titles[column("Lastname")]}));
        // Empty values are expected as null because openpyxl reads an empty cell as None.
        const QJsonArray records = awkwardRecords(true, false);
        for (qint64 r = 0; r < c.records; ++r)
            rows.append(records.at(r));
        QJsonObject expected;
        expected[QStringLiteral("sheet")] = c.sheet;
        expected[QStringLiteral("rows")] = rows;
        expectReaderAccepts("check_xlsx.py", path, expected);
    }
}

TEST(XlsxOutputWriterTest, FailuresAreReportedNotIgnored)
{
    QTemporaryDir dir;
    const RecordStore store = awkwardStore();
    const ConfigRecord config = formatConfig();
    struct Case
    {
        const char *what;
        QString path;
        qint64 records;
    };
    // A sheet has 1048576 rows and the titles take one, so this count is the smallest that no
    // longer fits.
    const Case cases[] = {
        {"directory missing", dir.filePath(QStringLiteral("missing/r.xlsx")), 4},
        {"more records than a sheet has rows", dir.filePath(QStringLiteral("big.xlsx")), 1048576},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Result result =
            write(QStringLiteral("XLSX"), config, store, c.records, awkwardOrder, awkwardTitles(), c.path);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_FALSE(QFile::exists(c.path));
    }
}

TEST(XlsxOutputWriterTest, FailedWriteLeavesAnEarlierWorkbook)
{
    QTemporaryDir dir;
    const RecordStore store = awkwardStore();
    const ConfigRecord config = formatConfig();
    const QString path = dir.filePath(QStringLiteral("keep.xlsx"));
    ASSERT_TRUE(write(QStringLiteral("XLSX"), config, store, 4, awkwardOrder, awkwardTitles(), path).ok);
    const QByteArray before = TempConfigDir::readBytes(path);
    // Without this, the comparison at the end could hold between two empty reads.
    ASSERT_FALSE(before.isEmpty());
    // A cell text above the format's limit fails the second run part-way.
    RecordStore tooLong;
    // A cell holds at most 32767 characters. Company is the one column filled, so the order below
    // selects it alone.
    tooLong.append(column("Company"), QString(40000, QLatin1Char('x')));
    const Result failed = write(QStringLiteral("XLSX"), config, tooLong, 1, QStringLiteral("M"), awkwardTitles(), path);
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.isEmpty());
    // Compares the bytes, since a rewritten workbook could exist and still differ.
    EXPECT_EQ(TempConfigDir::readBytes(path), before);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".part")));
}
