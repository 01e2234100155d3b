/*
 * Checks InputWidgetDialog, which edits the single key InputPath, together with its directory
 * chooser. A stored path is resolved against the input directory when the field is filled, while
 * OK stores the field's text as it stands, so pressing OK without typing can still change the
 * record. TempConfigDir supplies the directory that the expected paths are built from. Actions on
 * the open dialog, and the file name the chooser is to return, are set up before the call that
 * uses them.
 */
#include "dialogs/InputWidgetDialog.h"

#include "config/ConfigKeys.h"
#include "platform/ModalSeam.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/support/RequireChild.h"
#include "tests/support/TempConfigDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Expected texts of one language as UTF-8 literals. The OK button and the "..." button read the
// same everywhere and are compared with fixed texts instead.
struct Texts
{
    const char *language;
    const char *title;
    const char *label;
    const char *cancel;
};

TEST(InputWidgetDialog, TextsInEachLanguage)
{
    const Texts cases[] = {
        {":/languages/en", "Input Settings", "Input Path", "Cancel"},
        {":/languages/de", "Eingabe-Einstellungen", "Eingabepfad", "Abbrechen"},
        {":/languages/fr", "Paramètres d’entrée", "Chemin d’entrée", "Annuler"},
        {":/languages/cz", "Nastavení vstupu", "Vstupní cesta", "Zrušit"},
    };
    for (const Texts &c : cases) {
        InputWidgetDialog dialog(QString::fromLatin1(c.language));
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title)) << c.language;
        EXPECT_EQ(requireChild<QLabel>(&dialog, "inputPathLabel")->text(), QString::fromUtf8(c.label)) << c.language;
        EXPECT_EQ(requireChild<QPushButton>(&dialog, "OkButton")->text(), QStringLiteral("OK")) << c.language;
        EXPECT_EQ(requireChild<QPushButton>(&dialog, "CancelButton")->text(), QString::fromUtf8(c.cancel))
            << c.language;
        EXPECT_EQ(requireChild<QToolButton>(&dialog, "toolButton")->text(), QStringLiteral("...")) << c.language;
        EXPECT_EQ(dialog.size(), QSize(800, 123));
    }
}

TEST(InputWidgetDialog, FieldFirstInFocusOrder)
{
    InputWidgetDialog dialog(QStringLiteral(":/languages/en"));
    // Shown and made active first, because Qt assigns a dialog's initial focus when it is shown,
    // not when it is built.
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(dialog.focusWidget(), requireChild<QLineEdit>(&dialog, "inputPath"));
    EXPECT_EQ(DialogTest::tabOrder(&dialog), (QStringList{"inputPath", "OkButton", "CancelButton", "toolButton"}));
}

struct FillCase
{
    const char *stored;
    bool forTemplate;
    // The part expected after home.inputDir(): an empty text means the input directory itself,
    // "/Other" a directory below it.
    const char *shownBelowInput; // nullptr: shown as stored (absolute)
};

TEST(InputWidgetDialog, FieldShowsTheResolvedPath)
{
    TempConfigDir home;
    // For the main window, "TestData" means the input directory, and trailing slashes or a
    // backslash make no difference. The template dialog gives only the bare name this meaning:
    // "TestData/" is taken as a relative path there and shows as inputDir() plus "/TestData/".
    // Absolute paths are shown unchanged in both.
    const FillCase cases[] = {
        {"TestData", false, ""},    {"TestData/", false, ""},       {"TestData\\", false, ""},
        {"TestData//", false, ""},  {"TestData", true, ""},         {"TestData/", true, "/TestData/"},
        {"Other", false, "/Other"}, {"/data/sets", false, nullptr}, {"/data/sets", true, nullptr},
    };
    for (const FillCase &c : cases) {
        ConfigRecord record = ConfigKeys::DefaultRecord();
        record.set(QStringLiteral("InputPath"), QString::fromLatin1(c.stored));
        InputWidgetDialog dialog(QStringLiteral(":/languages/en"));
        dialog.fill(record, c.forTemplate ? SettingsFlowOptions::templateDialog() : SettingsFlowOptions::mainWindow());
        const QString expected = c.shownBelowInput ? home.inputDir() + QString::fromLatin1(c.shownBelowInput)
                                                   : QString::fromLatin1(c.stored);
        EXPECT_EQ(requireChild<QLineEdit>(&dialog, "inputPath")->text(), expected)
            << c.stored << (c.forTemplate ? " template" : " main");
    }
}

// OK stores exactly the field's text (the resolved path when untouched) and nothing else.
TEST(InputWidgetDialog, OkStoresTheFieldText)
{
    TempConfigDir home;
    struct Case
    {
        const char *typed; // nullptr: untouched
        QString expected;
    };
    // Untouched, the default record's path is stored in its resolved form. A relative text that is
    // typed, however, is stored as typed and not resolved at OK, and an empty field stores an
    // empty text.
    const Case cases[] = {
        {nullptr, home.inputDir()},
        {"", QString()},
        {"relative/dir", QStringLiteral("relative/dir")},
    };
    for (const Case &c : cases) {
        ConfigRecord record = ConfigKeys::DefaultRecord();
        ConfigRecord expected = record;
        // The QString() of the empty case is null; it is replaced so that the expected record
        // holds an empty text rather than a null one.
        expected.set(QStringLiteral("InputPath"), c.expected.isNull() ? QStringLiteral("") : c.expected);
        DialogTest::onModal([&c](QWidget *modal) {
            auto *dialog = qobject_cast<InputWidgetDialog *>(modal);
            // Inside a lambda an assertion leaves only the lambda. The dialog then stays open,
            // which onModal reports and ends by closing it.
            ASSERT_NE(dialog, nullptr);
            // Tests the pointer, not the text: "" is not null and so clears the field, while
            // nullptr leaves the resolved path in place.
            if (c.typed)
                requireChild<QLineEdit>(dialog, "inputPath")->setText(QString::fromLatin1(c.typed));
            QTest::mouseClick(requireChild<QPushButton>(dialog, "OkButton"), Qt::LeftButton);
        });
        EXPECT_TRUE(InputWidgetDialog::edit(record, QStringLiteral(":/languages/en")));
        EXPECT_EQ(DialogTest::bytesOf(record), DialogTest::bytesOf(expected)) << (c.typed ? c.typed : "untouched");
    }
}

TEST(InputWidgetDialog, WaysOutOtherThanOkLeaveTheRecordAsItWas)
{
    TempConfigDir home;
    using DialogTest::WayOut;
    for (WayOut way : {WayOut::Cancel, WayOut::Escape, WayOut::CloseControl}) {
        ConfigRecord record = ConfigKeys::DefaultRecord();
        const QByteArray before = DialogTest::bytesOf(record);
        DialogTest::onModal([way](QWidget *modal) {
            auto *dialog = qobject_cast<InputWidgetDialog *>(modal);
            requireChild<QLineEdit>(dialog, "inputPath")->setFocus();
            // Typed key by key, so the field holds a real user edit when the dialog is left.
            QTest::keyClicks(requireChild<QLineEdit>(dialog, "inputPath"), QStringLiteral("/elsewhere"));
            DialogTest::leave(dialog, way);
        });
        EXPECT_FALSE(InputWidgetDialog::edit(record, QStringLiteral(":/languages/en")));
        EXPECT_EQ(DialogTest::bytesOf(record), before) << DialogTest::nameOf(way);
    }
}

TEST(InputWidgetDialog, EnterInTheFieldAccepts)
{
    TempConfigDir home;
    ConfigRecord record = ConfigKeys::DefaultRecord();
    DialogTest::onModal([](QWidget *modal) {
        auto *dialog = qobject_cast<InputWidgetDialog *>(modal);
        requireChild<QLineEdit>(dialog, "inputPath")->setText(QStringLiteral("/typed"));
        // Return alone has to accept and close the dialog; no OK click follows, and a dialog still
        // open after the action would fail the test.
        QTest::keyClick(requireChild<QLineEdit>(dialog, "inputPath"), Qt::Key_Return);
    });
    EXPECT_TRUE(InputWidgetDialog::edit(record, QStringLiteral(":/languages/en")));
    EXPECT_EQ(record.text(QStringLiteral("InputPath")), QStringLiteral("/typed"));
}

TEST(InputWidgetDialog, DirectoryChooser)
{
    TempConfigDir home;
    QDir().mkpath(home.inputDir());
    const QString chosen = home.root() + QStringLiteral("/chosen");
    QDir().mkpath(chosen);

    InputWidgetDialog dialog(QStringLiteral(":/languages/de"));
    // A relative text, to tell the two uses apart: the chooser must start in the resolved
    // directory, while the field itself must still read "TestData" after the chooser is cancelled.
    requireChild<QLineEdit>(&dialog, "inputPath")->setText(QStringLiteral("TestData"));
    ModalSeam::clearRecorded();
    ModalSeam::setNextFileName(QString()); // cancels the chooser
    dialog.DirChooserInput();
    ASSERT_EQ(ModalSeam::recorded().size(), 1);
    EXPECT_EQ(ModalSeam::recorded()[0].caption(), QString::fromUtf8("Verzeichnis wählen"));
    EXPECT_EQ(ModalSeam::recorded()[0].start(), home.inputDir()); // started from the resolved text
    EXPECT_TRUE(ModalSeam::recorded()[0].filter().isEmpty());
    EXPECT_EQ(requireChild<QLineEdit>(&dialog, "inputPath")->text(), QStringLiteral("TestData"));
    // The second run returns a directory, which replaces the field's text as it is.
    ModalSeam::setNextFileName(chosen);
    dialog.DirChooserInput();
    EXPECT_EQ(requireChild<QLineEdit>(&dialog, "inputPath")->text(), chosen);
    // Both queued names must have been used up, so no answer is left over for a later test.
    EXPECT_EQ(ModalSeam::pendingAnswers(), 0);
}

TEST(InputWidgetDialog, ChoiceThenCancelKeepsTheRecord)
{
    TempConfigDir home;
    const QString chosen = home.root() + QStringLiteral("/chosen");
    QDir().mkpath(chosen);
    ConfigRecord record = ConfigKeys::DefaultRecord();
    const QByteArray before = DialogTest::bytesOf(record);
    // Queued before the flow, since the chooser is opened from within the action.
    ModalSeam::setNextFileName(chosen);
    DialogTest::onModal([](QWidget *modal) {
        auto *dialog = qobject_cast<InputWidgetDialog *>(modal);
        // The chosen directory reaches only the field; the record is written at OK, so Cancel
        // afterwards must leave its bytes as they were.
        dialog->DirChooserInput();
        QTest::mouseClick(requireChild<QPushButton>(dialog, "CancelButton"), Qt::LeftButton);
    });
    EXPECT_FALSE(InputWidgetDialog::edit(record, QStringLiteral(":/languages/en")));
    EXPECT_EQ(DialogTest::bytesOf(record), before);
}

} // namespace
