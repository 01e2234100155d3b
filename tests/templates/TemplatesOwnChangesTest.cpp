// Two templates windows, the main window and a hand edit take turns on one configuration file:
// each writes only what it changed itself, so no setting saved by another is ever reverted.
#include "tests/templates/TemplatesFixture.h"

#include "app/MainWindow.h"
#include "config/ConfigClass.h"
#include "dialogs/OutputWidgetDialog.h"
#include "templates/TemplateDialog.h"
#include "templates/TemplatesWidget.h"
#include "tests/support/Differences.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/RequireChild.h"
#include "tests/support/TriggerAction.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace TemplatesTest;

namespace {

// Runs a table of steps against real windows and keeps an expected copy of the file's settings and
// template names beside them. A step's act drives the widgets or edits the file, then its effect
// makes the matching change in the expected copy. After each step the file is read again and
// compared with that copy, so a reverted setting shows at the step that reverted it. The steps
// build on one another: later ones select templates and rely on values that earlier ones left, so
// their order matters.
QStringList listed(TemplatesWidget *window)
{
    const QListWidget *list = requireChild<QListWidget>(window, "listWidget");
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names.append(list->item(i)->text());
    return names;
}

void click(QWidget *window, const char *button)
{
    // The click returns after the button's handler has run, so a driver or an answer for a dialog
    // opened by that handler has to be in place before this call.
    QTest::mouseClick(requireChild<QPushButton>(window, button), Qt::LeftButton);
}

void select(TemplatesWidget *window, const QString &name)
{
    QListWidget *list = requireChild<QListWidget>(window, "listWidget");
    const int row = listed(window).indexOf(name);
    // A fatal assertion leaves just this function; the caller carries on with its next click.
    ASSERT_GE(row, 0) << name.toStdString() << " is not listed";
    // visualItemRect gives viewport coordinates, which is why the viewport, not the list itself,
    // receives the click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// The record without its template list.
ConfigRecord settingsOf(ConfigRecord record) { return ConfigClass::Delete_Templates_From_Config(record); }

// The keys whose values differ between the two records, or that only one holds.
QStringList differingKeys(const ConfigRecord &expected, const ConfigRecord &actual)
{
    // An empty result means equal content, whatever the order of the keys. With A=1, B=2 expected
    // and A=1, B=3, C=4 found, the first pass reports B and the second C.
    QStringList keys;
    for (const ConfigRecord::Entry &entry : expected.entries()) {
        if (!actual.contains(entry.key) || actual.value(entry.key) != entry.value)
            keys.append(entry.key);
    }
    // Looks for absent keys alone: a key that both hold with different values was already reported
    // above, and would otherwise appear twice.
    for (const ConfigRecord::Entry &entry : actual.entries()) {
        if (!expected.contains(entry.key))
            keys.append(entry.key);
    }
    return keys;
}

} // namespace

class TemplatesOwnChangesTest : public TemplatesWindowTest
{
protected:
    void SetUp() override
    {
        // Linking fails when the new name is already taken, so the assertion below also requires
        // that the base set-up leaves nothing at the input path.
        TemplatesWindowTest::SetUp();
        // The output dialog lists the countries of the shipped data set.
        ASSERT_TRUE(QFile::link(QStringLiteral(PELGANO_RUNTIME_DIR "/TestData"), home.inputDir()));
    }
};

// NumberRecords in the file goes through 77, 44, 55, 66, 999 and 67. The adds, edits, deletes and
// saves between those changes have to leave the current number standing.
TEST_F(TemplatesOwnChangesTest, WindowsWriteOnlyWhatTheyChanged)
{
    Boxes boxes;
    MainWindow main;
    main.show();
    ASSERT_TRUE(triggerAction(main, QStringLiteral("actionLoad")));
    // The first step takes its expected settings from this record, so the load has to have filled
    // it.
    ASSERT_FALSE(main.record().isEmpty());
    // A is the main window's templates window, B one of a second instance.
    ASSERT_TRUE(triggerAction(main, QStringLiteral("actionTemplates")));
    // Turns null by itself once the window is destroyed, which lets the loop below go on after the
    // step that closes A.
    QPointer<TemplatesWidget> a;
    // B does not exist yet, so a visible templates window found here is the one the main window
    // opened.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *templates = qobject_cast<TemplatesWidget *>(widget); templates && templates->isVisible())
            a = templates;
    }
    ASSERT_FALSE(a.isNull());
    TemplatesWidget b(QStringLiteral("en"));
    // Stays empty until B reports its record on closing. Nothing passes that record to the main
    // window, so it can be checked apart from the file.
    std::optional<ConfigRecord> fromB;
    QObject::connect(&b, &TemplatesWidget::windowClosed, [&](const ConfigRecord &record) { fromB = record; });
    b.show();

    const auto add = [](TemplatesWidget *window, const QString &name, const QString &stem, const QString &section) {
        // Created before the click because the dialog opens during it.
        const OnTemplateDialog driver([=](TemplateDialog *dialog) {
            dialog->templateNameEdit()->setText(name);
            dialog->fileNameEdit()->setText(stem);
            dialog->sectionCheckBox(section)->setChecked(true);
            QTest::mouseClick(requireChild<QPushButton>(dialog, QStringLiteral("OkButton")), Qt::LeftButton);
        });
        click(window, "AddTemplate");
    };
    // Changes one key of the file as it is at that moment and leaves the others alone. Two calls
    // in a row are two separate rewrites, which open windows may notice one by one.
    const auto handEdit = [this](const QString &key, const ConfigValue &value) {
        ASSERT_TRUE(rewrite(configFile(), [&](ConfigRecord &record) { record.set(key, value); }));
    };
    const QStringList extraKeys = ConfigClass::ExtraFields();

    // The effect runs after its act, so it may read what the act produced, such as main.record()
    // or the template file fromA. An empty effect is a check too: the file must show no change.
    const struct
    {
        const char *what;
        std::function<void()> act;
        // What the step changes in the file's settings and its list of names.
        std::function<void(ConfigRecord &, QStringList &)> effect;
    } steps[] = {
        {"the main window sets NumberRecords 77 in its output dialog and saves",
         [&] {
             ModalDriver<OutputWidgetDialog> output([](OutputWidgetDialog *dialog) {
                 requireChild<QLineEdit>(dialog, QStringLiteral("numRecords"))->setText(QStringLiteral("77"));
                 QTest::mouseClick(requireChild<QPushButton>(dialog, QStringLiteral("OkButton")), Qt::LeftButton);
             });
             click(&main, "OutputSettingsButton");
             // Tells a dialog that never opened apart from one whose value was lost later.
             ASSERT_TRUE(output.handled());
             ASSERT_TRUE(triggerAction(main, QStringLiteral("actionSave")));
         },
         // The output dialog's OK also stores its directories resolved.
         [&](ConfigRecord &settings, QStringList &) {
             // Takes over the main window's whole record, so comparing it with the file could not
             // reveal a wrong number in both. The next line therefore checks 77 by itself.
             settings = settingsOf(main.record());
             EXPECT_EQ(settings.integer(QStringLiteral("NumberRecords")), 77);
         }},
        {"A adds From A of the Extra section",
         [&] { add(a, QStringLiteral("From A"), QStringLiteral("fromA"), QStringLiteral("Extra")); },
         [](ConfigRecord &, QStringList &names) { names.append(QStringLiteral("From A")); }},
        {"a hand edit sets NumberRecords 44 and Resultfile Handmade",
         [&] {
             // Both windows were open before this edit. If B's add or A's edit below wrote back a
             // whole record read earlier, 44 and Handmade would be lost.
             handEdit(QStringLiteral("NumberRecords"), qint64(44));
             handEdit(QStringLiteral("Resultfile"), QStringLiteral("Handmade"));
         },
         [](ConfigRecord &settings, QStringList &) {
             settings.set(QStringLiteral("NumberRecords"), qint64(44));
             settings.set(QStringLiteral("Resultfile"), QStringLiteral("Handmade"));
         }},
        {"B adds From B of the Password section",
         [&] { add(&b, QStringLiteral("From B"), QStringLiteral("fromB"), QStringLiteral("Password")); },
         [](ConfigRecord &, QStringList &names) { names.append(QStringLiteral("From B")); }},
        {"A edits From A into From A, edited",
         [&] {
             // The file name is left alone, so the renamed template stays in fromA, which later
             // steps read for the expected values.
             const OnTemplateDialog driver([](TemplateDialog *dialog) {
                 dialog->templateNameEdit()->setText(QStringLiteral("From A, edited"));
                 QTest::mouseClick(requireChild<QPushButton>(dialog, QStringLiteral("OkButton")), Qt::LeftButton);
             });
             select(a, QStringLiteral("From A"));
             click(a, "EditTemplate");
         },
         [](ConfigRecord &, QStringList &names) {
             // An edited entry keeps its row: From A, From B becomes From A, edited, From B.
             names.replace(names.indexOf(QStringLiteral("From A")), QStringLiteral("From A, edited"));
         }},
        {"B loads From A, edited",
         [&] {
             // B can find this name because the loop waited, after the previous step, until B's
             // list showed A's rename.
             select(&b, QStringLiteral("From A, edited"));
             // Loading changes what B holds and not the file, hence the empty effect; the values
             // reach the file when B saves.
             click(&b, "LoadTemplate");
         },
         [](ConfigRecord &, QStringList &) {}},
        {"a hand edit sets BirthdayMin 30 and NumberRecords 55",
         [&] {
             // B has loaded BirthdayMin but not NumberRecords. Its later save may therefore
             // replace 30 with the loaded value, but has to keep 55.
             handEdit(QStringLiteral("BirthdayMin"), qint64(30));
             handEdit(QStringLiteral("NumberRecords"), qint64(55));
         },
         [](ConfigRecord &settings, QStringList &) {
             settings.set(QStringLiteral("BirthdayMin"), qint64(30));
             settings.set(QStringLiteral("NumberRecords"), qint64(55));
         }},
        {"A deletes From B",
         [&] {
             // The answer is queued with the question expected, before the click that asks it.
             ModalSeam::setNextAnswer(QMessageBox::Yes, QStringLiteral("Delete the template From B?"));
             select(a, QStringLiteral("From B"));
             click(a, "DeleteTemplate");
         },
         [](ConfigRecord &, QStringList &names) { names.removeOne(QStringLiteral("From B")); }},
        {"B saves the configuration: the Extra keys it loaded go in", [&] { click(&b, "SaveConfiguration"); },
         [&](ConfigRecord &settings, QStringList &) {
             // The expected values come from the template file, as B loaded them. Keys outside the
             // Extra section, such as NumberRecords, keep what the hand edit gave them.
             const ConfigRecord loaded = readRecord(templateFile(QStringLiteral("fromA")));
             for (const QString &key : extraKeys)
                 settings.set(key, loaded.value(key));
             settings.set(QStringLiteral("Template"), QStringLiteral("From A, edited"));
             settings.set(QStringLiteral("Templateincluded"), QStringLiteral("Extra"));
         }},
        {"a hand edit sets NumberRecords 66", [&] { handEdit(QStringLiteral("NumberRecords"), qint64(66)); },
         [](ConfigRecord &settings, QStringList &) { settings.set(QStringLiteral("NumberRecords"), qint64(66)); }},
        {"A loads From A, edited and saves the configuration; a hand edit then sets BirthdayMin 40",
         [&] {
             select(a, QStringLiteral("From A, edited"));
             click(a, "LoadTemplate");
             click(a, "SaveConfiguration");
             handEdit(QStringLiteral("BirthdayMin"), qint64(40));
         },
         // What A saved is saved: the later setting outranks it.
         [&](ConfigRecord &settings, QStringList &) {
             // The loaded keys go in first and 40 last; the other way round, the loaded
             // BirthdayMin would cover the hand edit. Template and Templateincluded already hold
             // the right values from B's save.
             const ConfigRecord loaded = readRecord(templateFile(QStringLiteral("fromA")));
             for (const QString &key : extraKeys)
                 settings.set(key, loaded.value(key));
             settings.set(QStringLiteral("BirthdayMin"), qint64(40));
         }},
        {"A adds Big, setting NumberRecords 999 in the add dialog's output dialog",
         [&] {
             // Two drivers are nested: this one handles the add dialog, and inside it a second one
             // waits for the output dialog opened from there.
             const OnTemplateDialog driver([](TemplateDialog *dialog) {
                 ModalDriver<OutputWidgetDialog> output([](OutputWidgetDialog *output) {
                     requireChild<QLineEdit>(output, QStringLiteral("numRecords"))->setText(QStringLiteral("999"));
                     QTest::mouseClick(requireChild<QPushButton>(output, QStringLiteral("OkButton")), Qt::LeftButton);
                 });
                 click(dialog, "OutputSettingsButton");
                 EXPECT_TRUE(output.handled());
                 dialog->templateNameEdit()->setText(QStringLiteral("Big"));
                 dialog->fileNameEdit()->setText(QStringLiteral("big"));
                 // Ticking Output puts NumberRecords into the new template file, where 999 is
                 // checked below. The configuration file still has 66 after this step, so the
                 // effect adds a name and no setting.
                 dialog->sectionCheckBox(QStringLiteral("Output"))->setChecked(true);
                 QTest::mouseClick(requireChild<QPushButton>(dialog, QStringLiteral("OkButton")), Qt::LeftButton);
             });
             click(a, "AddTemplate");
             EXPECT_EQ(readRecord(templateFile(QStringLiteral("big"))).integer(QStringLiteral("NumberRecords")), 999);
         },
         [](ConfigRecord &, QStringList &names) { names.append(QStringLiteral("Big")); }},
        {"A closes: the main window takes the file with the setting A changed, and saves it",
         [&] {
             click(a, "Close");
             // Read after the close, so it holds the hand-edited BirthdayMin 40. A had already
             // saved its loaded value, so that value must not come back; 999 is the one change A
             // still carries.
             ConfigRecord expected = readRecord(configFile());
             expected.set(QStringLiteral("NumberRecords"), qint64(999));
             EXPECT_EQ(differingKeys(expected, main.record()), QStringList());
             ASSERT_TRUE(triggerAction(main, QStringLiteral("actionSave")));
         },
         [](ConfigRecord &settings, QStringList &) { settings.set(QStringLiteral("NumberRecords"), qint64(999)); }},
        {"B loads From A, edited again, a hand edit sets BirthdayMin 31, B closes",
         [&] {
             select(&b, QStringLiteral("From A, edited"));
             click(&b, "LoadTemplate");
             // These edits come after B's load and before its close. BirthdayMin is a key B loaded
             // and NumberRecords is not, so the record B hands over should have the loaded
             // BirthdayMin but 67 for the number.
             handEdit(QStringLiteral("BirthdayMin"), qint64(31));
             handEdit(QStringLiteral("NumberRecords"), qint64(67));
             click(&b, "Close");
             // The file as it is now, with the keys B loaded over it.
             ASSERT_TRUE(fromB.has_value());
             ConfigRecord expected = readRecord(configFile());
             const ConfigRecord loaded = readRecord(templateFile(QStringLiteral("fromA")));
             for (const QString &key : extraKeys)
                 expected.set(key, loaded.value(key));
             // Compares B's record, not the file. B closes without saving, so the file keeps 31
             // and 67, as the effect says.
             EXPECT_EQ(*fromB, expected);
             EXPECT_EQ(fromB->integer(QStringLiteral("NumberRecords")), 67);
             EXPECT_EQ(fromB->integer(QStringLiteral("BirthdayMin")), loaded.integer(QStringLiteral("BirthdayMin")));
         },
         [](ConfigRecord &settings, QStringList &) {
             settings.set(QStringLiteral("BirthdayMin"), qint64(31));
             settings.set(QStringLiteral("NumberRecords"), qint64(67));
         }},
    };

    // The starting point is the file before the first step; from here on the effects alone change
    // the expected copy.
    ConfigRecord settings = settingsOf(readRecord(configFile()));
    QStringList names = ConfigClass::ReadTemplatesList(readRecord(configFile())).names;
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        // Limits the box check below to the messages of this step.
        ModalSeam::clearRecorded();
        step.act();
        step.effect(settings, names);
        const ConfigRecord onDisk = readRecord(configFile());
        const ConfigRecord settingsOnDisk = settingsOf(onDisk);
        EXPECT_EQ(differingKeys(settings, settingsOnDisk), QStringList());
        // Catches a change in the order of the keys, which differingKeys does not look at.
        EXPECT_TRUE(settingsOnDisk.keys() == settings.keys())
            << Differences::keyDifference(settings.keys(), settingsOnDisk.keys());
        EXPECT_EQ(ConfigClass::ReadTemplatesList(onDisk).names, names);
        for (const QString &text : boxes.texts())
            EXPECT_FALSE(text.contains(QStringLiteral("not saved")) || text.contains(QStringLiteral("could not")))
                << text.toStdString();
        if (b.isVisible()) {
            // A window may notice another's change to the file with a delay, so its list is given
            // time to match. This wait also lets the next step select a name that was just added
            // or renamed.
            EXPECT_EQ(onceEqual([&] { return listed(&b); }, names), names);
        }
        // The null test has to come first, as A may be destroyed once it has closed.
        if (!a.isNull() && a->isVisible()) {
            EXPECT_EQ(onceEqual([&] { return listed(a); }, names), names);
        }
    }
    // The template file of an Extra template holds the settings it was added with.
    const ConfigRecord added = readRecord(templateFile(QStringLiteral("fromA")));
    const QStringList identifying = {QStringLiteral("Template"), QStringLiteral("Templateincluded")};
    // The keys must be exactly these and in this order: the Extra fields, then the two that
    // identify the template. This is why loading the template leaves NumberRecords alone.
    EXPECT_EQ(added.keys(), extraKeys + identifying);
}
