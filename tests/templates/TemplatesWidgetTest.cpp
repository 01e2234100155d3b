/*
 * Drives the templates window by mouse clicks and compares what the user sees and what reaches the
 * disk with fixed expectations. A test changes the fixture's configuration directory if it needs
 * to, opens a Window, sets up drivers or answers for the dialogs to come, and then clicks. The
 * order matters: a click that opens a modal dialog returns after that dialog has closed, so
 * whatever answers it must exist beforehand. Results come from the recorded message boxes,
 * directory snapshots taken before and after, and the record caught when Close succeeds. The
 * recording is shared through ModalSeam, so steps clear it to keep their messages apart.
 */
#include "tests/templates/TemplatesFixture.h"

#include "config/ConfigClass.h"
#include "config/ConfigKeys.h"
#include "dialogs/ColumnsWidgetDialog.h"
#include "templates/TemplateDialog.h"
#include "templates/TemplatesWidget.h"
#include "templates/templatesHelp.h"
#include "tests/support/BoxLook.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/RequireChild.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <optional>

using namespace TemplatesTest;

namespace {

// The order is that of the list rows, and tests address templates by row number: select(2) means
// "Negative test cases". Moving an entry changes which template those tests work on.
const QStringList kShippedNames = {QStringLiteral("Social profiles"), QStringLiteral("Employee list"),
                                   QStringLiteral("Negative test cases"), QStringLiteral("Customer master"),
                                   QStringLiteral("Address book")};
// Parallel to kShippedNames, index by index: row 3 is "Customer master" with the stem
// CustomerMaster. A stem is the file name without ".json".
const QStringList kShippedStems = {QStringLiteral("SocialProfiles"), QStringLiteral("EmployeeList"),
                                   QStringLiteral("NegativeTests"), QStringLiteral("CustomerMaster"),
                                   QStringLiteral("AddressBook")};
// The sections in the comma-joined form the configuration stores for a template. A template added
// with AddOrder() is expected to carry this same string, while an edited one carries EditOrder()
// joined.
const QString kAll = QStringLiteral("Input,Output,Format,Columns,Negative,Password,Extra,CNames");

// Builds the expected template list for pythonCheck, one row per entry as name, stem and included
// sections. Tests then append a row for an added template, or change element 1 or 2 of a row for
// an edited one.
QList<QStringList> shippedList()
{
    QList<QStringList> list;
    for (int i = 0; i < kShippedNames.size(); ++i)
        list.append({kShippedNames.at(i), kShippedStems.at(i), kAll});
    return list;
}

// The window as the main window uses it: shown, with its hand-back caught.
struct Window
{
    explicit Window(const QString &language = QStringLiteral("en"))
        : w(language)
    {
        // The lambda stores into this very object, so a Window has to stay where it was
        // constructed. Its widget member already rules out copying.
        QObject::connect(&w, &TemplatesWidget::windowClosed,
                         [this](const ConfigRecord &record) { handedBack = record; });
        w.show();
    }

    QListWidget *list() const { return requireChild<QListWidget>(&w, "listWidget"); }
    QPushButton *button(const char *name) const { return requireChild<QPushButton>(&w, name); }

    // Reads the texts back from the list widget, not from the configuration, so a comparison shows
    // whether the display followed a change on disk.
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < list()->count(); ++i)
            names.append(list()->item(i)->text());
        return names;
    }

    // Selects as a user does. Item views take mouse events on their viewport, and visualItemRect()
    // gives viewport coordinates, so the click must go there and not to the list itself. The row
    // has to exist, since item() gives null outside the list.
    void select(int row)
    {
        QListWidget *list = this->list();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    // ASSERT_NE needs a function returning void and leaves this helper alone when it fails: the
    // calling test goes on without the click.
    void click(QPushButton *button) const
    {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QString label() const { return requireChild<QLabel>(&w, QStringLiteral("TemplatesName"))->text(); }

    TemplatesWidget w;
    // Stays empty until the window emits windowClosed. That tells an accepted Close from a refused
    // one and from Cancel, which hides the window but hands nothing back.
    std::optional<ConfigRecord> handedBack;
};

// The caller must keep the returned driver in a named variable until the click has returned,
// because a discarded driver would be destroyed before the dialog opens. The lambda copies its
// arguments, so temporaries may be passed.
[[nodiscard]] std::unique_ptr<OnTemplateDialog> acceptWith(const QString &name, const QString &stem,
                                                           const QStringList &sections)
{
    return std::make_unique<OnTemplateDialog>(
        [=](TemplateDialog *dialog) { fillAndAccept(dialog, name, stem, sections); });
}

// Answers the Delete question about the template NAME (in English) through the modal seam.
void answerDelete(QMessageBox::StandardButton answer, const QString &name)
{
    ModalSeam::setNextAnswer(answer, QStringLiteral("Delete the template %1?").arg(name));
}

// Finds the button by object name. For a button that opens a further dialog, such as
// ColumnsButton, the call comes back once that inner dialog is closed, so presses can be written
// one after another.
void press(TemplateDialog *dialog, const char *button)
{
    QTest::mouseClick(requireChild<QPushButton>(dialog, QLatin1String(button)), Qt::LeftButton);
}

} // namespace

// Gives these tests a suite name of their own; directories, helpers and setup come from the base
// class.
class TemplatesWidgetTest : public TemplatesWindowTest
{
};

TEST_F(TemplatesWidgetTest, OpensOnTheShippedConfigurationAndCloseHandsItBack)
{
    // Stands before the Window because opening can already raise a message, as it does for an
    // unreadable configuration.
    Boxes boxes;
    Window win;
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(win.listed(), kShippedNames);
    EXPECT_EQ(win.label(), QStringLiteral("No template loaded"));
    EXPECT_EQ(win.w.windowTitle(), QStringLiteral("Pelgano Templates"));
    EXPECT_EQ(win.w.size(), QSize(768, 610));

    // Taken once the window is open, so the comparison at the end speaks for Close alone.
    const auto before = snapshot(home.configDir());
    win.click(win.button("Close"));
    ASSERT_TRUE(win.handedBack.has_value());
    // With nothing loaded or edited, the record handed back equals the file as read.
    EXPECT_EQ(*win.handedBack, readRecord(configFile()));
    EXPECT_FALSE(win.w.isVisible());
    EXPECT_EQ(snapshot(home.configDir()), before);
}

TEST_F(TemplatesWidgetTest, UnreadableConfigurationRefusesEverythingButCancel)
{
    // Text that is not JSON, so reading fails although the file exists. The snapshot below is
    // taken after this, which makes these broken bytes the state that has to survive.
    TempConfigDir::writeBytes(configFile(), "{ not json");
    const auto before = snapshot(home.configDir());
    Boxes boxes;
    Window win;
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("No configuration loaded")});
    EXPECT_EQ(boxes.icons(), QStringList{QStringLiteral("redcross")});
    EXPECT_EQ(boxes.shown().value(0).title, QStringLiteral("Pelgano"));
    EXPECT_TRUE(win.listed().isEmpty());
    EXPECT_EQ(win.label(), QStringLiteral("No template loaded"));

    // The boxes object reads from ModalSeam's recording, so clearing it lets the next comparison
    // list the messages of a single click.
    ModalSeam::clearRecorded();
    win.click(win.button("Close"));
    // A refused Close is an error, not a confirmation.
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Save Configuration first")});
    EXPECT_EQ(boxes.icons(), QStringList{QStringLiteral("redcross")});
    EXPECT_FALSE(win.handedBack.has_value());
    EXPECT_TRUE(win.w.isVisible());

    // Nothing may replace the unreadable file by a stub.
    for (QPushButton *button : {win.button("SaveConfiguration"), win.button("AddTemplate"), win.button("LoadTemplate"),
                                win.button("EditTemplate"), win.button("DeleteTemplate")}) {
        // Without this the second button would find two messages recorded and the comparison with
        // a one-element list would fail.
        ModalSeam::clearRecorded();
        win.click(button);
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("No configuration loaded")})
            << button->objectName().toStdString();
    }
    // Compared after Close and the five other buttons have been tried, so a write by one of them
    // would show here.
    EXPECT_EQ(snapshot(home.configDir()), before);

    // Cancel is the way out when Close refuses: it needs no configuration and leaves handedBack
    // empty.
    win.click(win.button("Cancel"));
    EXPECT_FALSE(win.w.isVisible());
    EXPECT_FALSE(win.handedBack.has_value());
}

TEST_F(TemplatesWidgetTest, LoadMergesTheTemplateIntoTheHandedBackRecordOnly)
{
    const auto before = snapshot(home.configDir());
    Boxes boxes;
    Window win;
    win.select(1);
    win.click(win.button("LoadTemplate"));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Template loaded")});
    EXPECT_EQ(boxes.icons(), QStringList{QStringLiteral("greenok")});
    EXPECT_EQ(win.label(), QStringLiteral("Employee list"));
    EXPECT_EQ(snapshot(home.configDir()), before);

    // Close is accepted here without a save. The merged values travel in the handed-back record
    // while the file on disk keeps its old ones.
    win.click(win.button("Close"));
    ASSERT_TRUE(win.handedBack.has_value());
    const ConfigRecord templ = readRecord(templateFile(QStringLiteral("EmployeeList")));
    const ConfigRecord config = readRecord(configFile());
    // Walks the template file's own entries, so a key the merge missed is reported by name. The
    // two identifying keys describe the template itself and must stay out of the configuration
    // record.
    for (const ConfigRecord::Entry &entry : templ.entries()) {
        if (entry.key == QLatin1String("Template") || entry.key == QLatin1String("Templateincluded"))
            EXPECT_FALSE(win.handedBack->contains(entry.key));
        else
            EXPECT_EQ(win.handedBack->value(entry.key), entry.value) << entry.key.toStdString();
    }
    // Keys keep the configuration's order.
    EXPECT_EQ(win.handedBack->keys(), config.keys());
}

// A fresh window has no row selected, so the three clicks give three errors. Exactly three texts
// also show that Delete stops before its question, which would have been recorded as a further
// box.
TEST_F(TemplatesWidgetTest, NoSelectionIsReportedAndDeleteAsksNothing)
{
    const auto before = snapshot(home.configDir());
    Boxes boxes;
    Window win(QStringLiteral("de"));
    win.click(win.button("LoadTemplate"));
    win.click(win.button("EditTemplate"));
    win.click(win.button("DeleteTemplate"));
    // The storage object's text comes in English; Edit's own text in German.
    EXPECT_EQ(boxes.texts(),
              (QStringList{QStringLiteral("No template selected"), QStringLiteral("Keine Vorlage ausgewählt"),
                           QStringLiteral("No template selected")}));
    EXPECT_EQ(boxes.icons(), QStringList(3, QStringLiteral("redcross")));
    EXPECT_EQ(win.label(), QStringLiteral("Kein Template geladen"));
    EXPECT_EQ(snapshot(home.configDir()), before);
    EXPECT_EQ(win.listed(), kShippedNames);
}

// A template without sections is allowed. It still gets its name and an empty section list, so it
// can be listed and recognised later.
TEST_F(TemplatesWidgetTest, AddWithNoBoxTickedWritesTheTwoIdentifyingKeys)
{
    const QByteArray configBefore = TempConfigDir::readBytes(configFile());
    Boxes boxes;
    Window win;
    const auto driver1 = acceptWith(QStringLiteral("Empty"), QStringLiteral("EmptyOne"), {});
    win.click(win.button("AddTemplate"));
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("Template saved"), QStringLiteral("Configuration saved")}));
    EXPECT_EQ(boxes.icons(), QStringList(2, QStringLiteral("greenok")));
    // Compares raw bytes, which fixes the layout as well as the content: four spaces of indent, no
    // space after the colon and no line break at the end.
    EXPECT_EQ(TempConfigDir::readBytes(templateFile(QStringLiteral("EmptyOne"))),
              QByteArray("{\n    \"Template\":\"Empty\",\n    \"Templateincluded\":\"\"\n}"));
    QList<QStringList> list = shippedList();
    list.append({QStringLiteral("Empty"), QStringLiteral("EmptyOne"), QString()});
    // An empty result means the check found nothing to report. The last two arguments are the same
    // bytes here because a new template takes its values from the configuration; the edit under a
    // new stem passes the old template's bytes in the first of those places.
    EXPECT_EQ(pythonCheck(templateFile(QStringLiteral("EmptyOne")), configFile(), QStringLiteral("Empty"), {}, list,
                          configBefore, configBefore),
              QString());
    EXPECT_EQ(win.listed(), kShippedNames + QStringList{QStringLiteral("Empty")});
    // The added template becomes the held one, so the label changes without a separate Load.
    EXPECT_EQ(win.label(), QStringLiteral("Empty"));

    win.click(win.button("Close"));
    ASSERT_TRUE(win.handedBack.has_value());
    EXPECT_EQ(*win.handedBack, readRecord(configFile()));
}

// Adds a template with the sections in one order and edits it without changes. The file is checked
// twice, because an edit writes the sections in EditOrder() whatever order they were added in.
TEST_F(TemplatesWidgetTest, AddWithAllEightThenEditRewritesInTheEditOrder)
{
    const QByteArray configBefore = TempConfigDir::readBytes(configFile());
    Boxes boxes;
    Window win;
    const QStringList sections = templatesHelp::AddOrder();
    const auto driver2 = acceptWith(QStringLiteral("Everything ä"), QStringLiteral("AllEight"), sections);
    win.click(win.button("AddTemplate"));
    const QString file = templateFile(QStringLiteral("AllEight"));
    QList<QStringList> list = shippedList();
    list.append({QStringLiteral("Everything ä"), QStringLiteral("AllEight"), kAll});
    EXPECT_EQ(pythonCheck(file, configFile(), QStringLiteral("Everything ä"), templatesHelp::AddOrder(), list,
                          configBefore, configBefore),
              QString());
    // A lost or an extra key changes the count even if the values compared elsewhere agree.
    EXPECT_EQ(readRecord(file).size(), 306);

    ModalSeam::clearRecorded();
    // Starts false so that the test fails if the dialog does not appear. The first check in the
    // driver overwrites it, and each section box can then only turn it back to false.
    bool ticked = false;
    const OnTemplateDialog driver7([&](TemplateDialog *dialog) {
        ticked = dialog->templateNameEdit()->text() == QStringLiteral("Everything ä")
            && dialog->fileNameEdit()->text() == QStringLiteral("AllEight");
        for (const QString &section : sections)
            ticked = ticked && dialog->sectionCheckBox(section)->isChecked();
        press(dialog, "OkButton");
    });
    // The shipped entries fill rows 0 to 4, and an added one goes to the end, here row 5.
    win.select(5);
    win.click(win.button("EditTemplate"));
    EXPECT_TRUE(ticked);
    // The three texts give the sequence of an edit: the template is loaded before the dialog
    // opens, and after OK the template file is saved before the configuration that lists it.
    EXPECT_EQ(boxes.texts(),
              (QStringList{QStringLiteral("Template loaded"), QStringLiteral("Template saved"),
                           QStringLiteral("Configuration saved")}));
    // Name and stem are unchanged; the edit alters the stored section order alone.
    list.last()[2] = templatesHelp::EditOrder().join(QLatin1Char(','));
    EXPECT_EQ(pythonCheck(file, configFile(), QStringLiteral("Everything ä"), templatesHelp::EditOrder(), list,
                          configBefore, configBefore),
              QString());
}

TEST_F(TemplatesWidgetTest, AddCancelledOrWithoutNameWritesNothing)
{
    const auto before = snapshot(home.configDir());
    Boxes boxes;
    Window win;
    const OnTemplateDialog driver8([](TemplateDialog *dialog) {
        QTest::keyClicks(dialog->templateNameEdit(), QStringLiteral("Never"));
        press(dialog, "CancelButton");
    });
    win.click(win.button("AddTemplate"));
    // A cancelled Add is silent, unlike a cancelled Edit, which reports "Edit Template Cancelled".
    EXPECT_TRUE(boxes.shown().isEmpty());

    // The name is given and the stem is empty. One message covers both fields, so either being
    // empty is enough for the refusal.
    const auto driver3 = acceptWith(QStringLiteral("Nameless stem"), QString(), {QStringLiteral("Input")});
    win.click(win.button("AddTemplate"));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Template File or Name empty")});
    EXPECT_EQ(boxes.icons(), QStringList{QStringLiteral("redcross")});
    EXPECT_EQ(snapshot(home.configDir()), before);
    EXPECT_EQ(win.listed(), kShippedNames);
}

// The add dialog's columns flow starts from the record's selection, as the edit dialog's does:
// OK in the columns dialog without a change keeps every column key of the record.
TEST_F(TemplatesWidgetTest, AddColumnsOkWithoutAChangeKeepsTheRecordsColumns)
{
    // The shipped file leaves Salutation unticked although its ColumnOrder selects it; OK sets
    // the flags from the selection, so the record here holds them in step.
    ConfigRecord asRead = readRecord(configFile());
    asRead.set(QStringLiteral("Salutation"), true);
    ASSERT_TRUE(ConfigClass().WriteJSON(configFile(), asRead).ok);
    // Taken after the rewrite above, so the adjusted file is the state that must not change.
    const auto before = snapshot(home.configDir());
    Boxes boxes;
    Window win;
    QStringList selected;
    bool accepted = false;
    // Answers the inner dialog, which opens while the template dialog is still being driven. It
    // therefore has to be in place before the click on Add, like the outer driver.
    const ModalDriver<ColumnsWidgetDialog> columns([&](ColumnsWidgetDialog *dialog) {
        const QListWidget *list = requireChild<QListWidget>(dialog, "ColumnsList");
        // Selected columns come first, and a row starting with "=" ends them. Here the loop
        // collects Salutation, Forename and Lastname and stops at that row; the second bound
        // covers a list without such a row.
        for (int row = 0; row < list->count() && !list->item(row)->text().startsWith(QLatin1Char('=')); ++row)
            selected.append(list->item(row)->text());
        QTest::mouseClick(requireChild<QPushButton>(dialog, QStringLiteral("OkButton")), Qt::LeftButton);
        // Read after the click on OK but still inside the driver, while the dialog object is at
        // hand.
        accepted = dialog->goback();
    });
    // The columns dialog is accepted and the template dialog is then cancelled, so no template
    // comes into being and the record shows the effect of the columns step alone.
    const OnTemplateDialog driver([](TemplateDialog *dialog) {
        press(dialog, "ColumnsButton");
        press(dialog, "CancelButton");
    });
    win.click(win.button("AddTemplate"));
    ASSERT_TRUE(columns.handled());
    EXPECT_TRUE(accepted);
    EXPECT_EQ(selected,
              (QStringList{QStringLiteral("Salutation"), QStringLiteral("Forename"), QStringLiteral("Lastname")}));
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(snapshot(home.configDir()), before);

    win.click(win.button("Close"));
    ASSERT_TRUE(win.handedBack.has_value());
    // The loop names the column key that differs; the comparison of whole records after it also
    // catches a change to some other key.
    for (const QString &key : ConfigKeys::SectionFields(QStringLiteral("Columns")))
        EXPECT_EQ(win.handedBack->value(key), asRead.value(key)) << key.toStdString();
    EXPECT_EQ(*win.handedBack, asRead);
}

// An edit merges the template into the window's record before the dialog opens, and Cancel does
// not take that back. The user who then closes gets the template's values, for example 500 for
// NumberRecords, although no file has changed.
TEST_F(TemplatesWidgetTest, EditCancelledKeepsTheOverlayInTheRecordButWritesNothing)
{
    const auto before = snapshot(home.configDir());
    Boxes boxes;
    Window win;
    int ticks = 0;
    const OnTemplateDialog driver9([&](TemplateDialog *dialog) {
        // A ticked box adds 1, so the sum is the number of ticked sections. It would stay 0
        // without a dialog, so the expected 8 also proves that the dialog was shown.
        for (const QString &section : templatesHelp::AddOrder())
            ticks += dialog->sectionCheckBox(section)->isChecked();
        press(dialog, "CancelButton");
    });
    win.select(3);
    win.click(win.button("EditTemplate"));
    EXPECT_EQ(ticks, 8);
    EXPECT_EQ(boxes.texts(),
              (QStringList{QStringLiteral("Template loaded"), QStringLiteral("Edit Template Cancelled")}));
    EXPECT_EQ(boxes.icons(), (QStringList{QStringLiteral("greenok"), QStringLiteral("redcross")}));
    EXPECT_EQ(snapshot(home.configDir()), before);
    // The label names the template whose values the record now holds, even though the edit was
    // given up.
    EXPECT_EQ(win.label(), QStringLiteral("Customer master"));

    win.click(win.button("Close"));
    ASSERT_TRUE(win.handedBack.has_value());
    EXPECT_EQ(win.handedBack->integer(QStringLiteral("NumberRecords")), 500);
    EXPECT_EQ(win.handedBack->text(QStringLiteral("Dataset")), QStringLiteral("DE;FR;IT;ES;NL;UK"));
}

TEST_F(TemplatesWidgetTest, EditWithANewStemWritesTheNewFileAndKeepsTheOld)
{
    // Kept for two uses: to show that the old file is untouched, and as the source of the values
    // expected in the new file.
    const QByteArray old = TempConfigDir::readBytes(templateFile(QStringLiteral("SocialProfiles")));
    const QByteArray configBefore = TempConfigDir::readBytes(configFile());
    Boxes boxes;
    Window win;
    const OnTemplateDialog driver10([](TemplateDialog *dialog) {
        // The dialog opens with the present stem filled in. Without clearing it first, the typed
        // text would be added to that stem.
        dialog->fileNameEdit()->clear();
        QTest::keyClicks(dialog->fileNameEdit(), QStringLiteral("SocialNew"));
        press(dialog, "OkButton");
    });
    win.select(0);
    win.click(win.button("EditTemplate"));
    EXPECT_EQ(boxes.texts(),
              (QStringList{QStringLiteral("Template loaded"), QStringLiteral("Template saved"),
                           QStringLiteral("Configuration saved")}));
    EXPECT_EQ(TempConfigDir::readBytes(templateFile(QStringLiteral("SocialProfiles"))), old);
    QList<QStringList> list = shippedList();
    // The entry stays in row 0 and now names the new file. The old file remains on disk but no
    // longer has an entry, so the number of entries is unchanged.
    list[0] = {QStringLiteral("Social profiles"), QStringLiteral("SocialNew"),
               templatesHelp::EditOrder().join(QLatin1Char(','))};
    EXPECT_EQ(pythonCheck(templateFile(QStringLiteral("SocialNew")), configFile(), QStringLiteral("Social profiles"),
                          templatesHelp::EditOrder(), list, old, configBefore),
              QString());
    // The edited template carries the template's values, not the configuration's.
    EXPECT_EQ(readRecord(templateFile(QStringLiteral("SocialNew"))).integer(QStringLiteral("NumberRecords")), 200);
}

// Checks the question box as well as the outcome, so that a hasty Enter does not delete a
// template.
TEST_F(TemplatesWidgetTest, DeleteAsksWithNoAsDefault)
{
    const auto before = snapshot(home.configDir());
    Boxes boxes;
    Window win;
    // Enter on the shown question presses its default button.
    QString pressed;
    // The callback works on the real box and stores what Enter triggers there, separately from the
    // answer No given to the seam. If no button reacts, pressed stays empty and the comparison
    // fails.
    ModalSeam::setNextAnswer(QMessageBox::No, QStringLiteral("Delete the template Negative test cases?"),
                             [&pressed](QObject *object) {
                                 QMessageBox *box = BoxLook::show(object);
                                 QTest::keyClick(box, Qt::Key_Return);
                                 // clickedButton() is null when no button was clicked, so the text
                                 // may be read only after this check.
                                 if (box->clickedButton())
                                     pressed = box->clickedButton()->text();
                             });
    win.select(2);
    win.click(win.button("DeleteTemplate"));
    EXPECT_EQ(pressed, QStringLiteral("No"));
    // The question is the only box: after No there is neither a success message nor an error.
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Pelgano"));
    EXPECT_EQ(boxes.shown().at(0).icon, QStringLiteral("Question"));
    EXPECT_EQ(boxes.shown().at(0).buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    EXPECT_EQ(boxes.shown().at(0).defaultButton, QStringLiteral("No"));
    EXPECT_EQ(snapshot(home.configDir()), before);
    EXPECT_EQ(win.listed(), kShippedNames);
}

// The question and the window's messages speak the interface language. With
// PELGANO_SCREENSHOT_DIR=DIR (under xvfb-run, QT_QPA_PLATFORM=xcb) both are saved as pictures.
TEST_F(TemplatesWidgetTest, DeleteQuestionAnswersInTheInterfaceLanguage)
{
    // The texts are UTF-8 literals and go through fromUtf8 before use. A plain QLatin1String would
    // garble the accented letters; it is used for the language code, which is ASCII.
    const struct
    {
        const char *code, *question, *yes, *no, *saved;
    } cases[] = {
        {"de", "Die Vorlage Negative test cases löschen?", "Ja", "Nein", "Konfiguration gespeichert"},
        {"fr", "Supprimer le modèle Negative test cases ?", "Oui", "Non", "Configuration sauvegardée"},
        {"cz", "Smazat šablonu Negative test cases?", "Ano", "Ne", "Konfigurace uložena"},
        {"en", "Delete the template Negative test cases?", "Yes", "No", "Configuration saved"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        // The round before deleted a template, so the shipped files are put back. Otherwise row 2
        // would be "Customer master" in the second round and the expected question would not
        // match.
        for (const QString &name : shippedFiles())
            TempConfigDir::writeBytes(home.configFile(name), shipped(name));
        // The window installs no catalogue of its own: the main window's is in use.
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral(":/languages/") + QLatin1String(c.code)));
        // Installed before the window is built and removed at the end of the round, so texts from
        // one language do not reach the next.
        QCoreApplication::installTranslator(&catalogue);
        Window win{QLatin1String(c.code)};
        const QString question = QString::fromUtf8(c.question);
        const QString saved = QString::fromUtf8(c.saved);
        ModalSeam::clearRecorded();
        // One click on Delete raises two boxes in turn, the question and then the saved message.
        // Both answers are therefore set now, with a callback that passes the box to the
        // screenshot helper.
        ModalSeam::setNextAnswer(QMessageBox::Yes, question, [&c](QObject *box) {
            BoxLook::screenshot(box, QStringLiteral("templates-delete-%1").arg(QLatin1String(c.code)));
        });
        ModalSeam::setNextAnswer(QDialog::Accepted, saved, [&c](QObject *box) {
            BoxLook::screenshot(box, QStringLiteral("templates-saved-%1").arg(QLatin1String(c.code)));
        });
        win.select(2);
        win.click(win.button("DeleteTemplate"));
        ASSERT_EQ(ModalSeam::recorded().size(), 2);
        EXPECT_EQ(ModalSeam::recorded().at(0).buttons,
                  (QStringList{QString::fromUtf8(c.yes), QString::fromUtf8(c.no)}));
        // The default must remain the translated No, so the protection against a hasty Enter holds
        // in each of these languages.
        EXPECT_EQ(ModalSeam::recorded().at(0).defaultButton, QString::fromUtf8(c.no));
        EXPECT_EQ(win.listed().size(), kShippedNames.size() - 1);
        QCoreApplication::removeTranslator(&catalogue);
    }
}

TEST_F(TemplatesWidgetTest, DeleteWithYesRemovesFileAndEntryAndNothingElse)
{
    const ConfigRecord configBefore = readRecord(configFile());
    Boxes boxes;
    Window win;
    answerDelete(QMessageBox::Yes, QStringLiteral("Negative test cases"));
    win.select(2);
    win.click(win.button("DeleteTemplate"));
    // Only the question and the saved message appear. There is no "Template loaded", because
    // Delete does not load the template first.
    EXPECT_EQ(boxes.texts(),
              (QStringList{QStringLiteral("Delete the template Negative test cases?"),
                           QStringLiteral("Configuration saved")}));
    EXPECT_FALSE(QFile::exists(templateFile(QStringLiteral("NegativeTests"))));
    QStringList names = kShippedNames;
    // The entries behind the deleted one move up: "Customer master" goes from row 3 to row 2 and
    // "Address book" from row 4 to row 3.
    names.removeAt(2);
    EXPECT_EQ(win.listed(), names);
    const ConfigRecord config = readRecord(configFile());
    EXPECT_EQ(ConfigClass::ReadTemplatesList(config).names, names);
    // The deleted template's settings are not merged: a delete changes the list alone.
    ConfigRecord expected = configBefore;
    // Builds the expected record from the old one by changing its list alone. Names, stems and
    // included sections are parallel lists, so the same index must leave all three; otherwise the
    // later names would pair with the wrong files.
    TemplateList listAfter = ConfigClass::ReadTemplatesList(configBefore);
    listAfter.names.removeAt(2);
    listAfter.fileStems.removeAt(2);
    listAfter.included.removeAt(2);
    ConfigClass::SetTemplateList(expected, listAfter);
    EXPECT_EQ(config, expected);
    EXPECT_EQ(win.label(), QStringLiteral("No template loaded"));
    win.click(win.button("Close"));
    ASSERT_TRUE(win.handedBack.has_value());
    EXPECT_EQ(*win.handedBack, config);
}

// The first half clicks with no template held and expects three refusals. The second half loads a
// template in the same window, which makes the same three buttons work.
TEST_F(TemplatesWidgetTest, SaveTemplateAndSaveConfigurationWithAndWithoutAHeldTemplate)
{
    const auto before = snapshot(home.configDir());
    Boxes boxes;
    Window win;
    win.click(win.button("SaveTemplate"));
    win.click(win.button("SaveConfiguration"));
    // Close is refused after the refusals above, although a fresh window with nothing loaded may
    // close. Loading and saving successfully below lifts this.
    win.click(win.button("Close"));
    EXPECT_EQ(boxes.texts(),
              (QStringList{QStringLiteral("No template loaded"), QStringLiteral("Configuration not saved"),
                           QStringLiteral("Save Configuration first")}));
    EXPECT_EQ(boxes.icons(), QStringList(3, QStringLiteral("redcross")));
    EXPECT_FALSE(win.handedBack.has_value());
    EXPECT_EQ(snapshot(home.configDir()), before);

    ModalSeam::clearRecorded();
    win.select(1);
    win.click(win.button("LoadTemplate"));
    win.click(win.button("SaveTemplate"));
    // The loaded file is rewritten unchanged.
    EXPECT_EQ(snapshot(home.configDir()), before);
    win.click(win.button("SaveConfiguration"));
    EXPECT_EQ(boxes.texts(),
              (QStringList{QStringLiteral("Template loaded"), QStringLiteral("Template saved"),
                           QStringLiteral("Configuration saved")}));
    // After Load alone the handed-back record has no Template key, as the load test shows. After
    // Save Template and Save Configuration the written configuration has one, next to the
    // template's values such as 250 for NumberRecords.
    const ConfigRecord config = readRecord(configFile());
    EXPECT_EQ(config.text(QStringLiteral("Template")), QStringLiteral("Employee list"));
    EXPECT_EQ(config.integer(QStringLiteral("NumberRecords")), 250);
    EXPECT_EQ(ConfigClass::ReadTemplatesList(config).names, kShippedNames);
    win.click(win.button("Close"));
    ASSERT_TRUE(win.handedBack.has_value());
    EXPECT_EQ(*win.handedBack, config);
}

// ---- mended faults ----

TEST_F(TemplatesWidgetTest, FailedWritesShowFileAndReasonAndChangeNothing)
{
    // A directory where the template file would go cannot be replaced.
    QDir().mkpath(templateFile(QStringLiteral("Blocked")));
    // Not const because it is taken again once the configuration file has been replaced. The
    // blocking directory is already there and belongs to the state to be kept.
    auto before = snapshot(home.configDir());
    Boxes boxes;
    Window win;
    const auto driver4 = acceptWith(QStringLiteral("Blocked"), QStringLiteral("Blocked"), {QStringLiteral("Output")});
    win.click(win.button("AddTemplate"));
    // One box means the add stopped at the failed template file and did not go on to save the
    // configuration.
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.texts().at(0).contains(QStringLiteral("Blocked.json"))) << boxes.texts().at(0).toStdString();
    EXPECT_EQ(boxes.icons(), QStringList{QStringLiteral("redcross")});
    EXPECT_EQ(snapshot(home.configDir()), before);
    EXPECT_EQ(win.listed(), kShippedNames);

    // Now the configuration file cannot be written: the template written
    // first is taken back.
    win.select(1);
    win.click(win.button("LoadTemplate"));
    // Kept so that the file can be put back before the final Close.
    const QByteArray config = TempConfigDir::readBytes(configFile());
    // A directory under the configuration's name makes writing it fail. The window goes on working
    // from the record it already read, so Add, Edit and Delete still get as far as that write.
    QFile::remove(configFile());
    QDir().mkpath(configFile());
    before = snapshot(home.configDir());
    ModalSeam::clearRecorded();
    const auto driver5 = acceptWith(QStringLiteral("New"), QStringLiteral("NewOne"), {QStringLiteral("Input")});
    win.click(win.button("AddTemplate"));
    // The single message names the configuration file. No "Template saved" precedes it, since the
    // template is withdrawn again.
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.texts().at(0).contains(QStringLiteral("Pelgano.json"))) << boxes.texts().at(0).toStdString();
    EXPECT_FALSE(QFile::exists(templateFile(QStringLiteral("NewOne"))));
    EXPECT_EQ(win.listed(), kShippedNames);
    // The failed add leaves the template loaded earlier as the held one.
    EXPECT_EQ(win.label(), QStringLiteral("Employee list"));

    // Edit of an existing stem: its old content comes back.
    ModalSeam::clearRecorded();
    const OnTemplateDialog driver11([](TemplateDialog *dialog) {
        // Changes the name and leaves the stem, so the edit overwrites the existing CustomerMaster
        // file before the configuration write fails. The snapshot below shows whether its old
        // bytes came back.
        dialog->templateNameEdit()->setText(QStringLiteral("Renamed"));
        press(dialog, "OkButton");
    });
    win.select(3);
    win.click(win.button("EditTemplate"));
    EXPECT_EQ(boxes.texts().size(), 2);
    EXPECT_EQ(snapshot(home.configDir()), before);

    // Save Configuration and Delete: an error, the list and the file stay.
    ModalSeam::clearRecorded();
    win.click(win.button("SaveConfiguration"));
    answerDelete(QMessageBox::Yes, QStringLiteral("Negative test cases"));
    win.select(2);
    win.click(win.button("DeleteTemplate"));
    // Box 0 is the error from Save Configuration, box 1 the Delete question and box 2 the error
    // from Delete. That is why the loop looks at 0 and 2.
    ASSERT_EQ(boxes.shown().size(), 3);
    EXPECT_EQ(boxes.shown().at(1).icon, QStringLiteral("Question"));
    for (int i : {0, 2})
        EXPECT_TRUE(boxes.texts().at(i).contains(QStringLiteral("Pelgano.json"))) << boxes.texts().at(i).toStdString();
    // The template file is still there although Delete was answered with Yes: a file must not
    // vanish while the configuration goes on listing it.
    EXPECT_EQ(snapshot(home.configDir()), before);
    EXPECT_EQ(win.listed(), kShippedNames);

    // A failed save leaves Close allowed: the last successful state stands.
    QDir().rmdir(configFile());
    TempConfigDir::writeBytes(configFile(), config);
    win.click(win.button("Close"));
    EXPECT_TRUE(win.handedBack.has_value());
}

TEST_F(TemplatesWidgetTest, UnsafeOrTakenStemsAreRefusedBeforeAnythingIsWritten)
{
    const auto before = snapshot(home.configDir());
    struct Case
    {
        QString stem;
        const char *why;
    };
    // Three kinds of stem: those that could lead out of the directory or are no plain file name,
    // the configuration's own stem, and stems other entries use. The last two are compared without
    // regard to case, since "pelgano" and "Pelgano" are one file on some file systems. The zero
    // character sits inside its stem, making it five characters long.
    const Case cases[] = {
        {QStringLiteral("../outside"), "parent"},
        {QStringLiteral("sub/name"), "separator"},
        {QStringLiteral("back\\slash"), "backslash"},
        {QStringLiteral(".."), "dots"},
        {QStringLiteral("nul") + QChar(0) + QStringLiteral("x"), "nul"},
        {QStringLiteral("Pelgano"), "configuration"},
        {QStringLiteral("pelgano"), "configuration, other case"},
        {QStringLiteral("CustomerMaster"), "taken"},
        {QStringLiteral("addressbook"), "taken, other case"},
    };
    Boxes boxes;
    Window win;
    for (const Case &c : cases) {
        // A new Boxes starts with an empty recording, so each case expects exactly one message
        // without a separate clear.
        Boxes one;
        const OnTemplateDialog driver12([&c](TemplateDialog *dialog) {
            dialog->templateNameEdit()->setText(QStringLiteral("Name"));
            // The stem is set as a whole, so what is tested is the check after OK and not the
            // typing.
            dialog->fileNameEdit()->setText(c.stem);
            dialog->sectionCheckBox(QStringLiteral("Input"))->setChecked(true);
            press(dialog, "OkButton");
        });
        win.click(win.button("AddTemplate"));
        // The case label is printed on failure, since the stems themselves may hold characters
        // that do not print.
        ASSERT_EQ(one.shown().size(), 1) << c.why;
        EXPECT_EQ(one.icons(), QStringList{QStringLiteral("redcross")}) << c.why;
        EXPECT_EQ(snapshot(home.configDir()), before) << c.why;
        EXPECT_EQ(win.listed(), kShippedNames) << c.why;
    }
    {
        // Edit may keep its own stem but not take another's.
        Boxes one;
        // Row 0 has the stem SocialProfiles; AddressBook belongs to row 4. The first box reports
        // the load, the second the refusal.
        const OnTemplateDialog driver13([](TemplateDialog *dialog) {
            dialog->fileNameEdit()->setText(QStringLiteral("AddressBook"));
            press(dialog, "OkButton");
        });
        win.select(0);
        win.click(win.button("EditTemplate"));
        EXPECT_EQ(one.shown().size(), 2);
        EXPECT_TRUE(one.texts().value(1).contains(QStringLiteral("AddressBook")));
        EXPECT_EQ(snapshot(home.configDir()), before);
    }
}

TEST_F(TemplatesWidgetTest, ListedStemNamingTheConfigurationIsNeverLoadedOrDeleted)
{
    // Index 4 is the fifth entry, as the keys count from 0. Its stem now leads to the
    // configuration file itself, so deleting that template would delete the configuration.
    ASSERT_TRUE(rewrite(configFile(), [](ConfigRecord &record) {
        record.set(ConfigClass::TemplateIndexKey(QStringLiteral("TempFile_"), 4), QStringLiteral("Pelgano"));
    }));
    const auto before = snapshot(home.configDir());
    Boxes boxes;
    Window win;
    // No answer is prepared for Delete, because the refusal has to come before the question.
    win.select(4);
    win.click(win.button("DeleteTemplate"));
    win.select(4);
    win.click(win.button("LoadTemplate"));
    // Two refusals, and no Delete question.
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.icons(), QStringList(2, QStringLiteral("redcross")));
    EXPECT_EQ(snapshot(home.configDir()), before);
}

TEST_F(TemplatesWidgetTest, SecondOfTwoSameNamedEntriesLoadsItsOwnFile)
{
    // Rows 3 and 4 now share the name "Customer master" but keep their different stems. A lookup
    // by name would find row 3 for both.
    ASSERT_TRUE(rewrite(configFile(), [](ConfigRecord &record) {
        record.set(ConfigClass::TemplateIndexKey(QStringLiteral("Template_"), 4), QStringLiteral("Customer master"));
    }));
    const auto before = snapshot(home.configDir());
    Boxes boxes;
    Window win;
    win.select(4);
    win.click(win.button("LoadTemplate"));
    win.click(win.button("SaveTemplate"));
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("Template loaded"), QStringLiteral("Template saved")}));
    // Each file keeps its own settings.
    EXPECT_EQ(snapshot(home.configDir()), before);
    win.click(win.button("Close"));
    ASSERT_TRUE(win.handedBack.has_value());
    // 100 belongs to the file of row 4. Customer master's own file has 500, so that value here
    // would mean the first entry of the name had been loaded.
    EXPECT_EQ(win.handedBack->integer(QStringLiteral("NumberRecords")), 100);
}

TEST_F(TemplatesWidgetTest, EntriesSharingAStemEachWorkOnTheirFile)
{
    // A sixth entry names the file of the fifth; either entry loads, edits
    // under its own stem and deletes, and the file stays while one names it.
    const QString shared = templateFile(QStringLiteral("AddressBook"));
    // Writes both entries in full and not just the sixth, so it can be called again after a round
    // has deleted them and left four entries.
    const auto shareTheStem = [this] {
        return rewrite(configFile(), [](ConfigRecord &record) {
            const auto set = [&record](const char *prefix, int index, const QString &value) {
                record.set(ConfigClass::TemplateIndexKey(QLatin1String(prefix), index), value);
            };
            // Index 4 keeps its shipped name and index 5 becomes "Dup of AB". Both get the same
            // stem and the same sections.
            for (int index : {4, 5}) {
                set("Template_", index, index == 4 ? kShippedNames.at(4) : QStringLiteral("Dup of AB"));
                set("TempFile_", index, QStringLiteral("AddressBook"));
                set("TempIncluded_", index, kAll);
            }
        });
    };
    ASSERT_TRUE(shareTheStem());
    const QStringList names = kShippedNames + QStringList{QStringLiteral("Dup of AB")};
    const QStringList loaded{QStringLiteral("Template loaded")};
    const QStringList edited{QStringLiteral("Template loaded"), QStringLiteral("Template saved"),
                             QStringLiteral("Configuration saved")};
    for (int row : {4, 5}) {
        SCOPED_TRACE(row);
        Boxes boxes;
        Window win;
        win.select(row);
        win.click(win.button("LoadTemplate"));
        EXPECT_EQ(boxes.texts(), loaded);
        EXPECT_EQ(win.label(), names.at(row));

        ModalSeam::clearRecorded();
        const OnTemplateDialog keepStem([](TemplateDialog *dialog) { press(dialog, "OkButton"); });
        win.select(row);
        win.click(win.button("EditTemplate"));
        EXPECT_EQ(boxes.texts(), edited);
        // The sixth entry still has its stem after an edit of either row. value() gives an empty
        // string instead of failing if the entry has gone.
        EXPECT_EQ(ConfigClass::ReadTemplatesList(readRecord(configFile())).fileStems.value(5),
                  QStringLiteral("AddressBook"));

        // Taking a stem another entry names is still refused on an edit.
        ModalSeam::clearRecorded();
        const auto before = snapshot(home.configDir());
        const OnTemplateDialog takeStem([](TemplateDialog *dialog) {
            // CustomerMaster belongs to row 3, outside the sharing pair. Keeping a shared stem is
            // allowed, but changing to one in use is not.
            dialog->fileNameEdit()->setText(QStringLiteral("CustomerMaster"));
            press(dialog, "OkButton");
        });
        win.select(row);
        win.click(win.button("EditTemplate"));
        EXPECT_TRUE(boxes.texts().value(1).contains(QStringLiteral("already uses")))
            << boxes.texts().join('|').toStdString();
        EXPECT_EQ(snapshot(home.configDir()), before);
    }
    // Deletes the two entries in both orders. The file must outlive the first deletion and go with
    // the second.
    for (int row : {4, 5}) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(shareTheStem());
        Boxes boxes;
        Window win;
        answerDelete(QMessageBox::Yes, names.at(row));
        win.select(row);
        win.click(win.button("DeleteTemplate"));
        EXPECT_EQ(boxes.texts().value(1), QStringLiteral("Configuration saved"));
        QStringList left = names;
        left.removeAt(row);
        EXPECT_EQ(win.listed(), left);
        EXPECT_TRUE(QFile::exists(shared));
        // The last entry naming the file takes it along.
        ModalSeam::clearRecorded();
        // 4 + 5 - row gives the other entry of the pair: row 4 leads to name 5, "Dup of AB", and
        // row 5 to name 4, "Address book". After the first deletion the remaining one is in row 4
        // either way.
        answerDelete(QMessageBox::Yes, names.at(4 + 5 - row));
        win.select(4);
        win.click(win.button("DeleteTemplate"));
        EXPECT_EQ(boxes.texts().value(1), QStringLiteral("Configuration saved"));
        EXPECT_FALSE(QFile::exists(shared));
        // Puts the file back for the next round. QFile::copy() does not overwrite, so it also
        // fails if the second deletion has left the file behind.
        ASSERT_TRUE(QFile::copy(TemplatesTest::shippedDir() + QStringLiteral("/AddressBook.json"), shared));
    }
}

TEST_F(TemplatesWidgetTest, MissingSectionKeyIsNamedAndNothingIsWritten)
{
    // Takes one key away on each side: Logfile, which a template with the Output section needs
    // from the configuration, and PasswordMax, which the Social profiles template should supply
    // when it is loaded.
    ASSERT_TRUE(rewrite(configFile(), [](ConfigRecord &record) { record.remove(QStringLiteral("Logfile")); }));
    ASSERT_TRUE(rewrite(templateFile(QStringLiteral("SocialProfiles")),
                        [](ConfigRecord &record) { record.remove(QStringLiteral("PasswordMax")); }));
    const auto before = snapshot(home.configDir());

    Boxes boxes;
    Window win;
    const auto driver6 = acceptWith(QStringLiteral("Out"), QStringLiteral("OutOnly"), {QStringLiteral("Output")});
    win.click(win.button("AddTemplate"));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.texts().at(0).contains(QStringLiteral("Logfile"))) << boxes.texts().at(0).toStdString();
    EXPECT_EQ(boxes.icons(), QStringList{QStringLiteral("redcross")});

    ModalSeam::clearRecorded();
    bool dialogShown = false;
    // No dialog is expected here. The driver is there so that one appearing after all is noted and
    // cancelled, not left open waiting for input.
    const OnTemplateDialog driver14([&dialogShown](TemplateDialog *dialog) {
        dialogShown = true;
        press(dialog, "CancelButton");
    });
    win.select(0);
    win.click(win.button("EditTemplate"));
    // The second message names the missing key, so the user can tell what is wrong with the
    // template.
    EXPECT_EQ(boxes.shown().size(), 2);
    EXPECT_TRUE(boxes.texts().value(1).contains(QStringLiteral("PasswordMax")));
    EXPECT_EQ(snapshot(home.configDir()), before);
    EXPECT_EQ(win.listed(), kShippedNames);

    // The record was not overlaid half-way.
    win.click(win.button("Close"));
    ASSERT_TRUE(win.handedBack.has_value());
    // Values read before the missing key was noticed must not stay in the record either, so the
    // whole record is compared with the file.
    EXPECT_EQ(*win.handedBack, readRecord(configFile()));
    EXPECT_FALSE(dialogShown);
}
