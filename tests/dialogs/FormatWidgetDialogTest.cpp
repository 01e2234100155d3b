/*
 * Checks FormatWidgetDialog: its translated texts, its fixed choice lists, its focus order and
 * what edit() leaves in the record. The combo box entries double as stored values, so they are
 * expected to be identical in every language while the labels around them change. Storing tests
 * copy the starting record, set the expected keys on the copy and compare both as bytes after the
 * flow. Actions on the open dialog are registered before edit() is called and run while it is
 * executing.
 */
#include "dialogs/FormatWidgetDialog.h"

#include "config/ConfigKeys.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/support/RequireChild.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Collects the item texts in list order, so a comparison covers order and number of the choices as
// well as their wording. A box without items gives an empty list; box must not be null.
QStringList entries(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Expected texts of one language as UTF-8 literals. The choice lists are not part of it because
// they do not vary with the language.
struct Texts
{
    const char *language;
    const char *title;
    std::vector<const char *> labels; // delimiter, quote, linebreak, XML root, XML record, table name,
                                      // create table, JSON array, JSON empty
    const char *cancel;
};

TEST(FormatWidgetDialog, TextsInEachLanguageChoicesUntranslated)
{
    const Texts cases[] = {
        {":/languages/en",
         "Output Format",
         {"Delimiter", "Quote", "Linebreak", "XML Root Name", "XML Record Name", "Table Name", "Create Table",
          "Output as JSON Array", "Output incl. empty values"},
         "Cancel"},
        {":/languages/de",
         "Ausgabeformat",
         {"Trennzeichen", "Anführungszeichen", "Zeilenumbruch", "XML-Wurzelname", "XML-Datensatzname", "Tabellenname",
          "Tabelle anlegen", "Ausgabe als JSON-Array", "Ausgabe inkl. leerer Werte"},
         "Abbrechen"},
        {":/languages/fr",
         "Format de sortie",
         {"Délimiteur", "Guillemets", "Saut de ligne", "Nom de la racine XML", "Nom de l’enregistrement XML",
          "Nom de la table", "Créer la table", "Sortie en tableau JSON", "Sortie avec les valeurs vides"},
         "Annuler"},
        {":/languages/cz",
         "Výstupní formát",
         {"Oddělovač", "Uvozovky", "Zalomení řádku", "Název kořene XML", "Název záznamu XML", "Název tabulky",
          "Vytvořit tabulku", "Výstup jako pole JSON", "Výstup včetně prázdných hodnot"},
         "Zrušit"},
    };
    for (const Texts &c : cases) {
        FormatWidgetDialog d(QString::fromLatin1(c.language));
        // Texts and lists are read after fill(), so the checks also show that loading a record
        // neither adds nor removes choices.
        d.fill(ConfigKeys::DefaultRecord());
        QStringList expected;
        for (const char *label : c.labels)
            expected << QString::fromUtf8(label);
        // Nine names in the order of Texts::labels. SQLTable and the two JSON names are check
        // boxes, whose own text is the label, so "Create Table" is found at the seventh place
        // without a separate label widget.
        const QStringList shown =
            DialogTest::textsOf(&d,
                                {"DelimiterLabel", "QuoteLabel", "LinebreakLabel", "XMLRootLabel", "XMLRecordLabel",
                                 "TableNameLabel", "SQLTable", "JSONArrayCheckBox", "JSONEmptyCheckBox"});
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.title)) << c.language;
        // The title is expected twice, in the window's title bar and in this heading inside the
        // dialog.
        EXPECT_EQ(requireChild<QLabel>(&d, "outputFormatLabel")->text(), QString::fromUtf8(c.title)) << c.language;
        EXPECT_EQ(shown, expected) << c.language;
        EXPECT_EQ(requireChild<QPushButton>(&d, "CancelButton")->text(), QString::fromUtf8(c.cancel)) << c.language;
        const QStringList blocks =
            DialogTest::textsOf(&d, {"CSVLabel", "JSONLabel", "XMLLabel", "SQLLabel", "XLSXLabel"});
        EXPECT_EQ(blocks, (QStringList{"CSV", "JSON", "XML", "SQL", "Excel"})) << c.language;
        // These texts are what OK writes under OutputFormat; choosing "Excel" stores "Excel". A
        // translated entry would therefore change the stored value along with the display.
        EXPECT_EQ(entries(requireChild<QComboBox>(&d, "outputFormat")),
                  (QStringList{"CSV", "JSON", "XML", "SQL", "Excel"}))
            << c.language;
        // COMA with one M is both the entry and the stored value. A record holding "COMMA" counts
        // as outside the list and opens on SEMICOLON, as the stored-choice test below shows.
        EXPECT_EQ(entries(requireChild<QComboBox>(&d, "DelimiterComboBox")), (QStringList{"COMA", "SEMICOLON", "TAB"}))
            << c.language;
        EXPECT_EQ(entries(requireChild<QComboBox>(&d, "LinebreakComboBox")), (QStringList{"CR", "LF", "CRLF"}))
            << c.language;
        EXPECT_EQ(entries(requireChild<QComboBox>(&d, "QuoteComboBox")), (QStringList{"No", "Single", "Double"}))
            << c.language;
        EXPECT_EQ(d.size(), QSize(1040, 620));
    }
}

TEST(FormatWidgetDialog, FocusOrderIsCreationOrder)
{
    FormatWidgetDialog d(QStringLiteral(":/languages/en"));
    // The chain does not group the widgets by format: XMLRecord follows OkButton directly, the
    // JSON check boxes stand before the combo boxes, and the five End fields come last with
    // JSONEnd after SQLEnd.
    EXPECT_EQ(DialogTest::tabOrder(&d),
              (QStringList{"CancelButton", "OkButton", "XMLRecord", "SQLTable", "TableName", "XMLRoot",
                           "JSONArrayCheckBox", "JSONEmptyCheckBox", "outputFormat", "DelimiterComboBox",
                           "QuoteComboBox", "LinebreakComboBox", "CSVEnd", "XMLEnd", "SQLEnd", "JSONEnd", "XLSXEnd"}));
}

// A stored choice outside its list opens on the list's default, which OK then stores.
TEST(FormatWidgetDialog, StoredChoiceOutsideItsList)
{
    struct Case
    {
        const char *key;
        const char *stored;
        // The entry the dialog must open on, and also the value OK must then leave under the key.
        const char *shown;
    };
    // Matching is exact: "json" is not JSON and "XLSX" is not Excel, so both open on CSV. The
    // defaults are CSV, SEMICOLON, CRLF and No, which need not be the first entry: SEMICOLON is
    // second in its list and CRLF third. So "crlf" arrives at CRLF as the default. Each list also
    // has a valid value that must be kept, such as TAB.
    const Case cases[] = {
        {"OutputFormat", "XLSX", "CSV"},    {"OutputFormat", "json", "CSV"},     {"OutputFormat", "", "CSV"},
        {"OutputFormat", "Excel", "Excel"}, {"Delimiter", "COMMA", "SEMICOLON"}, {"Delimiter", "TAB", "TAB"},
        {"LineBreak", "crlf", "CRLF"},      {"LineBreak", "LF", "LF"},           {"Quote", "Triple", "No"},
        {"Quote", "Double", "Double"},
    };
    for (const Case &c : cases) {
        ConfigRecord record = ConfigKeys::DefaultRecord();
        // None of these four starting values is a default, so a fallback that also reset one of
        // the other lists would show in the bytes. The case then overwrites just one of them.
        record.set(QStringLiteral("OutputFormat"), QStringLiteral("SQL"));
        record.set(QStringLiteral("Delimiter"), QStringLiteral("COMA"));
        record.set(QStringLiteral("LineBreak"), QStringLiteral("CR"));
        record.set(QStringLiteral("Quote"), QStringLiteral("Single"));
        record.set(QString::fromLatin1(c.key), QString::fromLatin1(c.stored));
        ConfigRecord expected = record;
        // For a valid stored value this changes nothing; for "COMMA" it turns the expected
        // Delimiter into SEMICOLON.
        expected.set(QString::fromLatin1(c.key), QString::fromLatin1(c.shown));
        QStringList shownBeforeOk;
        EXPECT_TRUE(DialogTest::editAndOk<FormatWidgetDialog>(
            record, QStringLiteral(":/languages/en"),
            [&shownBeforeOk](FormatWidgetDialog &d) { shownBeforeOk = d.ReturnFormat(); }))
            << c.key << "=" << c.stored;
        // ReturnFormat() is expected to list format, delimiter, line break and quote in this
        // order, so "Quote" gives index 3. Reading with value() yields an empty string if the list
        // is shorter, which fails the comparison instead of going out of bounds.
        const int index =
            QStringList{"OutputFormat", "Delimiter", "LineBreak", "Quote"}.indexOf(QString::fromLatin1(c.key));
        EXPECT_EQ(shownBeforeOk.value(index), QString::fromLatin1(c.shown)) << c.key << "=" << c.stored;
        EXPECT_EQ(DialogTest::bytesOf(record), DialogTest::bytesOf(expected)) << c.key << "=" << c.stored;
    }
}

TEST(FormatWidgetDialog, OkStoresEveryKey)
{
    struct Case
    {
        const char *name;
        std::function<void(FormatWidgetDialog &)> edit;
        std::vector<std::pair<const char *, ConfigValue>> changed;
    };
    const Case cases[] = {
        {"unchanged", [](FormatWidgetDialog &) {}, {}},
        {"every widget",
         [](FormatWidgetDialog &d) {
             // Text fields are stored exactly as typed: "csv" gets no leading dot, and the empty
             // root and table names further down are accepted.
             requireChild<QLineEdit>(&d, "CSVEnd")->setText(QStringLiteral("csv"));
             requireChild<QLineEdit>(&d, "JSONEnd")->setText(QStringLiteral(".js"));
             requireChild<QLineEdit>(&d, "XMLEnd")->setText(QStringLiteral(".x"));
             requireChild<QLineEdit>(&d, "SQLEnd")->setText(QStringLiteral(".s"));
             requireChild<QLineEdit>(&d, "XLSXEnd")->setText(QStringLiteral(".xl"));
             // On a combo box that is not editable, setCurrentText selects the matching entry and
             // does nothing when there is none, so these texts must be spelled as in the lists.
             requireChild<QComboBox>(&d, "outputFormat")->setCurrentText(QStringLiteral("Excel"));
             requireChild<QComboBox>(&d, "DelimiterComboBox")->setCurrentText(QStringLiteral("COMA"));
             requireChild<QComboBox>(&d, "LinebreakComboBox")->setCurrentText(QStringLiteral("LF"));
             requireChild<QComboBox>(&d, "QuoteComboBox")->setCurrentText(QStringLiteral("Double"));
             requireChild<QCheckBox>(&d, "JSONArrayCheckBox")->setChecked(false);
             requireChild<QCheckBox>(&d, "JSONEmptyCheckBox")->setChecked(false);
             requireChild<QLineEdit>(&d, "XMLRoot")->setText(QStringLiteral(""));
             requireChild<QLineEdit>(&d, "XMLRecord")->setText(QStringLiteral("Row"));
             requireChild<QCheckBox>(&d, "SQLTable")->setChecked(false);
             requireChild<QLineEdit>(&d, "TableName")->setText(QStringLiteral(""));
         },
         {{"CSVFile", "csv"},
          {"JSONFile", ".js"},
          {"XMLFile", ".x"},
          {"SQLFile", ".s"},
          {"XLSXFile", ".xl"},
          {"OutputFormat", "Excel"},
          {"Delimiter", "COMA"},
          {"LineBreak", "LF"},
          {"Quote", "Double"},
          {"JSONArray", false},
          {"JSONEmpty", false},
          {"XMLRoot", ""},
          {"XMLRecord", "Row"},
          {"inclCreateTable", false},
          {"tableName", ""}}},
    };
    for (const Case &c : cases) {
        ConfigRecord record = ConfigKeys::DefaultRecord();
        // The copy must be taken before the flow, which changes record in place; the case's keys
        // are then laid over it.
        ConfigRecord expected = record;
        for (const auto &[key, value] : c.changed)
            expected.set(QString::fromLatin1(key), value);
        EXPECT_TRUE(DialogTest::editAndOk<FormatWidgetDialog>(record, QStringLiteral(":/languages/fr"), c.edit))
            << c.name;
        EXPECT_EQ(DialogTest::bytesOf(record), DialogTest::bytesOf(expected)) << c.name;
    }
}

TEST(FormatWidgetDialog, WaysOutOtherThanOkLeaveTheRecordAsItWas)
{
    using DialogTest::WayOut;
    for (WayOut way : {WayOut::Cancel, WayOut::Escape, WayOut::CloseControl}) {
        ConfigRecord record = ConfigKeys::DefaultRecord();
        record.set(QStringLiteral("Quote"), QStringLiteral("Triple")); // outside its list: kept on Cancel
        const QByteArray before = DialogTest::bytesOf(record);
        // Registers its own action instead of using editAndLeave, because scribble covers line
        // edits and check boxes but not combo boxes. Index 3 is SQL, counting from CSV at 0.
        DialogTest::onModal([way](QWidget *modal) {
            auto *d = qobject_cast<FormatWidgetDialog *>(modal);
            requireChild<QComboBox>(d, "outputFormat")->setCurrentIndex(3);
            DialogTest::scribble(d);
            DialogTest::leave(d, way);
        });
        EXPECT_FALSE(FormatWidgetDialog::edit(record, QStringLiteral(":/languages/en")));
        // The stored "Triple" makes this check sharper: the Quote list cannot show it and would
        // offer "No", so any write on the way out would alter the bytes.
        EXPECT_EQ(DialogTest::bytesOf(record), before) << DialogTest::nameOf(way);
    }
}

} // namespace
