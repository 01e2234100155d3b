/*
 * Drives the output settings dialog through its real widgets and checks both what it shows and
 * what it writes back into a ConfigRecord. The fixture gives each test a temporary configuration
 * home and a data set with a Countries table, and record() points the dialog at that data set.
 * Tests of the display construct the dialog and call fill(); tests of storing run edit() or
 * DialogTest::editAndOk, with the user's actions passed in as a callback. Messages and directory
 * choosers go through ModalSeam, whose queued answers and recorded calls are static state, so
 * answers are queued before the action that uses them.
 */
#include "dialogs/OutputWidgetDialog.h"

#include "config/ConfigKeys.h"
#include "platform/ModalSeam.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/support/EncryptedFixture.h"
#include "tests/support/RequireChild.h"
#include "tests/support/TempConfigDir.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The first two rows are headers and never appear among the expected countries. In the other rows
// the code comes first, then the German, English, French and Czech names. The empty line must be
// skipped without leaving a gap, so the seven lines after the headers give six countries, in this
// order.
const QStringList countryLines = {
    QStringLiteral("Code;German;English;French;Czech"),
    QStringLiteral("--;--;--;--;--"),
    QStringLiteral("DE;Deutschland;Germany;Allemagne;Německo"),
    QStringLiteral("FR;Frankreich;France;France;Francie"),
    QStringLiteral(""),
    QStringLiteral("UK;Vereinigtes Königreich;United Kingdom;Royaume-Uni;Spojené království"),
    QStringLiteral("US;Vereinigte Staaten;United States;États-Unis;Spojené státy"),
    QStringLiteral("CZ;Tschechien;Czech Republic;Tchéquie;Česko"),
    QStringLiteral("AT;Österreich;Austria;Autriche;Rakousko"),
};

// A configuration home and a data set with the Countries table; the record reads it.
class OutputDialogTest : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so no test works on a half-built home
    // or data set.
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(data.isValid());
        ASSERT_TRUE(data.addTable(QStringLiteral("Countries"), countryLines));
        // The recorded list is static and outlives a single test; without this, tests that count
        // messages would also count those of earlier tests.
        ModalSeam::clearRecorded();
    }

    // Starts from the default record and overrides the three keys that lead to the fixture's data
    // set and choose its countries. The default selection names five of the six codes and leaves
    // out AT, so tests have one unselected row, Austria, to add.
    ConfigRecord record(const QString &dataset = QStringLiteral("DE;FR;UK;US;CZ")) const
    {
        ConfigRecord r = ConfigKeys::DefaultRecord();
        r.set(QStringLiteral("InputPath"), data.dir());
        r.set(QStringLiteral("CSVFile"), data.keyEnding());
        r.set(QStringLiteral("Dataset"), dataset);
        return r;
    }

    // Reads the row texts from top to bottom, whether the rows are selected or not, so the result
    // shows both the wording and the order of the list.
    static QStringList shownCountries(const OutputWidgetDialog &d)
    {
        QStringList names;
        for (int i = 0; i < requireChild<QListWidget>(&d, "outputCountries")->count(); ++i)
            names << requireChild<QListWidget>(&d, "outputCountries")->item(i)->text();
        return names;
    }

    // Toggles one row with a real mouse click instead of setting the selection by code, so the
    // list's own input handling takes part. The name has to be written in the language the dialog
    // was opened with.
    static void clickCountry(OutputWidgetDialog &d, const QString &name)
    {
        const QList<QListWidgetItem *> items =
            requireChild<QListWidget>(&d, "outputCountries")->findItems(name, Qt::MatchExactly);
        // An ASSERT leaves only this helper when it fails; the calling test is marked as failed
        // but carries on after the call.
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        QListWidget *list = requireChild<QListWidget>(&d, "outputCountries");
        // visualItemRect() gives viewport coordinates. A row scrolled out of sight would have its
        // centre outside the viewport and the click would miss it, so the row is brought into view
        // first.
        list->scrollToItem(items[0]);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
    }

    // Declared before the data set, so it is built first and destroyed last.
    TempConfigDir home;
    EncryptedFixture data;
};

// The expected wording of the dialog for one language. The strings are UTF-8 and have to be
// decoded as such before they are compared.
struct Texts
{
    const char *language;
    const char *title;
    std::vector<const char *> labels; // path, log, result, records, language, countries
    // In the order of the combo box, which is also the numbering of the stored Language key: 0
    // German, 1 English, 2 French, 3 Czech.
    std::vector<const char *> languages;
    const char *cancel;
};

// Builds a new dialog for each catalogue and compares whole lists, so a missing, additional or
// swapped text fails as well as a wrong one. The dialog of one language is destroyed at the end of
// its round, before the next one is built.
TEST_F(OutputDialogTest, TextsInEachLanguage)
{
    const Texts cases[] = {
        {":/languages/en",
         "Output Settings",
         {"Output Path", "Log File", "Result File", "Number of records", "Output Language", "Output Countries"},
         {"German", "English", "French", "Czech"},
         "Cancel"},
        {":/languages/de",
         "Ausgabe-Einstellungen",
         {"Ausgabepfad", "Protokolldatei", "Ergebnisdatei", "Anzahl der Datensätze", "Ausgabesprache", "Ausgabeländer"},
         {"Deutsch", "Englisch", "Französisch", "Tschechisch"},
         "Abbrechen"},
        {":/languages/fr",
         "Paramètres de sortie",
         {"Chemin de sortie", "Fichier journal", "Fichier de résultat", "Nb. d’enregistrements", "Langue de sortie",
          "Pays de sortie"},
         {"Allemand", "Anglais", "Français", "Tchèque"},
         "Annuler"},
        {":/languages/cz",
         "Nastavení výstupu",
         {"Výstupní cesta", "Soubor protokolu", "Výsledný soubor", "Počet záznamů", "Výstupní jazyk", "Výstupní země"},
         {"Němčina", "Angličtina", "Francouzština", "Čeština"},
         "Zrušit"},
    };
    for (const Texts &c : cases) {
        OutputWidgetDialog d(QString::fromLatin1(c.language));
        d.fill(record());
        // Decodes with fromUtf8, because texts such as "Französisch" would be garbled by
        // fromLatin1, which is good enough for the plain resource paths.
        const auto list = [](const std::vector<const char *> &texts) {
            QStringList out;
            for (const char *t : texts)
                out << QString::fromUtf8(t);
            return out;
        };
        // The labels are collected in the order fixed by Texts::labels; the two have to be changed
        // together, since the comparison goes by position.
        const QStringList labels = {requireChild<QLabel>(&d, "outputPathLabel")->text(),
                                    requireChild<QLabel>(&d, "logFileLabel")->text(),
                                    requireChild<QLabel>(&d, "resultFileLabel")->text(),
                                    requireChild<QLabel>(&d, "numRecordsLabel")->text(),
                                    requireChild<QLabel>(&d, "outputLanguageLabel")->text(),
                                    requireChild<QLabel>(&d, "outputCountriesLabel")->text()};
        QStringList languages;
        // The number of entries comes from the widget and not from the expected list, so a surplus
        // language makes the lists differ.
        for (int i = 0; i < requireChild<QComboBox>(&d, "outputLanguage")->count(); ++i) {
            languages << requireChild<QComboBox>(&d, "outputLanguage")->itemText(i);
            EXPECT_FALSE(requireChild<QComboBox>(&d, "outputLanguage")->itemIcon(i).isNull()) << c.language << " " << i;
        }
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.title)) << c.language;
        EXPECT_EQ(labels, list(c.labels)) << c.language;
        EXPECT_EQ(languages, list(c.languages)) << c.language;
        EXPECT_EQ(requireChild<QPushButton>(&d, "CancelButton")->text(), QString::fromUtf8(c.cancel)) << c.language;
        // The caption of the chooser button is the same in the four languages, so it is not part
        // of Texts.
        EXPECT_EQ(requireChild<QToolButton>(&d, "toolButton")->text(), QStringLiteral("..."));
        // The size must not depend on the language, even where the labels are longer.
        EXPECT_EQ(d.size(), QSize(800, 600));
    }
}

// Compares the complete chain of focusable widgets. CancelButton and OkButton come second and
// third, ahead of the remaining fields, so adding a widget or creating one at another place
// changes this list.
TEST_F(OutputDialogTest, FocusOrderIsCreationOrder)
{
    OutputWidgetDialog d(QStringLiteral(":/languages/en"));
    EXPECT_EQ(DialogTest::tabOrder(&d),
              (QStringList{"outputPath", "CancelButton", "OkButton", "logFile", "resultFile", "numRecords",
                           "outputLanguage", "logFileEnding", "outputCountries", "toolButton"}));
}

// The interface language chooses the name column of the Countries table, while the codes and the
// row order stay the same. The row "DE;Deutschland;Germany;Allemagne;Německo" appears as "Germany"
// in English and as "Allemagne" in French.
TEST_F(OutputDialogTest, CountryNamesInTheInterfaceLanguage)
{
    const std::pair<const char *, QStringList> cases[] = {
        {":/languages/de",
         {"Deutschland", "Frankreich", "Vereinigtes Königreich", "Vereinigte Staaten", "Tschechien", "Österreich"}},
        {":/languages/en", {"Germany", "France", "United Kingdom", "United States", "Czech Republic", "Austria"}},
        {":/languages/fr", {"Allemagne", "France", "Royaume-Uni", "États-Unis", "Tchéquie", "Autriche"}},
        {":/languages/cz", {"Německo", "Francie", "Spojené království", "Spojené státy", "Česko", "Rakousko"}},
    };
    for (const auto &[language, names] : cases) {
        OutputWidgetDialog d(QString::fromLatin1(language));
        d.fill(record());
        EXPECT_EQ(shownCountries(d), names) << language;
        // Holds the code of each offered row and not just the selected ones: AT is in it although
        // record() does not select Austria. The positions match the rows, so index 2 is UK in each
        // language.
        EXPECT_EQ(d.countrycode_list(), (QStringList{"DE", "FR", "UK", "US", "CZ", "AT"})) << language;
        // Reading an intact table must not raise a message; SetUp cleared the list, so anything
        // found here comes from this test.
        EXPECT_TRUE(ModalSeam::recorded().isEmpty());
    }
}

// The codes are stored in the order in which rows became selected: stored ones first in their
// stored order, then the user's choices in the order of choosing.
TEST_F(OutputDialogTest, SelectionOrder)
{
    // One course of events: the selection stored at first, the rows clicked, and the selection
    // expected after OK.
    struct Case
    {
        const char *name;
        const char *dataset;
        std::vector<const char *> clicks; // English names, each click toggles a row
        const char *stored;
    };
    // In the third case the first click on France takes FR out and leaves DE;UK;US;CZ, and the
    // second appends it, giving DE;UK;US;CZ;FR. In the last case two clicks empty the selection
    // and the third adds CZ before OK is pressed, so the dialog is never confirmed without a
    // country.
    const Case cases[] = {
        {"default kept", "DE;FR;UK;US;CZ", {}, "DE;FR;UK;US;CZ"},
        {"stored order is not list order", "US;CZ;DE", {}, "US;CZ;DE"},
        {"deselected and selected again moves to the end", "DE;FR;UK;US;CZ", {"France", "France"}, "DE;UK;US;CZ;FR"},
        {"a new choice goes last", "CZ;DE", {"Austria", "France"}, "CZ;DE;AT;FR"},
        {"unknown code dropped", "DE;XX", {}, "DE"},
        {"repeated code once", "DE;DE;FR", {}, "DE;FR"},
        {"only user choices", "", {"United States", "Germany"}, "US;DE"},
        {"all deselected then one", "DE;FR", {"Germany", "France", "Czech Republic"}, "CZ"},
    };
    for (const Case &c : cases) {
        ConfigRecord r = record(QString::fromLatin1(c.dataset));
        // Taken before the edit and changed only in the keys that may differ, so the byte
        // comparison at the end also catches a change to an unrelated key.
        ConfigRecord expected = r;
        expected.set(QStringLiteral("Dataset"), QString::fromLatin1(c.stored));
        expected.set(QStringLiteral("OutputPath"), home.home() + QStringLiteral("/ResultData")); // shown resolved
        // The callback does the clicking before OK is pressed. It looks rows up by their English
        // names, which is why the dialog is opened in English.
        const bool accepted = DialogTest::editAndOk<OutputWidgetDialog>(
            r, QStringLiteral(":/languages/en"), [this, &c](OutputWidgetDialog &d) {
                for (const char *name : c.clicks)
                    clickCountry(d, QString::fromUtf8(name));
            });
        EXPECT_TRUE(accepted) << c.name;
        EXPECT_EQ(r.text(QStringLiteral("Dataset")), QString::fromLatin1(c.stored)) << c.name;
        EXPECT_EQ(DialogTest::bytesOf(r), DialogTest::bytesOf(expected)) << c.name;
    }
}

// An empty Dataset opens the dialog with no row selected. The first OK must be refused with a
// message and leave the dialog usable; after one country is chosen, the second OK closes it and
// stores that country.
TEST_F(OutputDialogTest, NoCountrySelectedKeepsTheDialogOpen)
{
    ConfigRecord r = record(QString());
    // Answers the one message the first OK raises; it has to be queued before the dialog runs.
    ModalSeam::setNextAnswer();
    // Starts as false and is set only inside the callback, so the test also fails if the callback
    // never runs.
    bool stayedOpen = false;
    // Registered ahead of edit(), because edit() gives control back only after the dialog has been
    // closed.
    DialogTest::onModal([this, &stayedOpen](QWidget *modal) {
        auto *d = qobject_cast<OutputWidgetDialog *>(modal);
        EXPECT_TRUE(requireChild<QListWidget>(d, "outputCountries")->selectedItems().isEmpty());
        DialogTest::pressOk(d);
        // Both conditions count: the window is still shown, and goback() does not report it as
        // accepted.
        stayedOpen = d->isVisible() && !d->goback();
        clickCountry(*d, QStringLiteral("Tschechien"));
        DialogTest::pressOk(d);
    });
    EXPECT_TRUE(OutputWidgetDialog::edit(r, QStringLiteral(":/languages/de")));
    EXPECT_TRUE(stayedOpen);
    // Exactly one message means that the second OK, with CZ selected, went through without
    // complaint.
    ASSERT_EQ(ModalSeam::recorded().size(), 1);
    EXPECT_EQ(ModalSeam::recorded()[0].title, QStringLiteral("Wichtig"));
    EXPECT_EQ(ModalSeam::recorded()[0].text, QString::fromUtf8("Kein Land ausgewählt"));
    // This message names no icon, unlike the report about an unreadable list, which carries
    // "redcross".
    EXPECT_EQ(ModalSeam::recorded()[0].icon, QString());
    EXPECT_EQ(r.text(QStringLiteral("Dataset")), QStringLiteral("CZ"));
}

// Instead of ending the program: a message with the reason, an empty list, and only Cancel out.
TEST_F(OutputDialogTest, UnreadableCountryListIsReported)
{
    // A way to spoil a data set that was written intact, and a word the report must contain so
    // that the user learns which part failed.
    struct Case
    {
        const char *name;
        std::function<void(EncryptedFixture &)> damage;
        const char *reason;
    };
    const Case cases[] = {
        {"key file missing", [](EncryptedFixture &f) { QFile::remove(f.keyFile()); }, "key"},
        {"key file damaged",
         [](EncryptedFixture &f) {
             QFile file(f.keyFile());
             // Truncating replaces the former content completely. A failed ASSERT leaves only this
             // lambda, not the test around it.
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write("not a key");
         },
         "key"},
        {"Countries missing",
         [](EncryptedFixture &f) { QFile::remove(QDir(f.dir()).filePath(QStringLiteral("Countries.enc"))); },
         "Countries"},
        {"Countries damaged", [](EncryptedFixture &f) { f.addRaw(QStringLiteral("Countries"), "gAAAAbroken"); },
         "Countries"},
    };
    for (const Case &c : cases) {
        // Each case spoils a data set of its own, so no damage carries over to the next case and
        // the fixture's own data set stays intact.
        EncryptedFixture broken;
        ASSERT_TRUE(broken.addTable(QStringLiteral("Countries"), countryLines));
        c.damage(broken);
        ConfigRecord r = record();
        // record() points to the intact data set, so the path has to be redirected to the spoiled
        // one.
        r.set(QStringLiteral("InputPath"), broken.dir());
        // Taken after the path was redirected, so the later comparison covers just what the dialog
        // does to the record.
        const QByteArray before = DialogTest::bytesOf(r);
        // Clears the messages of the previous round; the count of two below is meant for one case.
        ModalSeam::clearRecorded();
        ModalSeam::setNextAnswer(); // the report
        ModalSeam::setNextAnswer(); // "No country selected"
        // The -1 tells a callback that never ran from a list that is really empty, which gives 0.
        int rows = -1;
        DialogTest::onModal([&rows](QWidget *modal) {
            auto *d = qobject_cast<OutputWidgetDialog *>(modal);
            rows = requireChild<QListWidget>(d, "outputCountries")->count();
            // With no rows there is nothing to select, so OK raises the second message and the
            // dialog stays open. Cancel then ends it, and edit() returns false.
            DialogTest::pressOk(d);
            DialogTest::leave(d, DialogTest::WayOut::Cancel);
        });
        EXPECT_FALSE(OutputWidgetDialog::edit(r, QStringLiteral(":/languages/en"))) << c.name;
        EXPECT_EQ(rows, 0) << c.name;
        EXPECT_EQ(DialogTest::bytesOf(r), before) << c.name;
        ASSERT_EQ(ModalSeam::recorded().size(), 2) << c.name;
        // Messages are recorded in the order shown: index 0 is the report on the list, index 1 the
        // refusal caused by pressing OK.
        const ModalSeam::Shown report = ModalSeam::recorded()[0];
        EXPECT_EQ(report.title, QStringLiteral("Important")) << c.name;
        EXPECT_EQ(report.icon, QStringLiteral("redcross")) << c.name;
        EXPECT_TRUE(report.text.startsWith(QStringLiteral("The list of countries could not be read.\n"))) << c.name;
        EXPECT_TRUE(report.text.contains(QString::fromLatin1(c.reason), Qt::CaseInsensitive))
            << c.name << ": " << report.text.toStdString();
        EXPECT_EQ(ModalSeam::recorded()[1].text, QStringLiteral("No country selected")) << c.name;
    }
}

// Language is stored as the index of the combo box entry. An index without an entry shows no
// choice, and OK then stores -1 in place of the old number.
TEST_F(OutputDialogTest, OutputLanguageChoice)
{
    // In shown and storedAfterOk, -1 stands for a combo box without a current entry; in choose it
    // means that the test leaves the box alone.
    struct Case
    {
        int stored;
        int shown;
        int choose; // -1: leave
        int storedAfterOk;
    };
    // The combo box has the entries 0 to 3. In {7, -1, -1, -1} the stored 7 matches none of them,
    // so nothing is shown and OK writes -1. In {-1, -1, 1, 1} choosing entry 1 turns the missing
    // choice into a valid one.
    const Case cases[] = {{2, 2, -1, 2}, {0, 0, 3, 3}, {1, 1, 0, 0}, {7, -1, -1, -1}, {-1, -1, 1, 1}};
    for (const Case &c : cases) {
        ConfigRecord r = record();
        r.set(QStringLiteral("Language"), c.stored);
        // Neither an index nor the -1 for no choice, so a callback that did not run cannot pass
        // for a result.
        int shown = -2;
        EXPECT_TRUE(DialogTest::editAndOk<OutputWidgetDialog>(
            r, QStringLiteral(":/languages/en"), [&c, &shown](OutputWidgetDialog &d) {
                shown = requireChild<QComboBox>(&d, "outputLanguage")->currentIndex();
                // Without this check a -1 would reach setCurrentIndex() and clear the selection,
                // where the case wants it left as it is.
                if (c.choose >= 0)
                    requireChild<QComboBox>(&d, "outputLanguage")->setCurrentIndex(c.choose);
            }));
        EXPECT_EQ(shown, c.shown) << c.stored;
        EXPECT_EQ(r.value(QStringLiteral("Language")), ConfigValue(c.storedAfterOk)) << c.stored;
    }
}

// Changes each field of the dialog and compares the whole record, so a value stored under the
// wrong key shows up twice: once where it is missing and once where it does not belong.
TEST_F(OutputDialogTest, OkStoresEveryKey)
{
    ConfigRecord r = record();
    ConfigRecord expected = r;
    expected.set(QStringLiteral("OutputPath"), QStringLiteral("/results"));
    expected.set(QStringLiteral("Logfile"), QStringLiteral("runs"));
    expected.set(QStringLiteral("LogFileEnding"), QStringLiteral(".txt"));
    expected.set(QStringLiteral("Resultfile"), QStringLiteral("people"));
    expected.set(QStringLiteral("NumberRecords"), 20);
    expected.set(QStringLiteral("Language"), 3);
    // Austria is clicked last, so AT follows the five codes that were selected from the start.
    expected.set(QStringLiteral("Dataset"), QStringLiteral("DE;FR;UK;US;CZ;AT"));
    EXPECT_TRUE(
        DialogTest::editAndOk<OutputWidgetDialog>(r, QStringLiteral(":/languages/en"), [this](OutputWidgetDialog &d) {
            requireChild<QLineEdit>(&d, "outputPath")->setText(QStringLiteral("/results"));
            requireChild<QLineEdit>(&d, "logFile")->setText(QStringLiteral("runs"));
            requireChild<QLineEdit>(&d, "logFileEnding")->setText(QStringLiteral(".txt"));
            requireChild<QLineEdit>(&d, "resultFile")->setText(QStringLiteral("people"));
            // The number is read from the text and not stored as typed: " 020 " loses its spaces
            // and its leading zero and becomes 20.
            requireChild<QLineEdit>(&d, "numRecords")->setText(QStringLiteral(" 020 "));
            requireChild<QComboBox>(&d, "outputLanguage")->setCurrentIndex(3);
            clickCountry(d, QStringLiteral("Austria"));
        }));
    EXPECT_EQ(DialogTest::bytesOf(r), DialogTest::bytesOf(expected));
}

// The checks themselves are shared with other dialogs; this test supplies the field's object name,
// the key it is stored under and its English label.
TEST_F(OutputDialogTest, NumberRule)
{
    DialogTest::expectNumberRule<OutputWidgetDialog>(record(), "numRecords", "NumberRecords",
                                                     QStringLiteral("Number of records"));
}

TEST_F(OutputDialogTest, WaysOutOtherThanOkLeaveTheRecordAsItWas)
{
    using DialogTest::WayOut;
    // Each way out gets a new record and a new snapshot, so a change made by one cannot hide
    // behind another.
    for (WayOut way : {WayOut::Cancel, WayOut::Escape, WayOut::CloseControl}) {
        ConfigRecord r = record();
        const QByteArray before = DialogTest::bytesOf(r);
        DialogTest::onModal([this, way](QWidget *modal) {
            auto *d = qobject_cast<OutputWidgetDialog *>(modal);
            // The fields are changed before leaving, since an untouched dialog would leave the
            // record alone in any case. The click on France removes a country that record() had
            // selected.
            requireChild<QComboBox>(d, "outputLanguage")->setCurrentIndex(3);
            clickCountry(*d, QStringLiteral("France"));
            DialogTest::scribble(d);
            DialogTest::leave(d, way);
        });
        EXPECT_FALSE(OutputWidgetDialog::edit(r, QStringLiteral(":/languages/en")));
        EXPECT_EQ(DialogTest::bytesOf(r), before) << DialogTest::nameOf(way);
    }
}

// The main window shows the output path resolved; the template dialogs show it as stored and
// read the countries from the default input directory, whatever the record names.
TEST_F(OutputDialogTest, MainWindowAndTemplateVariants)
{
    // The default input directory holds a data set of its own with other countries.
    ASSERT_TRUE(QDir().mkpath(home.inputDir()));
    // The two "h" rows take the place of the header rows. Of the countries that follow, just DE is
    // also in the Dataset of record(), which makes it visible which of the two tables was read.
    EncryptedFixture defaults;
    ASSERT_TRUE(
        defaults.addTable(QStringLiteral("Countries"),
                          {QStringLiteral("h"), QStringLiteral("h"), QStringLiteral("PL;Polen;Poland;Pologne;Polsko"),
                           QStringLiteral("DE;Deutschland;Germany;Allemagne;Německo")}));
    // Both files come from the same data set and have to stay together. QFile::copy() does not
    // overwrite, so the copy fails if the directory already holds a file of that name.
    for (const char *file : {"crypto.csv", "Countries.enc"})
        ASSERT_TRUE(QFile::copy(QDir(defaults.dir()).filePath(QString::fromLatin1(file)),
                                QDir(home.inputDir()).filePath(QString::fromLatin1(file))));

    struct Case
    {
        const char *name;
        SettingsFlowOptions options;
        // Expected twice: in the field while the dialog is open, and in the record after OK.
        QString shownPath;
        QStringList countries;
        const char *storedDataset;
    };
    // For the template dialog the stored DE;FR;UK;US;CZ meets a table with PL and DE. FR, UK, US
    // and CZ are unknown there and are dropped, and Poland is offered but not selected, so DE
    // remains. The main window reads the table the record names and keeps all five codes.
    const Case cases[] = {
        {"main window",
         SettingsFlowOptions::mainWindow(),
         home.home() + QStringLiteral("/ResultData"),
         {"Germany", "France", "United Kingdom", "United States", "Czech Republic", "Austria"},
         "DE;FR;UK;US;CZ"},
        {"template dialog",
         SettingsFlowOptions::templateDialog(),
         QStringLiteral("ResultData"),
         {"Poland", "Germany"},
         "DE"},
    };
    for (const Case &c : cases) {
        ConfigRecord r = record();
        r.set(QStringLiteral("OutputPath"), QStringLiteral("ResultData"));
        QString shownPath;
        QStringList shown;
        EXPECT_TRUE(DialogTest::editAndOk<OutputWidgetDialog>(
            r, QStringLiteral(":/languages/en"),
            [&](OutputWidgetDialog &d) {
                shownPath = requireChild<QLineEdit>(&d, "outputPath")->text();
                shown = shownCountries(d);
            },
            c.options))
            << c.name;
        EXPECT_EQ(shownPath, c.shownPath) << c.name;
        EXPECT_EQ(shown, c.countries) << c.name;
        // OK stores the path as it was shown: the main window turns the relative "ResultData" into
        // a full path in the record, while the template dialog leaves it relative.
        EXPECT_EQ(r.text(QStringLiteral("OutputPath")), c.shownPath) << c.name;
        EXPECT_EQ(r.text(QStringLiteral("Dataset")), QString::fromLatin1(c.storedDataset)) << c.name;
    }
}

// A relative path in the field is resolved against the configuration home to find where the
// chooser starts, but the field itself keeps its text unless a directory is chosen.
TEST_F(OutputDialogTest, DirectoryChooserStartsBelowTheOutputDirectory)
{
    ASSERT_TRUE(QDir().mkpath(home.home() + QStringLiteral("/ResultData")));
    OutputWidgetDialog d(QStringLiteral(":/languages/fr"));
    requireChild<QLineEdit>(&d, "outputPath")->setText(QStringLiteral("ResultData"));
    // Cleared after construction, so the single entry expected below is the chooser.
    ModalSeam::clearRecorded();
    ModalSeam::setNextFileName(QString()); // cancels the chooser
    d.DirChooserOutput();
    ASSERT_EQ(ModalSeam::recorded().size(), 1);
    EXPECT_EQ(ModalSeam::recorded()[0].caption(), QString::fromUtf8("Choisir un répertoire"));
    EXPECT_EQ(ModalSeam::recorded()[0].start(), home.home() + QStringLiteral("/ResultData"));
    // Cancelling must not replace the relative text by the resolved path the chooser started with.
    EXPECT_EQ(requireChild<QLineEdit>(&d, "outputPath")->text(), QStringLiteral("ResultData"));
    ModalSeam::setNextFileName(home.root());
    // This time a directory is returned, and the field takes it over as the full path.
    d.DirChooserOutput();
    EXPECT_EQ(requireChild<QLineEdit>(&d, "outputPath")->text(), home.root());
}

} // namespace
