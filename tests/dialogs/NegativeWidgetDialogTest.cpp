/*
 * Checks the form that edits the negative test case settings: 21 rows with a minimum, a maximum,
 * extra characters and a check box, 84 keys in total. The rows() table drives the tests, and its
 * widgetStem and fieldStem must be kept apart, as widget names and record keys differ in some
 * rows. Form tests build the dialog directly, without running it. Flow tests first register a
 * handler with onModal(), then call the blocking edit(), which returns once the handler has closed
 * the dialog; the record is compared afterwards.
 */
#include "dialogs/NegativeWidgetDialog.h"

#include "config/ConfigKeys.h"
#include "platform/ModalSeam.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/support/RequireChild.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace DialogTest;

namespace {

// Translation context of the dialog's texts. It must match the one the catalogues use, or lookups
// would just return the source text.
const char *const context = "NegativeWidgetDialog";

// A record whose 84 negative keys all differ, so a widget that shows or
// stores another row's key is caught.
ConfigRecord distinctRecord()
{
    ConfigRecord record = ConfigKeys::DefaultRecord();
    int i = 0;
    for (const NegativeWidgetDialog::Row &row : NegativeWidgetDialog::rows()) {
        const QString stem = QLatin1String(row.fieldStem);
        // Row 4, for example, gets Min 4, Max 104, Extra "x4" and Neg false. With 21 rows, Min
        // stays within 0 to 20 and Max within 100 to 120, so the two columns cannot be mistaken
        // for each other either.
        record.set(QStringLiteral("Min") + stem, i);
        record.set(QStringLiteral("Max") + stem, 100 + i);
        record.set(QStringLiteral("Extra") + stem, QStringLiteral("x%1").arg(i));
        // A flag has only two values, so rows 0, 3, 6 and so on to 18 are true and the other 14
        // false. A dialog that ignored the record and showed one state throughout would fail.
        record.set(QStringLiteral("Neg") + stem, i % 3 == 0);
        ++i;
    }
    return record;
}

QLineEdit *edit(QWidget *dialog, const QString &name) { return requireChild<QLineEdit>(dialog, name); }

class NegativeDialog : public ::testing::Test
{
protected:
    // The seam's records outlive a test, so they are cleared for the next one.
    void TearDown() override { ModalSeam::clearRecorded(); }
};

} // namespace

// ---- the form ----------------------------------------------------------

struct NegativeLanguageCase
{
    // Resource path of the catalogue, also passed to translated() for the texts that are not
    // written out in the case.
    QString language;
    QString title;
    QString extraHeading;
    QString company;
    QString cancel;
};

class NegativeDialogLanguage : public ::testing::TestWithParam<NegativeLanguageCase>
{
};

TEST_P(NegativeDialogLanguage, TitleHeadingsAndLabelsFollowTheLanguage)
{
    const NegativeLanguageCase &c = GetParam();
    // The dialog is never run: its texts must be in place once the constructor returns.
    NegativeWidgetDialog dialog(c.language);
    EXPECT_EQ(dialog.windowTitle(), c.title);
    EXPECT_EQ(child<QLabel>(&dialog, "ExtraCharsLabel")->text(), c.extraHeading);
    EXPECT_EQ(requireChild<QLabel>(&dialog, QStringLiteral("CompanyLabel"))->text(), c.company);
    EXPECT_EQ(child<QPushButton>(&dialog, "CancelButton")->text(), c.cancel);
    EXPECT_EQ(child<QPushButton>(&dialog, "OkButton")->text(), QStringLiteral("OK"));
    // No catalogue has the Mail row's label.
    EXPECT_EQ(requireChild<QLabel>(&dialog, QStringLiteral("MailLabel"))->text(), QStringLiteral("EMail Address"));

    const struct
    {
        QLabel *label;
        const char *source;
    } headings[] = {
        {child<QLabel>(&dialog, "MinLengthLabel"), "Min. Length"},
        {child<QLabel>(&dialog, "MaxLengthLabel"), "Max. Length"},
        {child<QLabel>(&dialog, "NegTestcasesLabel"), "Negative Testcase"},
    };
    // The expected text is looked up with the same language, context and source, so a label tied
    // to the wrong source fails in a language where the two texts differ.
    for (const auto &h : headings)
        EXPECT_EQ(h.label->text(), translated(c.language, context, h.source)) << h.source;
    for (const NegativeWidgetDialog::Row &row : NegativeWidgetDialog::rows()) {
        auto *label = dialog.findChild<QLabel *>(QLatin1String(row.labelName));
        // Stops the test here, as the next line uses the pointer.
        ASSERT_NE(label, nullptr) << row.labelName;
        EXPECT_EQ(label->text(), translated(c.language, context, row.labelText)) << row.labelName;
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, NegativeDialogLanguage,
                         ::testing::Values(NegativeLanguageCase{":/languages/en", "Negative Testcases", "Extra Chars",
                                                                "Company", "Cancel"},
                                           NegativeLanguageCase{":/languages/de", "Negative Testfälle",
                                                                "Extra Buchstaben", "Firma", "Abbrechen"},
                                           NegativeLanguageCase{":/languages/fr", "Cas de test négatifs",
                                                                "Caractères supplémentaires", "Société", "Annuler"},
                                           NegativeLanguageCase{":/languages/cz", "Negativní testovací případy",
                                                                "Další znaky", "Společnost", "Zrušit"}),
                         CaseName::byLanguage<NegativeLanguageCase>);

TEST_F(NegativeDialog, EveryRowHasItsFourWidgetsAndTheKeysAreThoseOfTheSection)
{
    NegativeWidgetDialog dialog(QStringLiteral(":/languages/en"));
    // A set, because the order of the keys does not matter here. The comparison works both ways: a
    // section key without a row fails, and so does a row whose key is not in the section. A
    // fieldStem used twice would collapse in the set and leave a key uncovered.
    QSet<QString> keys;
    for (const NegativeWidgetDialog::Row &row : NegativeWidgetDialog::rows()) {
        const QString w = QLatin1String(row.widgetStem);
        for (const char *prefix : {"Min", "Max", "Extra"})
            EXPECT_NE(dialog.findChild<QLineEdit *>(QLatin1String(prefix) + w), nullptr) << prefix << row.widgetStem;
        EXPECT_NE(dialog.findChild<QCheckBox *>(QStringLiteral("Neg") + w), nullptr) << row.widgetStem;
        for (const char *prefix : {"Min", "Max", "Extra", "Neg"})
            keys.insert(QLatin1String(prefix) + QLatin1String(row.fieldStem));
    }
    const QStringList section = ConfigKeys::NegativeFields();
    EXPECT_EQ(keys, QSet<QString>(section.begin(), section.end()));
    // 21 rows give 3 x 21 = 63 fields and 21 check boxes. The totals catch a widget that belongs
    // to no row, which the loop above cannot see.
    EXPECT_EQ(dialog.findChildren<QLineEdit *>().size(), 63);
    EXPECT_EQ(dialog.findChildren<QCheckBox *>().size(), 21);
}

TEST_F(NegativeDialog, RowsKeepTheirGeometryAndTheFocusRunsRowByRowToOkAndCancel)
{
    NegativeWidgetDialog dialog(QStringLiteral(":/languages/en"));
    EXPECT_EQ(dialog.size(), QSize(840, 749));
    const struct
    {
        // A sample of nine widgets in pixels. Sizes and spacing are not uniform, MaxZip being 28
        // high where the other fields listed are 25, so positions cannot be computed from the row
        // number.
        const char *name;
        QRect geometry;
    } cases[] = {
        {"MinCompany", {289, 60, 91, 25}},  {"MinLastname", {290, 120, 91, 25}},   {"MaxZip", {430, 180, 91, 28}},
        {"NegTown", {720, 214, 70, 20}},    {"ExtraLinkedin", {571, 270, 51, 25}}, {"NegCC", {720, 545, 70, 17}},
        {"MinExpDate", {288, 570, 91, 25}}, {"NegBitcoin", {720, 632, 70, 17}},    {"MaxUUID", {430, 660, 91, 25}},
    };
    for (const auto &c : cases) {
        // Looked up as QWidget because the sample mixes fields and check boxes.
        auto *widget = dialog.findChild<QWidget *>(QLatin1String(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
    }

    // Expected order: the four widgets of a row from left to right, then the next row, and the two
    // buttons last, 86 names in all. The names are joined into one string so that a failure prints
    // both orders in full.
    QStringList focus;
    for (const NegativeWidgetDialog::Row &row : NegativeWidgetDialog::rows()) {
        for (const char *prefix : {"Min", "Max", "Extra", "Neg"})
            focus << QLatin1String(prefix) + QLatin1String(row.widgetStem);
    }
    focus << QStringLiteral("OkButton") << QStringLiteral("CancelButton");
    EXPECT_EQ(tabOrder(&dialog).join(QLatin1Char(' ')).toStdString(), focus.join(QLatin1Char(' ')).toStdString());
}

// ---- the flow ----------------------------------------------------------

TEST_F(NegativeDialog, OkStoresEveryWidgetUnderItsOwnKey)
{
    ConfigRecord record = distinctRecord();
    // The field shows this text like any number, and OK must store it as the number 35 although
    // nobody edits it. That is why the expected record differs here.
    record.set(QStringLiteral("MinUUID"), QStringLiteral("35")); // a number held as text
    ConfigRecord expected = distinctRecord();
    // Keys are spelled with the fieldStem here, while the handler finds the same settings by
    // widget name: MinBirthday is edited in MinBIrthday, NegCreditCard in NegCC.
    expected.set(QStringLiteral("MinBirthday"), 18);
    expected.set(QStringLiteral("NegCreditCard"), true);
    expected.set(QStringLiteral("ExtraExpirationDate"), QString());
    // Extra characters are stored as typed: blanks are not trimmed, and an emptied field is stored
    // as an empty string. Only the number columns are converted.
    expected.set(QStringLiteral("ExtraZip"), QStringLiteral("  "));
    expected.set(QStringLiteral("MaxIBAN"), -4);
    expected.set(QStringLiteral("MinUUID"), 35);

    // Proves that the handler ran; otherwise its expectations would be skipped unnoticed.
    bool shown = false;
    // Registered before edit(), which blocks until the dialog closes. The handler compares the
    // widgets with the record itself, which is possible because it still holds the old values
    // until OK is pressed.
    onModal([&](QWidget *dialog) {
        // What the dialog shows, for a few rows whose widget names differ from the keys.
        EXPECT_EQ(edit(dialog, QStringLiteral("MinBIrthday"))->text(), record.text(QStringLiteral("MinBirthday")));
        EXPECT_EQ(edit(dialog, QStringLiteral("MaxCC"))->text(), record.text(QStringLiteral("MaxCreditCard")));
        EXPECT_EQ(edit(dialog, QStringLiteral("ExtraExpDate"))->text(),
                  record.text(QStringLiteral("ExtraExpirationDate")));
        EXPECT_EQ(edit(dialog, QStringLiteral("MinUUID"))->text(), QStringLiteral("35"));
        for (const NegativeWidgetDialog::Row &row : NegativeWidgetDialog::rows()) {
            auto *neg = requireChild<QCheckBox>(dialog, QStringLiteral("Neg") + QLatin1String(row.widgetStem));
            EXPECT_EQ(neg->isChecked(), record.boolean(QStringLiteral("Neg") + QLatin1String(row.fieldStem)))
                << row.widgetStem;
        }
        edit(dialog, QStringLiteral("MinBIrthday"))->setText(QStringLiteral("18"));
        requireChild<QCheckBox>(dialog, QStringLiteral("NegCC"))->setChecked(true);
        edit(dialog, QStringLiteral("ExtraExpDate"))->clear();
        edit(dialog, QStringLiteral("ExtraZip"))->setText(QStringLiteral("  "));
        edit(dialog, QStringLiteral("MaxIBAN"))->setText(QStringLiteral("-4"));
        shown = true;
        pressOk(dialog);
    });
    EXPECT_TRUE(NegativeWidgetDialog::edit(record, QStringLiteral(":/languages/de")));
    EXPECT_TRUE(shown);
    for (const QString &key : ConfigKeys::NegativeFields()) {
        EXPECT_EQ(record.value(key), expected.value(key)) << qPrintable(key);
        // The type is checked beside the value so that a number stored as text, such as "35", is
        // reported with its key.
        EXPECT_EQ(record.value(key).type(), expected.value(key).type()) << qPrintable(key);
    }
    // Covers the whole record, so a change to a setting outside this section shows too.
    EXPECT_EQ(bytesOf(record), bytesOf(expected));
}

TEST_F(NegativeDialog, EnterInAFieldAcceptsTheDialog)
{
    ConfigRecord record = distinctRecord();
    onModal([](QWidget *dialog) {
        QLineEdit *field = edit(dialog, QStringLiteral("MaxForename"));
        field->setFocus();
        // The starting value lies between 100 and 120, so finding 77 afterwards means that Return
        // stored the field.
        field->setText(QStringLiteral("77"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    EXPECT_TRUE(NegativeWidgetDialog::edit(record, QStringLiteral(":/languages/en")));
    EXPECT_EQ(record.value(QStringLiteral("MaxForename")), ConfigValue(77));
}

class NegativeDialogWayOut : public ::testing::TestWithParam<WayOut>
{
};

TEST_P(NegativeDialogWayOut, LeavesTheRecordByteIdentical)
{
    ConfigRecord record = distinctRecord();
    const QByteArray before = bytesOf(record);
    onModal([](QWidget *dialog) {
        // Every field and check box is touched, so a write made before OK would show in the bytes.
        // The 9 is a valid number, which keeps the number rule out of this test.
        for (QLineEdit *field : dialog->findChildren<QLineEdit *>())
            field->setText(QStringLiteral("9"));
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            box->toggle();
        leave(dialog, GetParam());
    });
    EXPECT_FALSE(NegativeWidgetDialog::edit(record, QStringLiteral(":/languages/fr")));
    EXPECT_EQ(bytesOf(record), before);
    // The dialog's catalogue left with the dialog.
    EXPECT_EQ(QCoreApplication::translate(context, "Company"), QStringLiteral("Company"));
}

INSTANTIATE_TEST_SUITE_P(NoOk, NegativeDialogWayOut,
                         ::testing::Values(WayOut::Cancel, WayOut::Escape, WayOut::CloseControl), wayOutName);

// ---- the number rule at OK ---------------------------------------------

struct NumberCase
{
    const char *field; // widget name
    const char *key;
    QString text;
    bool accepted;
    qint64 value; // when accepted
};

class NegativeDialogNumber : public ::testing::TestWithParam<NumberCase>
{
protected:
    // Cleared before the test as well, since it expects exactly one record or none.
    void SetUp() override { ModalSeam::clearRecorded(); }
    void TearDown() override { ModalSeam::clearRecorded(); }
};

TEST_P(NegativeDialogNumber, OkTakesWholeNumbersAndRefusesEverythingElse)
{
    const NumberCase &c = GetParam();
    ConfigRecord record = distinctRecord();
    const QByteArray before = bytesOf(record);
    // Filled inside the handler because the dialog can no longer be asked once edit() has
    // returned.
    bool stayedOpen = false;
    QString focused;
    onModal([&](QWidget *dialog) {
        // Shows that OK checks before it stores: if fields were written one by one, this 3 could
        // already be in the record when the other field is refused, and the byte comparison below
        // would fail.
        edit(dialog, QStringLiteral("MinCompany"))->setText(QStringLiteral("3")); // a good field before the bad one
        edit(dialog, QLatin1String(c.field))->setText(c.text);
        // Must be queued before OK, because the message appears while pressOk() is still running.
        // Accepted cases queue nothing, as no message may come.
        if (!c.accepted)
            ModalSeam::setNextAnswer();
        pressOk(dialog);
        if (c.accepted)
            return;
        // A refusal leaves the dialog open with the focus on the bad field. Both are read before
        // Cancel, which is needed to end the dialog so that edit() can return.
        stayedOpen = dialog->isVisible();
        focused = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
        leave(dialog, WayOut::Cancel);
    });
    const bool ok = NegativeWidgetDialog::edit(record, QStringLiteral(":/languages/de"));
    EXPECT_EQ(ok, c.accepted);
    if (c.accepted) {
        EXPECT_EQ(record.value(QLatin1String(c.key)), ConfigValue(c.value));
        EXPECT_TRUE(ModalSeam::recorded().isEmpty());
        return;
    }
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(focused, QLatin1String(c.field));
    EXPECT_EQ(bytesOf(record), before);
    ASSERT_EQ(ModalSeam::recorded().size(), 1);
    // The message names the row and the column in the interface language.
    const QString message = ModalSeam::recorded().first().text;
    // The refused cases use just two rows, birthday and credit card, and the column follows from
    // the Min or Max prefix. A refused case for another row needs its German label added here.
    const QString row = QLatin1String(c.field).contains(QLatin1String("BIrthday"))
        ? QStringLiteral("Geburtstag")
        : QStringLiteral("Kreditkartennummer");
    EXPECT_TRUE(message.contains(row)) << qPrintable(message);
    EXPECT_TRUE(message.contains(QLatin1String(c.field).startsWith(QLatin1String("Min"))
                                     ? QStringLiteral("Min. Länge")
                                     : QStringLiteral("Max. Länge")))
        << qPrintable(message);
}

// Blanks around a number are dropped, so "  25 " gives 25, but a blank inside, as in "- 4", is
// refused. Digits are read as decimal: "007" is 7, and "0x10" is refused instead of giving 16.
// "1e3" and "1.5" are refused as well, so a floating point parser would not do. A sign and zero
// are allowed.
INSTANTIATE_TEST_SUITE_P(Rule, NegativeDialogNumber,
                         ::testing::Values(NumberCase{"MinBIrthday", "MinBirthday", "  25 ", true, 25},
                                           NumberCase{"MinBIrthday", "MinBirthday", "+7", true, 7},
                                           NumberCase{"MinBIrthday", "MinBirthday", "007", true, 7},
                                           NumberCase{"MaxCC", "MaxCreditCard", "-3", true, -3},
                                           NumberCase{"MaxCC", "MaxCreditCard", "0", true, 0},
                                           NumberCase{"MinBIrthday", "MinBirthday", "", false, 0},
                                           NumberCase{"MaxCC", "MaxCreditCard", "   ", false, 0},
                                           NumberCase{"MinBIrthday", "MinBirthday", "1.5", false, 0},
                                           NumberCase{"MaxCC", "MaxCreditCard", "1e3", false, 0},
                                           NumberCase{"MaxCC", "MaxCreditCard", "abc", false, 0},
                                           NumberCase{"MinBIrthday", "MinBirthday", "12a", false, 0},
                                           NumberCase{"MaxCC", "MaxCreditCard", "- 4", false, 0},
                                           NumberCase{"MaxCC", "MaxCreditCard", "0x10", false, 0}),
                         [](const auto &info) {
                             // Keys repeat among the cases, and test names must be unique within a
                             // suite, so the typed text becomes part of the name.
                             return std::string(info.param.key) + '_' + CaseName::of(info.param.text);
                         });
