/*
 * Checks the workbooks from the outside: openpyxl reads the cells back, failed runs must report an
 * error and spare an earlier file, and the package is compared with one that libxlsxwriter makes
 * from the same cells. The runs start from write() with the type XLSX. The comparison unpacks both
 * files into their members and levels out the parts that may differ, so what remains must match
 * byte for byte.
 */
#include "tests/engine/WriterFixture.h"

#include "engine/writers/XlsxOutputWriter.h"
#include "engine/writers/XlsxPackageCheck.h"

#include <xlsxwriter.h>

#include <QRegularExpression>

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
        // The first and third case share a result name, so the counter keeps their files apart.
        const QString path = dir.filePath(QStringLiteral("r%1.xlsx").arg(n++));
        const Result result =
            write(QStringLiteral("XLSX"), config, store, c.records, awkwardOrder, awkwardTitles(), path);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        // A workbook is not text, so no pieces are handed to the preview.
        EXPECT_TRUE(result.pieces.isEmpty());
        QJsonArray rows;
        const QStringList titles = awkwardTitles();
        // The titles appear as they are, not as field names, and Lastname stands twice without a
        // suffix because a sheet allows equal headings.
        rows.append(strings({titles[column("Company")], titles[column("Salutation")], titles[column("Lastname")],
                             titles[column("Town")], titles[column("Lastname")]}));
        const QJsonArray records = awkwardRecords(true, false);
        // With zero records the sheet must still hold the heading row.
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
    // A sheet has 1048576 rows and the titles take one, so 1048576 records are one too many. The
    // store holds far fewer; the count alone must be enough to refuse the run.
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
        // A failed run must leave nothing under the result's name, not even an unfinished
        // workbook.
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
    // An empty read would make the comparison at the end pass without proving anything.
    ASSERT_FALSE(before.isEmpty());
    // A cell text above the format's limit fails the second run part-way.
    RecordStore tooLong;
    // A cell holds at most 32767 characters, so 40000 are refused.
    tooLong.append(column("Company"), QString(40000, QLatin1Char('x')));
    const Result failed = write(QStringLiteral("XLSX"), config, tooLong, 1, QStringLiteral("M"), awkwardTitles(), path);
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_EQ(TempConfigDir::readBytes(path), before);
    // The workbook under construction must not stay behind beside the result.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".part")));
}

namespace {

// The package's members but the one with the time of writing, the sheet's
// range without the blanks that may follow it.
QMap<QString, QByteArray> comparableMembers(const QString &path)
{
    QMap<QString, QByteArray> parts;
    // Problem() returns an empty text for a sound package and fills parts with its members by
    // name. A damaged file thus fails here with a reason instead of as a puzzling difference
    // later.
    EXPECT_EQ(XlsxPackageCheck::Problem(path, &parts).toStdString(), "") << path.toStdString();
    parts.remove(QStringLiteral("docProps/core.xml"));
    QByteArray &sheet = parts[QStringLiteral("xl/worksheets/sheet1.xml")];
    // Blanks before the closing "/>" of the dimension element are cut: a range followed by several
    // blanks then compares equal to the same range without them. The range itself is kept and must
    // match.
    const qsizetype at = sheet.indexOf("<dimension ");
    const qsizetype end = sheet.indexOf("/>", at);
    if (at >= 0 && end > at)
        sheet.replace(at, end - at, sheet.mid(at, end - at).trimmed());
    return parts;
}

} // namespace

// The rows are this writer's own XML, the package's frame the library's:
// the whole workbook reads as the library's own for the same cells, down to
// the escapes, the kept blanks, the rows left out and the sheet's range. One
// difference is meant: a text that holds an escape sequence itself, such as
// _x000D_ or the shorter _xD_, keeps it (the library's would read as a carriage
// return).
TEST(XlsxOutputWriterTest, TheWorkbookHoldsWhatTheLibraryWritesForTheSameCells)
{
    // The texts cover blanks, tabs and breaks at the edges, control characters, complete and
    // broken escape sequences, characters outside ASCII and the BMP, and the characters XML
    // reserves.
    const QStringList texts = {QStringLiteral("\tlead"),
                               QStringLiteral("trail\n"),
                               QStringLiteral(" "),
                               QStringLiteral("a\x01"
                                              "b\x1f"),
                               QStringLiteral("_x000D_"),
                               QStringLiteral("I{Gzh_xE_i"),
                               QStringLiteral("a_xE_b _x3_ _x1_x22_x333_x"),
                               QStringLiteral("\x7f"),
                               QStringLiteral("€😀 ä"),
                               QStringLiteral("x\r\ny\rz"),
                               QStringLiteral("<&>\"'"),
                               QStringLiteral("plain")};
    struct Case
    {
        const char *what;
        qint64 records;
        qint64 emptyAtEnd; // records at the end without any text
    };
    // With 23 records and 12 texts the first two columns show each text at least once. In the last
    // case records 20 to 22 are empty.
    const Case cases[] = {{"titles only", 0, 0}, {"awkward texts", 23, 0}, {"last rows empty", 23, 3}};
    const QString order = QStringLiteral("MLT"); // Company, Lastname, Town
    QStringList titles = awkwardTitles();
    // Titles need the same protection as cell texts: read as an escape, _x0041_ would turn into
    // the letter A.
    titles[column("Town")] += QStringLiteral(" _x0041_ _x7_");
    const QVector<OutputColumn> columns = ColumnTitles::Columns(order, titles);
    // What the library must be given for the texts to read back as they are.
    const auto literal = [](QString text) {
        // The pattern takes just the underscore and looks ahead at the rest, so sequences that
        // share an underscore are all found: _x1_x22_ becomes _x005F_x1_x005F_x22_. The final _x
        // of a text is no sequence and stays.
        static const QRegularExpression escape(QStringLiteral("_(?=x[0-9A-Fa-f]{1,4}_)"));
        return text.replace(escape, QStringLiteral("_x005F_")).toUtf8();
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RecordStore store;
        QVector<QStringList> cells;
        for (qint64 r = 0; r < c.records; ++r) {
            const bool empty = r >= c.records - c.emptyAtEnd;
            // The offsets 3 and 5 put different texts side by side in a row. Town is also empty in
            // records 1, 5, 9 and so on, which leaves gaps inside rows that have other cells:
            // record 1 holds texts 1 and 4 and no town.
            const QStringList row = {empty ? QString() : texts[r % texts.size()],
                                     empty ? QString() : texts[(r + 3) % texts.size()],
                                     empty || r % 4 == 1 ? QString() : texts[(r + 5) % texts.size()]};
            // Empty values are stored too, so that the columns stay equally long and a later value
            // does not slip into an earlier record.
            for (int i = 0; i < columns.size(); ++i)
                store.append(columns[i].index, row[i]);
            cells.append(row);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ours.xlsx"));
        const Result result = write(QStringLiteral("XLSX"), formatConfig(), store, c.records, order, titles, path);
        ASSERT_TRUE(result.ok) << result.error.toStdString();

        const QByteArray theirs = QFile::encodeName(dir.filePath(QStringLiteral("theirs.xlsx")));
        lxw_workbook_options options = {};
        // In this mode the library writes strings into the sheet itself instead of a shared table
        // and lets go of a row once the next begins. The cells must therefore be written row by
        // row, as the loops below do.
        options.constant_memory = LXW_TRUE;
        lxw_workbook *workbook = workbook_new_opt(theirs.constData(), &options);
        ASSERT_NE(workbook, nullptr);
        lxw_worksheet *sheet = workbook_add_worksheet(workbook, "Pelgano");
        for (int i = 0; i < columns.size(); ++i)
            worksheet_write_string(sheet, 0, lxw_col_t(i), literal(columns[i].title).constData(), nullptr);
        for (qint64 r = 0; r < c.records; ++r) {
            for (int i = 0; i < columns.size(); ++i) {
                // An empty text gets no cell. In the case with empty last rows the library's range
                // then ends at row 21, the titles and 20 records, and ours must end there too.
                if (!cells[r][i].isEmpty())
                    worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(i), literal(cells[r][i]).constData(),
                                           nullptr);
            }
        }
        // Closing is what writes the file and frees the workbook, so it has to come before the
        // comparison.
        ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);
        EXPECT_EQ(comparableMembers(path), comparableMembers(QFile::decodeName(theirs)));

        // Empty last rows have no cells in the sheet, while the list built here would expect three
        // rows of nulls for them, so that case is left to the comparison above.
        if (c.emptyAtEnd == 0) {
            // Read as Excel reads the escapes, every text comes back.
            QJsonArray rows;
            QStringList heading;
            for (const OutputColumn &column : columns)
                heading.append(column.title);
            rows.append(strings(heading));
            for (const QStringList &row : std::as_const(cells)) {
                QJsonArray values;
                for (const QString &text : row)
                    values.append(text.isEmpty() ? QJsonValue() : QJsonValue(text));
                rows.append(values);
            }
            QJsonObject expected;
            expected[QStringLiteral("sheet")] = QStringLiteral("Pelgano");
            expected[QStringLiteral("rows")] = rows;
            expectReaderAccepts("check_xlsx.py", path, expected);
        }
    }
}
