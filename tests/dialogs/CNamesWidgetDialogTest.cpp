/*
 * Tests the dialog that edits the column headings of a configuration record, which holds one
 * heading for each column in each of four languages. The interface language, given as a catalogue
 * path, and the language of the headings, chosen in a combo box, are independent of each other.
 * Some tests fill a dialog directly; others run it through edit(), with the user's actions queued
 * in onModal beforehand. Headings typed in are kept in the dialog while the language is switched
 * and reach the record only at OK, so records are compared byte by byte before and after.
 */
#include "dialogs/CNamesWidgetDialog.h"

#include "config/ConfigKeys.h"
#include "config/VarLists.h"
#include "tests/dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace DialogTest;

namespace {

// The translation context under which the dialog's texts are looked up; it has to match the one
// used in the catalogues.
const char *const context = "CNamesWidgetDialog";
// These words end the record's heading keys, as in "Town_german".
const QStringList words = {QStringLiteral("english"), QStringLiteral("german"), QStringLiteral("french"),
                           QStringLiteral("czech")};

// Every heading of the record differs: "<column>/<language word>".
ConfigRecord headingRecord()
{
    // Company_german holds "Company/german", for example, so an edit that shows the wrong column
    // or the wrong language is seen from its text alone.
    ConfigRecord record = ConfigKeys::DefaultRecord();
    for (const QString &word : words) {
        for (const QString &column : VarLists::names)
            record.set(column + QLatin1Char('_') + word, column + QLatin1Char('/') + word);
    }
    return record;
}

// Builds the key as the record spells it, blanks included: "CC CVV" and "french" give "CC
// CVV_french".
QString key(const char *column, const char *word)
{
    return QLatin1String(column) + QLatin1Char('_') + QLatin1String(word);
}

void choose(QWidget *dialog, int languageIndex)
{
    // Qt signals a change only when the index differs from the current one, so choosing the
    // language already shown switches nothing.
    child<QComboBox>(dialog, "LanguageComboBox")->setCurrentIndex(languageIndex);
}

} // namespace

// ---- the form ----------------------------------------------------------

struct CNamesLanguageCase
{
    // The catalogue path of the interface language; the other fields are the texts expected under
    // it.
    QString language;
    QString title;
    QString salutation;
    QString cancel;
};

class CNamesDialogLanguage : public ::testing::TestWithParam<CNamesLanguageCase>
{
};

TEST_P(CNamesDialogLanguage, TitleAndLabelsFollowTheLanguageWhileTheChoiceStaysEnglish)
{
    const CNamesLanguageCase &c = GetParam();
    CNamesWidgetDialog dialog(c.language);
    // No record is set in this test: title, labels and choices must be right without one.
    dialog.set_widget_data();
    EXPECT_EQ(dialog.windowTitle(), c.title);
    EXPECT_EQ(child<QLabel>(&dialog, "SalutationLabel")->text(), c.salutation);
    EXPECT_EQ(child<QPushButton>(&dialog, "CancelButton")->text(), c.cancel);
    EXPECT_EQ(child<QLabel>(&dialog, "LanguageLabel")->text(), QStringLiteral("Language"));
    auto *combo = child<QComboBox>(&dialog, "LanguageComboBox");
    ASSERT_EQ(combo->count(), 4);
    // The order of the entries fixes the numbers passed to choose(): 0 is English, 1 German, 2
    // French and 3 Czech.
    EXPECT_EQ(combo->itemText(0), QStringLiteral("English"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("German"));
    EXPECT_EQ(combo->itemText(2), QStringLiteral("French"));
    EXPECT_EQ(combo->itemText(3), QStringLiteral("Czech"));
    // The case table spells out only a few texts. The labels of all rows are compared with the
    // catalogue entry for their source text, so a row with an untranslated or swapped label is
    // named in the failure.
    for (const CNamesWidgetDialog::Row &row : CNamesWidgetDialog::rows())
        EXPECT_EQ(child<QLabel>(&dialog, row.labelName)->text(), translated(c.language, context, row.labelText))
            << row.labelName;
}

// The last argument builds the test names, since a path such as ":/languages/en" contains
// characters that a test name may not have.
INSTANTIATE_TEST_SUITE_P(AllLanguages, CNamesDialogLanguage,
                         ::testing::Values(CNamesLanguageCase{":/languages/en", "Column Names", "Salutation", "Cancel"},
                                           CNamesLanguageCase{":/languages/de", "Spaltennamen", "Anrede", "Abbrechen"},
                                           CNamesLanguageCase{":/languages/fr", "Noms de colonnes", "Salutation",
                                                              "Annuler"},
                                           CNamesLanguageCase{":/languages/cz", "Názvy sloupců", "Oslovení", "Zrušit"}),
                         CaseName::byLanguage<CNamesLanguageCase>);

TEST(CNamesDialog, RowsEditTheirColumnsAndKeepTheirPlaces)
{
    CNamesWidgetDialog dialog(QStringLiteral(":/languages/en"));
    ConfigRecord record = headingRecord();
    // This call alone fills the edits; set_widget_data is not needed for the headings to appear.
    dialog.set_config(record);
    // Row i edits column i of the vocabulary; three edits are named otherwise.
    for (int i = 0; i < 35; ++i)
        EXPECT_EQ(dialog.headingEdit(i)->text(), VarLists::names.at(i) + QStringLiteral("/english")) << i;
    // The object name of an edit is not always its column: FirstName edits Forename. Keys must
    // therefore be built from the column, never from the name of the edit.
    EXPECT_EQ(child<QLineEdit>(&dialog, "SpecialNumber")->text(), QStringLiteral("AnyNumber/english"));
    EXPECT_EQ(child<QLineEdit>(&dialog, "ExpDate")->text(), QStringLiteral("CC Expiration Date/english"));
    EXPECT_EQ(child<QLineEdit>(&dialog, "CVV")->text(), QStringLiteral("CC CVV/english"));
    EXPECT_EQ(child<QLineEdit>(&dialog, "FirstName")->text(), QStringLiteral("Forename/english"));

    EXPECT_EQ(dialog.size(), QSize(971, 703));
    EXPECT_EQ(child(&dialog, "SeqNumber")->geometry(), QRect(210, 600, 231, 20));
    EXPECT_EQ(child(&dialog, "UUIDLabel")->geometry().topLeft(), QPoint(20, 570));
    // The edits on the right start at x = 710. The label checked next starts at 500 and is 211
    // wide, so it reaches 711 and leaves no gap before its edit.
    EXPECT_EQ(child(&dialog, "LongText")->geometry(), QRect(710, 570, 231, 20));
    // The right column's labels reach left into the free space, up to their edits.
    EXPECT_EQ(child(&dialog, "CreditCardLabel")->geometry(), QRect(500, 90, 211, 21));
    EXPECT_FALSE(child<QLineEdit>(&dialog, "Company")->hasFrame());
    EXPECT_TRUE(child<QLineEdit>(&dialog, "Salutation")->hasFrame());

    // Focus: the language choice, the 35 headings in vocabulary order, OK, Cancel.
    QStringList focus = {QStringLiteral("LanguageComboBox")};
    for (const CNamesWidgetDialog::Row &row : CNamesWidgetDialog::rows())
        focus << QLatin1String(row.editName);
    focus << QStringLiteral("OkButton") << QStringLiteral("CancelButton");
    // The names are joined into one string for each side, so a failure prints both orders in full.
    EXPECT_EQ(tabOrder(&dialog).join(QLatin1Char(' ')).toStdString(), focus.join(QLatin1Char(' ')).toStdString());
}

// ---- language switching ------------------------------------------------

TEST(CNamesDialog, OpensOnEnglishAndKeepsEditsAcrossSwitchesWithoutTouchingTheRecord)
{
    ConfigRecord record = headingRecord();
    // Taken before the dialog sees the record, so any write by set_config, by filling the form or
    // by a switch shows up at the end.
    const QByteArray before = bytesOf(record);
    CNamesWidgetDialog dialog(QStringLiteral(":/languages/de"));
    dialog.set_config(record);
    dialog.set_widget_data();
    // The interface is German here, yet the headings open in English: the one does not follow from
    // the other.
    EXPECT_EQ(dialog.c_language(), QStringLiteral("english"));
    EXPECT_EQ(child<QComboBox>(&dialog, "LanguageComboBox")->currentIndex(), 0);
    EXPECT_EQ(child<QLineEdit>(&dialog, "Company")->text(), QStringLiteral("Company/english"));

    child<QLineEdit>(&dialog, "Company")->setText(QStringLiteral("Firm EN"));
    choose(&dialog, 1);
    EXPECT_EQ(dialog.c_language(), QStringLiteral("german"));
    EXPECT_EQ(child<QLineEdit>(&dialog, "Company")->text(), QStringLiteral("Company/german"));
    // The record still holds "Company/english", so the text found after switching back can only
    // come from the dialog's own copy of the edits.
    choose(&dialog, 0);
    EXPECT_EQ(child<QLineEdit>(&dialog, "Company")->text(), QStringLiteral("Firm EN"));
    // Held by reference, but written only at OK.
    EXPECT_EQ(&dialog.get_config(), &record);
    EXPECT_EQ(&dialog.get_template(), &record);
    EXPECT_EQ(bytesOf(record), before);
}

TEST(CNamesDialog, OkStoresTheEditsOfEveryLanguageShown)
{
    ConfigRecord record = headingRecord();
    // A second, separate record takes the same four changes by hand; everything not listed here
    // must stay as it was.
    ConfigRecord expected = headingRecord();
    expected.set(key("Company", "english"), QStringLiteral("Firm"));
    expected.set(key("AnyNumber", "french"), QStringLiteral("Numéro"));
    // A cleared heading is stored as an empty text; the key stays in the record. Blanks are stored
    // as typed, as the next line expects.
    expected.set(key("CC CVV", "french"), QString());
    expected.set(key("UUID", "czech"), QStringLiteral("  "));

    // Queued before edit() is called, because edit() returns only after the dialog has closed.
    onModal([](QWidget *dialog) {
        child<QLineEdit>(dialog, "Company")->setText(QStringLiteral("Firm"));
        // Leaving English here must keep its edit. German is never chosen, so its headings must
        // come through unchanged.
        choose(dialog, 2);
        child<QLineEdit>(dialog, "SpecialNumber")->setText(QStringLiteral("Numéro"));
        child<QLineEdit>(dialog, "CVV")->clear();
        choose(dialog, 3);
        child<QLineEdit>(dialog, "UUID")->setText(QStringLiteral("  ")); // shown last, stored by OK itself
        QTest::mouseClick(child<QPushButton>(dialog, "OkButton"), Qt::LeftButton);
    });
    EXPECT_TRUE(CNamesWidgetDialog::edit(record, QStringLiteral(":/languages/fr")));
    // Comparing key by key names the heading that differs. The byte comparison after it covers the
    // rest of the record, which the dialog must not touch.
    for (const QString &k : ConfigKeys::CNamesFields())
        EXPECT_EQ(record.value(k), expected.value(k)) << qPrintable(k);
    EXPECT_EQ(bytesOf(record), bytesOf(expected));
}

TEST(CNamesDialog, EnterInAHeadingAcceptsTheDialog)
{
    ConfigRecord record = headingRecord();
    onModal([](QWidget *dialog) {
        auto *field = child<QLineEdit>(dialog, "Phone");
        field->setFocus();
        field->setText(QStringLiteral("Tel."));
        // The key goes to the edit, not to a button: it must close the dialog as OK does, with the
        // text just typed stored.
        QTest::keyClick(field, Qt::Key_Enter);
    });
    EXPECT_TRUE(CNamesWidgetDialog::edit(record, QStringLiteral(":/languages/en")));
    EXPECT_EQ(record.text(key("Phone", "english")), QStringLiteral("Tel."));
}

TEST(CNamesDialog, AMissingHeadingShowsEmptyAndOkAddsIt)
{
    ConfigRecord record = headingRecord();
    record.remove(key("Town", "german"));
    onModal([](QWidget *dialog) {
        // Showing the language is enough: nothing is typed into the Town edit, yet OK stores it
        // and so puts the missing key back with an empty text.
        choose(dialog, 1);
        EXPECT_EQ(child<QLineEdit>(dialog, "Town")->text(), QString());
        QTest::mouseClick(child<QPushButton>(dialog, "OkButton"), Qt::LeftButton);
    });
    EXPECT_TRUE(CNamesWidgetDialog::edit(record, QStringLiteral(":/languages/en")));
    EXPECT_TRUE(record.contains(key("Town", "german")));
    EXPECT_EQ(record.text(key("Town", "german")), QString());
}

// Takes each way of closing the dialog other than by OK as a case of its own.
class CNamesDialogWayOut : public ::testing::TestWithParam<WayOut>
{
};

TEST_P(CNamesDialogWayOut, LeavesEveryLanguageOfTheRecordByteIdentical)
{
    ConfigRecord record = headingRecord();
    const QByteArray before = bytesOf(record);
    // Edits are made in two languages and a third is shown before leaving, so a switch that wrote
    // to the record would be noticed as well as a wrong way out.
    onModal([](QWidget *dialog) {
        child<QLineEdit>(dialog, "Company")->setText(QStringLiteral("changed"));
        choose(dialog, 2);
        child<QLineEdit>(dialog, "Company")->setText(QStringLiteral("changé"));
        choose(dialog, 1);
        leave(dialog, GetParam());
    });
    EXPECT_FALSE(CNamesWidgetDialog::edit(record, QStringLiteral(":/languages/cz")));
    EXPECT_EQ(bytesOf(record), before);
    // Once the Czech dialog is gone, the lookup must give the source text again; a translator left
    // installed in the application would still answer here.
    EXPECT_EQ(QCoreApplication::translate(context, "Company"), QStringLiteral("Company"));
}

INSTANTIATE_TEST_SUITE_P(NoOk, CNamesDialogWayOut,
                         ::testing::Values(WayOut::Cancel, WayOut::Escape, WayOut::CloseControl), wayOutName);
