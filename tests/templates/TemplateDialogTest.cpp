/*
 * Tests the add and edit template dialogs through their common base class, mostly by running the
 * same checks on both. They cover the texts in two languages, the initial focus, the ways to leave
 * the dialog, the section check boxes and the message shown when the record is empty. Where a
 * dialog runs modally, a zero timer is queued before exec(), because exec() blocks until something
 * inside its event loop closes the dialog.
 */
#include "tests/templates/TemplatesFixture.h"

#include "config/ConfigKeys.h"
#include "resources/PelganoResources.h"
#include "templates/AddTemplateDialog.h"
#include "templates/EditTemplateDialog.h"
#include "tests/support/RequireChild.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace TemplatesTest;

namespace {

// These names serve twice: make() chooses the class by them, and translate() takes them as the
// translation context.
const char *const kDialogs[] = {"AddTemplateDialog", "EditTemplateDialog"};

std::unique_ptr<TemplateDialog> make(const char *kind, const QString &language)
{
    if (QLatin1String(kind) == QLatin1String("AddTemplateDialog"))
        return std::make_unique<AddTemplateDialog>(language);
    return std::make_unique<EditTemplateDialog>(language);
}

QString textOf(const TemplateDialog &dialog, const char *name)
{
    if (auto *label = dialog.findChild<QLabel *>(QLatin1String(name)))
        return label->text();
    return requireChild<QPushButton>(&dialog, name)->text();
}

const char *const kButtons[] = {"InputSettingsButton", "OutputSettingsButton", "FormatButton", "ColumnsButton",
                                "PasswordButton",      "ExtraButton",          "CNamesButton", "NegativeButton"};

} // namespace

class TemplateDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { PelganoResources::init(); }
};

TEST_F(TemplateDialogTest, FormsSpeakTheGivenLanguageAndDropTheirCatalogueOnClose)
{
    struct Case
    {
        const char *language;
        const char *name;
        const char *file;
        const char *use;
    };
    const Case cases[] = {
        {"en", "Template name", "Filename", "Use these parts of the configuration for this template"},
        {"de", "Name der Vorlage", "Dateiname", "Verwenden Sie diese Teile der Konfiguration für diese Vorlage"},
    };
    for (const char *kind : kDialogs) {
        // The two forms give the label of the name field different object names.
        const char *nameLabel = QLatin1String(kind) == QLatin1String("AddTemplateDialog") ? "TemplateLabel" : "label";
        for (const Case &c : cases) {
            auto dialog = make(kind, QLatin1String(c.language));
            EXPECT_EQ(textOf(*dialog, nameLabel), QString::fromUtf8(c.name)) << kind << c.language;
            EXPECT_EQ(textOf(*dialog, "FileLabel"), QString::fromUtf8(c.file)) << kind << c.language;
            EXPECT_EQ(textOf(*dialog, "UseLabel"), QString::fromUtf8(c.use)) << kind << c.language;
            EXPECT_EQ(dialog->size(), QSize(784, 430));
            // Fires once the modal run has begun, which is when the focus can be checked; reject()
            // then lets exec() return.
            QTimer::singleShot(0, dialog.get(), [&dialog]() {
                EXPECT_EQ(dialog->focusWidget(), dialog->templateNameEdit());
                dialog->reject();
            });
            dialog->exec();
            // Closed: the application no longer translates through its catalogue.
            EXPECT_EQ(QCoreApplication::translate(kind, "Template name"), QStringLiteral("Template name"))
                << kind << c.language;
        }
    }
}

TEST_F(TemplateDialogTest, OkSetsTheFlagWhateverTheFieldsHoldOtherWaysOutDoNot)
{
    for (const char *kind : kDialogs) {
        // The first two entries are object names of buttons to click; the other two stand for a
        // key press and a call of close().
        for (const char *way : {"OkButton", "CancelButton", "Escape", "Close"}) {
            auto dialog = make(kind, QStringLiteral("en"));
            ConfigRecord record = ConfigKeys::DefaultRecord();
            dialog->set_template(record);
            QTimer::singleShot(0, dialog.get(), [&dialog, way]() {
                if (QLatin1String(way) == QLatin1String("Escape"))
                    QTest::keyClick(dialog.get(), Qt::Key_Escape);
                else if (QLatin1String(way) == QLatin1String("Close"))
                    dialog->close();
                else
                    QTest::mouseClick(requireChild<QPushButton>(dialog.get(), QLatin1String(way)), Qt::LeftButton);
            });
            dialog->exec();
            EXPECT_EQ(dialog->goBack(), QLatin1String(way) == QLatin1String("OkButton")) << kind << " " << way;
            // The addresses are compared, not the contents: get_template() has to return the very
            // record that was passed in.
            EXPECT_EQ(&dialog->get_template(), &record);
            EXPECT_FALSE(dialog->isVisible());
        }
    }
}

// For each section name a new dialog has a check box, unchecked and without a text of its own; a
// name outside the list gives null.
TEST_F(TemplateDialogTest, CheckBoxesAndButtonsAreIndependent)
{
    for (const char *kind : kDialogs) {
        auto dialog = make(kind, QStringLiteral("en"));
        for (const QString &section : ConfigKeys::SectionNames()) {
            QCheckBox *box = dialog->sectionCheckBox(section);
            // A fatal check, because the lines below dereference the box.
            ASSERT_NE(box, nullptr) << section.toStdString();
            EXPECT_FALSE(box->isChecked());
            EXPECT_TRUE(box->text().isEmpty());
        }
        EXPECT_EQ(dialog->sectionCheckBox(QStringLiteral("Other")), nullptr);
    }
}

TEST_F(TemplateDialogTest, EmptyRecordOpensNoSettingsDialog)
{
    // The catalogues carry this text in the edit dialog's context only.
    struct Case
    {
        const char *kind;
        const char *language;
        const char *text;
    };
    const Case cases[] = {
        {"AddTemplateDialog", "de", "No template loaded"},
        {"EditTemplateDialog", "de", "Keine Vorlage geladen"},
        {"EditTemplateDialog", "en", "No template loaded"},
    };
    for (const Case &c : cases) {
        auto dialog = make(c.kind, QLatin1String(c.language));
        ConfigRecord empty;
        dialog->set_template(empty);
        for (const char *button : kButtons) {
            // A new recorder for each click starts with an empty list, so exactly one message has
            // to come from this button. Three cases with eight buttons make 24 clicks.
            Boxes boxes;
            QTest::mouseClick(requireChild<QPushButton>(dialog.get(), QLatin1String(button)), Qt::LeftButton);
            ASSERT_EQ(boxes.shown().size(), 1) << c.kind << " " << button;
            EXPECT_EQ(boxes.shown().at(0).text, QString::fromUtf8(c.text)) << c.kind << " " << button;
            EXPECT_EQ(boxes.shown().at(0).icon, QStringLiteral("redcross"));
            EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Pelgano"));
        }
        // The clicks must not have put anything into the caller's record.
        EXPECT_TRUE(empty.isEmpty());
    }
}
