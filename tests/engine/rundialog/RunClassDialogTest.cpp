/*
 * Runs the generator through its dialog on a small encrypted data set and compares the result
 * file, the run log, the stored values, the preview and the message boxes with expected ones. The
 * fixture sets up the tables, a configuration and a log path. A test changes the configuration
 * first, then builds a dialog from it, calls Run and reads the outcome from the dialog, the
 * generation run behind it or the files on disk. The progress test drives GenerationRun without a
 * dialog, and the selection test asks the dialog without running it. JSON and SQL results are read
 * back by Python, so the check does not rest on the program's own reading of its format.
 */
#include "engine/rundialog/RunClassDialog.h"
#include "config/ConfigRecord.h"
#include "config/Log.h"
#include "engine/ColumnCodes.h"
#include "engine/run/GenerationRun.h"
#include "engine/rundialog/PreviewModel.h"
#include "platform/ModalSeam.h"
#include "platform/RandomSource.h"
#include "tests/support/EncryptedFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A file that cannot be opened gives an empty list, which is why callers assert that the list is
// not empty before they use first() or last(). Empty lines are dropped, so last() is the last line
// with text even when the file ends with a line break.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A tiny encrypted data set of three countries and a configuration that
// writes into a private output directory.
class RunFixture : public ::testing::Test
{
public:
    // Gives a test its starting state; one test also calls it again between its cases. The ASSERTs
    // here end SetUp only when they fail in its own body, a failure inside add() does not.
    void SetUp() override
    {
        // A fixed seed makes the random choices repeatable from one execution to the next.
        RandomSource::seed(99);
        ASSERT_TRUE(data.isValid());
        ASSERT_TRUE(output.isValid());
        add(QStringLiteral("Countries"),
            {QStringLiteral("Code;German;English;French;Czech"), QStringLiteral("Kurz;Short;Court;Krátký"),
             QStringLiteral("DE;Deutschland;Germany;Allemagne;Německo"),
             QStringLiteral("FR;Frankreich;France;France;Francie"),
             QStringLiteral("UK;Großbritannien;UK;Royaume-Uni;Velká Británie")});
        // Every name starts with its country's code, so a test can tell from the value alone which
        // country's table it came from. The ending after the dash does the same for the gender:
        // Anna is w, Paul is m.
        for (const QString &code : {QStringLiteral("DE"), QStringLiteral("FR"), QStringLiteral("UK")}) {
            add(code + QStringLiteral("_Forename"),
                {QStringLiteral("Name;Gender"), code + QStringLiteral("-Anna;w"), code + QStringLiteral("-Paul;m")});
            // The apostrophe and the ampersand are characters an output format has to escape. An
            // SQL text, for example, would end at the apostrophe of O'Neil if it were written as
            // it stands. The gender is left empty, so these names fit both.
            add(code + QStringLiteral("_Lastname"),
                {QStringLiteral("Name;Gender"), code + QStringLiteral("-O'Neil;"),
                 code + QStringLiteral("-Smith & Co;")});
        }
        add(QStringLiteral("FR_Address"),
            {QStringLiteral("Street;Zip;Town;State;Country"), QStringLiteral("1 rue <A>;75001;Paris;IDF;FR")});
        add(QStringLiteral("UK_Address"),
            {QStringLiteral("Street;Zip;Town;State;Country"), QStringLiteral("1 High St;SW1A 1AA;London;England;UK")});
        // The German address table has its own column order, with the state first and a house
        // number range at the end, unlike the French and British ones above. Berlin stands under
        // both District and Town.
        add(QStringLiteral("DE_Address"),
            {QStringLiteral("State;District;Zip;Town;Street;From;To"),
             QStringLiteral("BE;Berlin;10115;Berlin;Invalidenstr.;1;9")});
        // A header-only table: its names are the placeholders.
        add(QStringLiteral("DE_Streetnames"), {QStringLiteral("Street")});

        config.set(QStringLiteral("InputPath"), data.dir());
        config.set(QStringLiteral("CSVFile"), QStringLiteral(".csv"));
        config.set(QStringLiteral("OutputPath"), output.path());
        config.set(QStringLiteral("Resultfile"), QStringLiteral("result"));
        config.set(QStringLiteral("OutputFormat"), QStringLiteral("JSON"));
        // One character a column, in the order the fields take in the result. The Python script of
        // the first test unpacks exactly these eight values in this order.
        config.set(QStringLiteral("ColumnOrder"), QStringLiteral("NSFLAZTC"));
        config.set(QStringLiteral("Dataset"), QStringLiteral("DE;FR;UK"));
        config.set(QStringLiteral("NumberRecords"), 20);
        // With 1 the tests expect English output such as Germany and Ms.; the preview test sets 0
        // and expects German.
        config.set(QStringLiteral("Language"), 1);
        config.set(QStringLiteral("StartNumberSequence"), 1);
        logPath = QDir(output.path()).filePath(QStringLiteral("run.log"));
    }

    // A helper of its own because ASSERT_TRUE needs a function that returns void. A failure is
    // recorded and leaves this function only, the caller goes on.
    void add(const QString &stem, const QStringList &lines) { ASSERT_TRUE(data.addTable(stem, lines)); }

    // Runs without a window, as the benchmark does.
    QString run(RunClassDialog &dialog) { return dialog.Run(false); }

    // Runs a script and returns what it printed, without the line break that print adds. The
    // script is passed with -c, so the first of args is sys.argv[1]. A failed assert in the script
    // ends Python with a code other than 0, which fails the test and shows Python's error text.
    QString python(const QString &script, const QStringList &args)
    {
        QProcess process;
        process.start(QStringLiteral(PELGANO_PYTHON), QStringList{QStringLiteral("-c"), script} + args);
        process.waitForFinished(60000);
        // EXPECT and not ASSERT, since a function that returns a value cannot use the latter.
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    EncryptedFixture data;
    // The directory is deleted with the fixture, and the result files and the log in it go too.
    QTemporaryDir output;
    ConfigRecord config;
    QString logPath;
};

} // namespace

// 20 records over three countries are 6 each with 2 left over, and the first two countries take
// one more: DE has records 1 to 7, FR 8 to 14 and UK 15 to 20. The file, the order of the
// countries and the log are all checked against this split.
TEST_F(RunFixture, RunWritesConsistentRecordsCountryByCountry)
{
    RunClassDialog dialog(QStringLiteral(":/languages/en"), logPath, config);
    const QString result = run(dialog);
    ASSERT_FALSE(result.isEmpty()) << dialog.errorString().toStdString();
    EXPECT_TRUE(dialog.closeResult());
    EXPECT_EQ(result, QDir(output.path()).filePath(QStringLiteral("result.json")));

    // Python's json module reads the file; 20 records, split 7, 7, 6, each
    // record's names and place from its own country.
    const QString summary = python(QStringLiteral(R"(
import json, sys
records = json.load(open(sys.argv[1], encoding='utf-8'))
out = []
for r in records:
    values = list(r.values())
    seq, sal, fore, last, street, zipc, town, country = values
    code = fore.split('-')[0]
    assert last.startswith(code + '-'), r
    assert sal == ('Ms.' if fore.endswith('Anna') else 'Mr.'), r
    out.append(code + ':' + seq + ':' + country + ':' + town)
print(' '.join(out))
)"),
                                   {result});
    QStringList expected;
    for (int i = 1; i <= 20; ++i) {
        const QString code = i <= 7 ? QStringLiteral("DE") : i <= 14 ? QStringLiteral("FR") : QStringLiteral("UK");
        const QString country = i <= 7 ? QStringLiteral("Germany")
            : i <= 14                  ? QStringLiteral("France")
                                       : QStringLiteral("UK");
        const QString town = i <= 7 ? QStringLiteral("Berlin")
            : i <= 14               ? QStringLiteral("Paris")
                                    : QStringLiteral("London");
        // The sequence number is padded with zeros to two digits, the width of the largest, 20.
        // Record 1 gives DE:01:Germany:Berlin and record 20 gives UK:20:UK:London.
        expected << QStringLiteral("%1:%2:%3:%4").arg(code).arg(i, 2, 10, QLatin1Char('0')).arg(country, town);
    }
    EXPECT_EQ(summary, expected.join(QLatin1Char(' ')));

    const QStringList log = readLines(logPath);
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.first().contains(QLatin1String("START LOG")));
    EXPECT_TRUE(log.last().contains(QLatin1String("END LOG")));
    // 20 / 3 is 6 and 20 % 3 is 2, the two numbers behind the split 7, 7, 6.
    EXPECT_FALSE(log.filter(QStringLiteral(" PER COUNTRY DIV = 6")).isEmpty());
    EXPECT_FALSE(log.filter(QStringLiteral(" PER COUNTRY MOD = 2")).isEmpty());
    EXPECT_FALSE(log.filter(QStringLiteral(" NUMBER OF LINES PER COUNTRY UK = 6")).isEmpty());
    EXPECT_FALSE(log.filter(QStringLiteral(" READ COUNTRY DATA: DE_Address (3)")).isEmpty());
    // The last record of the run: 7 German and 7 French records come before the British ones,
    // which makes 14, and the line number counts through all countries up to 20.
    EXPECT_FALSE(log.filter(QStringLiteral(" C=UK I=14 NAME=SeqNumber LINE=20")).isEmpty());
}

// Empty parts between semicolons are ignored, so ;DE;; is the same as DE, but a list with nothing
// else in it names no country and does not run. A result name with a slash or a backslash is
// refused, whichever platform the test runs on.
TEST_F(RunFixture, DatasetCodesAndResultNamesAreChecked)
{
    const struct
    {
        const char *dataset;
        const char *resultName;
        bool runs;
    } cases[] = {
        {"DE;", "result", true},    {";DE;;", "result", true},   {"", "result", false},        {";", "result", false},
        {"DE", "../escape", false}, {"DE", "sub/result", false}, {"DE", "sub\\result", false},
    };
    // An ending that leads elsewhere is refused like such a name.
    config.set(QStringLiteral("Dataset"), QStringLiteral("DE"));
    config.set(QStringLiteral("JSONFile"), QStringLiteral("/../escape.json"));
    {
        RunClassDialog dialog(QStringLiteral(":/languages/en"), logPath, config);
        EXPECT_TRUE(run(dialog).isEmpty());
    }
    // Back to a plain ending, or the cases below would all be refused for the ending and not for
    // what they test.
    config.set(QStringLiteral("JSONFile"), QStringLiteral(".json"));
    for (const auto &c : cases) {
        config.set(QStringLiteral("Dataset"), QString::fromUtf8(c.dataset));
        config.set(QStringLiteral("Resultfile"), QString::fromUtf8(c.resultName));
        // A case that ran has left its file behind. Without the removal a refused case would find
        // that file and fail the check that nothing was written.
        QFile::remove(QDir(output.path()).filePath(QStringLiteral("result.json")));
        RunClassDialog dialog(QStringLiteral(":/languages/en"), logPath, config);
        const QString result = run(dialog);
        EXPECT_EQ(!result.isEmpty(), c.runs) << c.dataset << " " << c.resultName;
        // closeResult tells the same as the returned path: true for a finished run, false for a
        // refused one.
        EXPECT_EQ(dialog.closeResult(), c.runs) << c.dataset << " " << c.resultName;
        if (c.runs) {
            EXPECT_EQ(dialog.run().values().size(ColumnCodes::Forename), 20);
            // Index 19 is the last of the 20 records. With DE as the only country it gets all of
            // them, also where the list had empty parts.
            EXPECT_EQ(dialog.run().values().value(ColumnCodes::Country, 19), QStringLiteral("Germany"));
        } else {
            EXPECT_FALSE(QFile::exists(QDir(output.path()).filePath(QStringLiteral("result.json"))));
        }
    }
    // This is where the name ../escape would lead: one level above the output directory.
    EXPECT_FALSE(QFile::exists(QDir(output.path()).filePath(QStringLiteral("../escape.json"))));

    // No country: the log ends with the column order and has no end marker.
    config.set(QStringLiteral("Dataset"), QString());
    config.set(QStringLiteral("Resultfile"), QStringLiteral("result"));
    // Removed so that the lines read below are of this run alone.
    QFile::remove(logPath);
    RunClassDialog dialog(QStringLiteral(":/languages/en"), logPath, config);
    EXPECT_TRUE(run(dialog).isEmpty());
    const QStringList log = readLines(logPath);
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().endsWith(QLatin1String("Load Columnorder: NSFLAZTC")));
}

// Three ways in which the input cannot be read. In each the run must return no path, give an error
// text, leave no result file and end its log with the stop line, which for a bad table also names
// that table.
TEST_F(RunFixture, UnreadableDataEndsTheRunWithAReason)
{
    const struct
    {
        const char *what;
        // Does the harm to the fixture after it is set up and before the dialog is built.
        std::function<void(RunFixture &)> damage;
        const char *logged;
    } cases[] = {
        {"damaged token",
         [](RunFixture &f) { ASSERT_TRUE(f.data.addRaw(QStringLiteral("FR_Forename"), "gAAAAAbroken")); },
         "FR_Forename"},
        {"token under another key",
         [](RunFixture &f) {
             // A second fixture encrypts with its own key. The table text inside is well formed,
             // so the key is the only reason it cannot be read.
             EncryptedFixture other;
             ASSERT_TRUE(f.data.addRaw(QStringLiteral("WORLD_Mail"), other.encrypt("Domain\r\nx.example\r\n")));
         },
         "WORLD_Mail"},
        {"missing key file", [](RunFixture &f) { ASSERT_TRUE(QFile::remove(f.data.keyFile())); }, "RUN STOPPED"},
    };
    for (const auto &c : cases) {
        // Writes the fixture's tables again, so FR_Forename is whole once more for the second
        // case, which has to stop at WORLD_Mail. SetUp does not write WORLD_Mail, so that token is
        // still there in the third case, which looks for the stop line only.
        SetUp();
        c.damage(*this);
        // The last line is what counts below, and it must come from this case.
        QFile::remove(logPath);
        RunClassDialog dialog(QStringLiteral(":/languages/en"), logPath, config);
        EXPECT_TRUE(run(dialog).isEmpty()) << c.what;
        EXPECT_FALSE(dialog.closeResult()) << c.what;
        EXPECT_FALSE(dialog.errorString().isEmpty()) << c.what;
        EXPECT_FALSE(QFile::exists(QDir(output.path()).filePath(QStringLiteral("result.json")))) << c.what;
        const QStringList log = readLines(logPath);
        ASSERT_FALSE(log.isEmpty()) << c.what;
        EXPECT_TRUE(log.last().contains(QLatin1String("RUN STOPPED"))) << c.what;
        EXPECT_TRUE(log.last().contains(QLatin1String(c.logged))) << c.what << " " << log.last().toStdString();
    }
}

// The table shows all 1200 records, while the text beside it stops at 1000 pieces. Two languages
// are in play: the column headings and values follow the configured output language, here German,
// and the notice above the text follows the interface language given to the dialog, here English.
TEST_F(RunFixture, PreviewShowsEveryRecordTranslated)
{
    config.set(QStringLiteral("ColumnOrder"), QStringLiteral("SF"));
    config.set(QStringLiteral("Language"), 0);
    config.set(QStringLiteral("OutputFormat"), QStringLiteral("CSV"));
    config.set(QStringLiteral("NumberRecords"), 1200);
    RunClassDialog dialog(QStringLiteral(":/languages/en"), logPath, config);
    ASSERT_FALSE(run(dialog).isEmpty()) << dialog.errorString().toStdString();
    const GenerationRun &r = dialog.run();
    PreviewModel model(r.values(), r.colOrder(), r.thisHeadline(), r.NoOfLines(), dialog.outputLanguage());
    ASSERT_EQ(model.columnCount(), 2);
    ASSERT_EQ(model.rowCount(), 1200);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Anrede"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Vorname"));
    for (int row = 0; row < 50; ++row) {
        // Salutation and forename are read from the same row, so a model that mixed up rows or
        // columns would pair Herr with Anna.
        const QString forename = model.data(model.index(row, 1)).toString();
        EXPECT_EQ(model.data(model.index(row, 0)).toString(),
                  forename.endsWith(QLatin1String("Anna")) ? QStringLiteral("Frau") : QStringLiteral("Herr"));
    }

    // 1201 pieces: the notice with the quoted path, then exactly 1000 pieces.
    const QString text = dialog.PreviewText();
    const QString head =
        QStringLiteral("This is a preview only. The result file is in \"") + r.resultFile() + QStringLiteral("\"\r\n");
    ASSERT_TRUE(text.startsWith(head)) << text.left(200).toStdString();
    QString expected;
    // The heading is piece 0 and each record is one more, which makes 1201. Pieces 0 to 999 are
    // therefore the heading and the first 999 records.
    for (qint64 i = 0; i < 1000; ++i)
        expected += r.my_output().at(i);
    EXPECT_EQ(text.mid(head.size()), expected);

    dialog.NewView();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Result"));
}

// Long values pass the preview's bytes long before its pieces: it shows the
// pieces that fit, headed as a preview, not as if they were the whole file.
TEST_F(RunFixture, ThePreviewOfLongValuesIsHeadedAsAPreview)
{
    // The long text column draws on a word list that SetUp does not provide.
    add(QStringLiteral("WORLD_WordList"), {QStringLiteral("Word"), QStringLiteral("Anfang"), QStringLiteral("Ende")});
    config.set(QStringLiteral("ColumnOrder"), QStringLiteral("J"));
    config.set(QStringLiteral("OutputFormat"), QStringLiteral("CSV"));
    // Equal limits fix the length, so each of the 12 values has a million characters.
    config.set(QStringLiteral("MinLongText"), 1000000);
    config.set(QStringLiteral("MaxLongText"), 1000000);
    config.set(QStringLiteral("NumberRecords"), 12);
    RunClassDialog dialog(QStringLiteral(":/languages/en"), logPath, config);
    ASSERT_FALSE(run(dialog).isEmpty()) << dialog.errorString().toStdString();
    const GenerationRun &r = dialog.run();
    ASSERT_TRUE(r.previewCut());
    // The heading and 12 records are 13 pieces at most, far from the limit on pieces. So it is the
    // limit on bytes that cut the preview.
    ASSERT_LT(r.my_output().size(), GenerationRun::PreviewPieces);
    EXPECT_LE(r.my_output().utf8().size(), GenerationRun::PreviewBytes);
    const QString text = dialog.PreviewText();
    const QString head =
        QStringLiteral("This is a preview only. The result file is in \"") + r.resultFile() + QStringLiteral("\"\r\n");
    ASSERT_TRUE(text.startsWith(head)) << text.left(200).toStdString();
    // What follows the notice is exactly the pieces that were kept, with nothing added and none
    // cut short on the way into the text.
    EXPECT_EQ(text.mid(head.size()), QString::fromUtf8(r.my_output().utf8()));
}

// No record is no error: the run succeeds and the file holds its heading line.
TEST_F(RunFixture, ZeroRecordsWriteTheHeadingOnly)
{
    config.set(QStringLiteral("NumberRecords"), 0);
    config.set(QStringLiteral("OutputFormat"), QStringLiteral("CSV"));
    config.set(QStringLiteral("ColumnOrder"), QStringLiteral("SF"));
    // Delimiter, quotes and line break are set here because the whole file is compared byte for
    // byte below.
    config.set(QStringLiteral("Delimiter"), QStringLiteral("SEMICOLON"));
    config.set(QStringLiteral("Quote"), QStringLiteral("No"));
    config.set(QStringLiteral("LineBreak"), QStringLiteral("LF"));
    RunClassDialog dialog(QStringLiteral(":/languages/en"), logPath, config);
    const QString result = run(dialog);
    ASSERT_FALSE(result.isEmpty()) << dialog.errorString().toStdString();
    QFile file(result);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Salutation;Forename\n"));
    EXPECT_EQ(dialog.run().NoOfLines(), 0);
}

TEST_F(RunFixture, EveryColumnFlowsThroughTheRunAndTheWriter)
{
    // Every code; most world tables are missing from the fixture, so
    // generators meet empty tables too.
    config.set(QStringLiteral("ColumnOrder"), QStringLiteral("MSFLAZTECOBRUINXV89WHY123456D7QGJK0"));
    // Two records for each of the three countries, so index 5 below is the last record and a
    // British one.
    config.set(QStringLiteral("NumberRecords"), 6);
    for (const char *format : {"JSON", "SQL"}) {
        config.set(QStringLiteral("OutputFormat"), QString::fromLatin1(format));
        RunClassDialog dialog(QStringLiteral(":/languages/en"), logPath, config);
        const QString result = run(dialog);
        ASSERT_FALSE(result.isEmpty()) << format << " " << dialog.errorString().toStdString();
        // Every column has to hold a value for each record, empty or not. One that skipped a
        // record would shift the values after it into the wrong rows.
        for (int c = 0; c < ColumnCodes::Count; ++c)
            EXPECT_EQ(dialog.run().values().size(c), 6) << format << " column " << c;
        for (const int c : {ColumnCodes::SeqNumber, ColumnCodes::UUID, ColumnCodes::Country, ColumnCodes::Forename,
                            ColumnCodes::CombinedField})
            EXPECT_FALSE(dialog.run().values().value(c, 5).isEmpty()) << format << " column " << c;
        // JSON is checked by the number of objects and the smallest number of fields in one, which
        // finds a single short record. Two columns of the same name would also show, since they
        // become one key. For SQL the database in memory starts empty, so the file has to create
        // the table itself before its rows can be counted.
        const QString check = QString::fromLatin1(format) == QLatin1String("JSON")
            ? QStringLiteral("import json,sys; d=json.load(open(sys.argv[1],encoding='utf-8')); "
                             "print(len(d), min(len(r) for r in d))")
            : QStringLiteral("import sqlite3,sys; c=sqlite3.connect(':memory:'); "
                             "c.executescript(open(sys.argv[1],encoding='utf-8').read()); "
                             "t=c.execute(\"select name from sqlite_master where type='table'\").fetchone()[0]; "
                             "r=c.execute('select * from \"%s\"' % t); print(len(r.fetchall()), len(r.description))");
        // 6 records, and 35 columns for the 35 characters of the column order.
        EXPECT_EQ(python(check, {result}), QStringLiteral("6 35")) << format;
    }
}

TEST_F(RunFixture, WorkbookPreviewShowsTheTableAlone)
{
    config.set(QStringLiteral("OutputFormat"), QStringLiteral("Excel"));
    config.set(QStringLiteral("ColumnOrder"), QStringLiteral("FL"));
    RunClassDialog dialog(QStringLiteral(":/languages/en"), logPath, config);
    const QString result = run(dialog);
    ASSERT_TRUE(result.endsWith(QLatin1String(".xlsx"))) << result.toStdString();
    // A workbook gives no text pieces, so there is nothing for the text view to show.
    EXPECT_EQ(dialog.run().my_output().size(), 0);
    dialog.NewView();
    const auto *label = dialog.findChild<QLabel *>(QStringLiteral("FilenameLabel"));
    const auto *table = dialog.findChild<QTableView *>(QStringLiteral("ResultTable"));
    const auto *browser = dialog.findChild<QTextBrowser *>(QStringLiteral("ResultBrowser"));
    // findChild gives null for a name it does not find, so this has to come before the pointers
    // are used.
    ASSERT_TRUE(label && table && browser);
    EXPECT_EQ(label->text(), result);
    // The table takes the room of the hidden text view as well.
    EXPECT_EQ(table->geometry(), QRect(10, 50, 1180, 790));
    EXPECT_EQ(table->model()->rowCount(), 20);
    EXPECT_EQ(table->model()->columnCount(), 2);
    EXPECT_TRUE(browser->isHidden());
}

TEST_F(RunFixture, ProgressComesBeforeEachRecord)
{
    config.set(QStringLiteral("NumberRecords"), 4);
    // Five entries share 4 records, so the last one gets none, and DE and FR are each named twice.
    config.set(QStringLiteral("Dataset"), QStringLiteral("DE;FR;UK;DE;FR"));
    Log log;
    GenerationRun generation(config, log, logPath);
    GenerationRun::Hooks hooks;
    QVector<int> values;
    // The list is captured by reference and must outlive both runs below.
    hooks.progress = [&values](int value) { values << value; };
    // One record a chunk: an update before each record.
    generation.setChunkSize(1);
    generation.setThreads(1);
    ASSERT_FALSE(generation.Run(hooks).isEmpty()) << generation.errorString().toStdString();
    // The update comes before the record is made: 0, 1, 2 and 3 of 4 records done are 0, 25, 50
    // and 75 percent. 100 is not reported.
    EXPECT_EQ(values, QVector<int>({0, 25, 50, 75}));
    // Countries without a share still have their data read and logged, once
    // per country however often it is named (DE, FR, UK).
    EXPECT_EQ(readLines(logPath).filter(QStringLiteral("READ COUNTRY DATA - END")).size(), 3);
    // On many threads the updates still rise and never reach 100.
    config.set(QStringLiteral("NumberRecords"), 40);
    // The second run starts again at 0, so values kept from the first would break the rising
    // order.
    values.clear();
    generation.setThreads(8);
    generation.setChunkSize(3);
    ASSERT_FALSE(generation.Run(hooks).isEmpty()) << generation.errorString().toStdString();
    // 40 records in chunks of 3 are 13 full chunks and one of a single record, 14 in all. It also
    // shows that the second run takes the new record count: the 4 records of before would be two
    // chunks.
    EXPECT_GE(values.size(), 14);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_LT(values.last(), 100);
}

// Three stops, each with exactly one box and one button: no country, a refused result name, and a
// progress window closed during the run. The text in a case is only a part of the message, enough
// to tell which one came.
TEST_F(RunFixture, InteractiveStopsAskInAMessageBox)
{
    // A stop the user asked for (closing the progress window) is no error. Every text is the
    // interface language's.
    const struct
    {
        const char *dataset, *resultName;
        bool closeWindow;
        const char *title, *text, *icon;
    } cases[] = {
        {"", "result", false, "Wichtig", "Kein Land ausgewählt", ""},
        {"DE", "../result", false, "Wichtig", "darf kein Pfadtrennzeichen", "Critical"},
        {"DE", "result", true, "Wichtig", "Der Lauf wurde nach", "Information"},
    };
    for (const auto &c : cases) {
        config.set(QStringLiteral("Dataset"), QString::fromUtf8(c.dataset));
        config.set(QStringLiteral("Resultfile"), QString::fromUtf8(c.resultName));
        // A run of a million records is still going when the timer closes the window; the other
        // cases stop before they make a record.
        config.set(QStringLiteral("NumberRecords"), c.closeWindow ? 1000000 : 5);
        RunClassDialog dialog(QStringLiteral(":/languages/de"), logPath, config);
        // The box goes to the modal seam; the progress window is closed first where the case
        // asks for it.
        ModalSeam::clearRecorded();
        // The answer is set before Run, so the box does not wait for a person.
        ModalSeam::setNextAnswer(QMessageBox::Ok, QString::fromUtf8(c.title));
        // Declared after the dialog and so destroyed before it: the function connected here refers
        // to the dialog and must not be called once that is gone.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&]() {
            if (c.closeWindow && dialog.isVisible())
                dialog.close();
        });
        // The timer can only fire while Run handles events. It repeats every 10 ms, so an early
        // tick that finds the window not yet visible does no harm.
        closer.start(10);
        dialog.show();
        EXPECT_TRUE(dialog.Run(true).isEmpty());
        EXPECT_FALSE(dialog.closeResult());
        ASSERT_EQ(ModalSeam::recorded().size(), 1) << c.text;
        const ModalSeam::Shown &box = ModalSeam::recorded().at(0);
        EXPECT_TRUE(box.text.contains(QString::fromUtf8(c.text))) << box.text.toStdString();
        EXPECT_EQ(box.icon, QLatin1String(c.icon)) << c.text;
        EXPECT_EQ(box.buttons.size(), 1) << c.text;
        // The title is still that of the progress window: a stopped run does not go on to the
        // result view.
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Erzeugend"));
    }
}

// IsSelected takes a column's one-character code or its name. A name is selected when its code is
// in the column order; Company is a known name that is left out here, and Check_if_Company agrees
// with it.
TEST_F(RunFixture, SelectionFollowsTheColumnOrder)
{
    config.set(QStringLiteral("ColumnOrder"), QStringLiteral("5X?"));
    RunClassDialog dialog(QStringLiteral(":/languages/en"), logPath, config);
    EXPECT_TRUE(dialog.IsSelected(QStringLiteral("X")));
    EXPECT_TRUE(dialog.IsSelected(QStringLiteral("Passport")));
    EXPECT_FALSE(dialog.IsSelected(QStringLiteral("Company")));
    EXPECT_FALSE(dialog.Check_if_Company());
    // Being in the column order is not enough: no column has this code. An unknown name is
    // likewise just not selected.
    EXPECT_FALSE(dialog.IsSelected(QStringLiteral("?")));
    EXPECT_FALSE(dialog.IsSelected(QStringLiteral("Nothing")));
}
