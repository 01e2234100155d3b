/*
 * Checks what a settings dialog gets from its frame: how number fields are read and refused, how
 * buttons and keys close it, and how long its translation catalogue stays installed. A small
 * dialog built here covers the number fields and the ways out, while InputWidgetDialog covers the
 * catalogue and the texts. Tests that expect a message clear the recorded ones and set an answer
 * before triggering it, then read what was recorded. After closing, goback() tells acceptance from
 * the other ways out.
 */
#include "dialogs/SettingsDialogFrame.h"

#include "dialogs/InputWidgetDialog.h"
#include "platform/ModalSeam.h"
#include "tests/dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A frame with two number fields and a text field, built in code, to test what every dialog
// inherits.
class NumbersDialog : public SettingsDialogFrame
{
public:
    NumbersDialog()
    {
        resize(300, 200);
        firstLabel = new QLabel(QStringLiteral("First number:"), this);
        first = new QLineEdit(this);
        plain = new QLineEdit(this);
        second = new QLineEdit(this);
        ok = new QPushButton(QStringLiteral("OK"), this);
        cancel = new QPushButton(QStringLiteral("Cancel"), this);
        cancel->setObjectName(QStringLiteral("CancelButton"));
        first->move(0, 20);
        plain->move(0, 50);
        second->move(0, 80);
        cancel->move(0, 110); // created before OK would be hit first without a default button
        ok->move(100, 110);
        setupFrame(ok, cancel);
        // One field is named by its label, the other by a plain string. The label's text ends in a
        // colon, yet messages are expected to say "First number" without it. The field plain is
        // not registered, so OK accepts the dialog while it is empty.
        addNumberField(first, firstLabel);
        addNumberField(second, QStringLiteral("Second"));
    }
    // The dialog is the parent of these widgets and deletes them, so the pointers are valid only
    // as long as it lives.
    QLabel *firstLabel;
    QLineEdit *first;
    QLineEdit *plain;
    QLineEdit *second;
    QPushButton *ok;
    QPushButton *cancel;
    using SettingsDialogFrame::installLanguage;
};

struct NumberCase
{
    const char *text;
    // Holds no value where the text must be refused, which keeps a refusal distinct from a valid
    // 0.
    std::optional<qint64> value;
};

// Accepted is an optional sign directly followed by ASCII digits, with white space allowed around
// the whole but not inside. Leading zeros do not switch to octal: "020" is 20, not 16. The value
// must also fit a qint64, whose largest value has 19 digits, so the text of twenty nines is
// refused instead of wrapping round.
TEST(SettingsDialogFrame, NumberRule)
{
    const NumberCase cases[] = {
        {"20", 20},
        {" 25 ", 25},
        {"\t7", 7},
        {"+5", 5},
        {"-5", -5},
        {"020", 20},
        {"-007", -7},
        {"0", 0},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1.5", std::nullopt},
        {"2,0", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
        {"abc", std::nullopt},
        {"+", std::nullopt},
        {"- 5", std::nullopt},
        {"5%", std::nullopt},
        {"0x10", std::nullopt},
        {"1 000", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"٣", std::nullopt},
    };
    for (const NumberCase &c : cases)
        EXPECT_EQ(SettingsDialogFrame::readNumber(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
}

TEST(SettingsDialogFrame, BadNumberKeepsDialogOpenFocusesFieldAndNamesIt)
{
    struct Case
    {
        const char *first;
        const char *second;
        // A pointer to member, because each case builds its own dialog; dialog.*c.bad picks the
        // field in the current one.
        QLineEdit *NumbersDialog::*bad;
        const char *named;
    };
    const Case cases[] = {
        {"", "3", &NumbersDialog::first, "First number"},
        {"2.5", "7", &NumbersDialog::first, "First number"},
        {"4", "1e2", &NumbersDialog::second, "Second"},
        {"4", "x", &NumbersDialog::second, "Second"},
    };
    for (const Case &c : cases) {
        NumbersDialog dialog;
        dialog.first->setText(QString::fromUtf8(c.first));
        dialog.second->setText(QString::fromUtf8(c.second));
        dialog.show();
        // Without this the messages of earlier cases would still count, and the size check below
        // expects exactly one. The answer has to be set before the click, since the message comes
        // up while the click is being handled.
        ModalSeam::clearRecorded();
        ModalSeam::setNextAnswer();
        QTest::mouseClick(dialog.ok, Qt::LeftButton);
        EXPECT_FALSE(dialog.goback()) << c.first << "/" << c.second;
        EXPECT_TRUE(dialog.isVisible());
        // focusWidget() gives the child that last took the focus inside this dialog, so the check
        // does not depend on the window being active.
        EXPECT_EQ(dialog.focusWidget(), dialog.*c.bad);
        // Stops here if nothing was recorded, as the next checks read entry 0.
        ASSERT_EQ(ModalSeam::recorded().size(), 1);
        EXPECT_EQ(ModalSeam::recorded()[0].text,
                  QStringLiteral("The field \"%1\" must hold a whole number.").arg(QString::fromUtf8(c.named)));
        EXPECT_EQ(ModalSeam::recorded()[0].title, QStringLiteral("Important"));
        EXPECT_EQ(ModalSeam::recorded()[0].icon, QStringLiteral("redcross"));
        // Mended, the same OK accepts.
        (dialog.*c.bad)->setText(QStringLiteral(" 12 "));
        QTest::mouseClick(dialog.ok, Qt::LeftButton);
        EXPECT_TRUE(dialog.goback());
        EXPECT_FALSE(dialog.isVisible());
        // Still the one message from the first click: accepting adds none.
        EXPECT_EQ(ModalSeam::recorded().size(), 1);
    }
}

// Only the sentence around the name is translated. The field's name goes in as the label has it,
// so "First number" stays English inside the German text.
TEST(SettingsDialogFrame, MessageIsInTheInterfaceLanguage)
{
    NumbersDialog dialog;
    ASSERT_TRUE(dialog.installLanguage(QStringLiteral(":/languages/de")));
    dialog.first->setText(QStringLiteral("zehn"));
    dialog.second->setText(QStringLiteral("1"));
    ModalSeam::clearRecorded();
    ModalSeam::setNextAnswer();
    dialog.SaveData();
    ASSERT_EQ(ModalSeam::recorded().size(), 1);
    EXPECT_EQ(ModalSeam::recorded()[0].title, QStringLiteral("Wichtig"));
    EXPECT_EQ(ModalSeam::recorded()[0].text,
              QString::fromUtf8("Das Feld „First number“ muss eine ganze Zahl enthalten."));
}

// The key goes to a field that is not a number field and reaches OK because that is the default
// button. Both number fields hold valid values, otherwise the dialog would stay open.
TEST(SettingsDialogFrame, EnterInAFieldPressesOk)
{
    NumbersDialog dialog;
    dialog.first->setText(QStringLiteral("1"));
    dialog.second->setText(QStringLiteral("2"));
    dialog.show();
    EXPECT_TRUE(dialog.ok->isDefault());
    dialog.plain->setFocus();
    QTest::keyClick(dialog.plain, Qt::Key_Return);
    EXPECT_TRUE(dialog.goback());
    EXPECT_FALSE(dialog.isVisible());
}

TEST(SettingsDialogFrame, WaysOutOtherThanOkLeaveGobackFalse)
{
    using DialogTest::WayOut;
    for (WayOut way : {WayOut::Cancel, WayOut::Escape, WayOut::CloseControl}) {
        NumbersDialog dialog;
        // Valid numbers, so that a false goback() can come only from the way out and not from a
        // refused field.
        dialog.first->setText(QStringLiteral("1"));
        dialog.second->setText(QStringLiteral("2"));
        dialog.show();
        dialog.plain->setFocus();
        DialogTest::leave(&dialog, way);
        EXPECT_FALSE(dialog.isVisible()) << DialogTest::nameOf(way);
        EXPECT_FALSE(dialog.goback()) << DialogTest::nameOf(way);
    }
}

TEST(SettingsDialogFrame, CompiledInWindowIcon)
{
    NumbersDialog dialog;
    const QIcon icon = dialog.windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_FALSE(icon.availableSizes().isEmpty());
    // QIcon has no comparison, so both icons are drawn at the same size and compared as images.
    EXPECT_EQ(icon.pixmap(32, 32).toImage(), QIcon(QStringLiteral(":/icons/pgoicon.ico")).pixmap(32, 32).toImage());
}

// The dialog's catalogue answers while it is open and is gone once it has closed, however it
// closed; a dialog that is never shown removes it when it is destroyed.
TEST(SettingsDialogFrame, TranslatorBelongsToTheDialog)
{
    using DialogTest::WayOut;
    const char *context = "InputWidgetDialog";
    const char *source = "Input Path";
    // translate() returns the source text when no installed catalogue knows it. Starting from that
    // state shows that no earlier dialog left its catalogue behind.
    ASSERT_EQ(QCoreApplication::translate(context, source), QStringLiteral("Input Path"));
    for (int round = 0; round < 5; ++round) {
        InputWidgetDialog dialog(QStringLiteral(":/languages/de"));
        ASSERT_NE(dialog.installedTranslator(), nullptr);
        EXPECT_EQ(QCoreApplication::translate(context, source), QStringLiteral("Eingabepfad"));
        dialog.show();
        // Even rounds leave by Escape, odd ones by Cancel. The check follows while the dialog
        // object still exists, so closing must remove the catalogue, not the destructor.
        DialogTest::leave(&dialog, round % 2 ? WayOut::Cancel : WayOut::Escape);
        EXPECT_EQ(dialog.installedTranslator(), nullptr);
        EXPECT_EQ(QCoreApplication::translate(context, source), QStringLiteral("Input Path"));
    }
    {
        InputWidgetDialog accepted(QStringLiteral(":/languages/fr"));
        accepted.show();
        accepted.SaveData();
        EXPECT_TRUE(accepted.goback());
        EXPECT_EQ(QCoreApplication::translate(context, source), QStringLiteral("Input Path"));
    }
    {
        InputWidgetDialog neverShown(QStringLiteral(":/languages/cz"));
        // Only a difference from the source text is asked for; the check after the block then sees
        // the state once the destructor has run.
        EXPECT_NE(QCoreApplication::translate(context, source), QStringLiteral("Input Path"));
    }
    EXPECT_EQ(QCoreApplication::translate(context, source), QStringLiteral("Input Path"));
}

// The first dialog is still alive and accepted when the second is built, so acceptance must be
// kept per dialog and not shared.
TEST(SettingsDialogFrame, EveryDialogStartsNotAccepted)
{
    InputWidgetDialog first(QStringLiteral(":/languages/en"));
    first.SaveData();
    ASSERT_TRUE(first.goback());
    InputWidgetDialog second(QStringLiteral(":/languages/en"));
    EXPECT_FALSE(second.goback());
}

// myLanguage() is called without an object: one value serves both living dialogs, and the one
// built last sets it.
TEST(SettingsDialogFrame, MyLanguageIsTheNewestDialogs)
{
    InputWidgetDialog german(QStringLiteral(":/languages/de"));
    InputWidgetDialog french(QStringLiteral(":/languages/fr"));
    EXPECT_EQ(InputWidgetDialog::myLanguage(), QStringLiteral(":/languages/fr"));
}

// With no catalogue installed, the source texts themselves are shown.
TEST(SettingsDialogFrame, UnknownLanguageShowsEnglishAndCachesTexts)
{
    InputWidgetDialog dialog(QStringLiteral(":/languages/xx"));
    EXPECT_EQ(dialog.installedTranslator(), nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Input Settings"));
    EXPECT_EQ(dialog.text_choosedir(), QStringLiteral("Choose directory"));
    EXPECT_FALSE(dialog.text_OK().isEmpty());
    EXPECT_FALSE(dialog.text_Cancel().isEmpty());
}

// The record must also stay empty, so edit() may not fill in defaults before it returns false.
TEST(SettingsDialogFrame, EmptyRecordOpensNothing)
{
    ConfigRecord empty;
    EXPECT_FALSE(InputWidgetDialog::edit(empty, QStringLiteral(":/languages/en")));
    EXPECT_TRUE(empty.isEmpty());
}

} // namespace
