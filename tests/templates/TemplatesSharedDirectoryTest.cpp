// The templates window on a configuration directory that the user edits by hand and that a
// second instance shares: nothing saved there is replaced, lost or stuck in the list.
#include "tests/templates/TemplatesFixture.h"

#include "config/ConfigClass.h"
#include "config/ConfigJson.h"
#include "templates/TemplateDialog.h"
#include "templates/TemplatesWidget.h"
#include "templates/templatesHelp.h"
#include "tests/support/BoxLook.h"
#include "tests/support/LayoutCheck.h"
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
#include <QScreen>
#include <QTest>
#include <QTranslator>

#include <sys/stat.h>
#include <unistd.h>

using namespace TemplatesTest;

namespace {

const QStringList kShippedNames = {QStringLiteral("Social profiles"), QStringLiteral("Employee list"),
                                   QStringLiteral("Negative test cases"), QStringLiteral("Customer master"),
                                   QStringLiteral("Address book")};

struct Window
{
    explicit Window(const QString &language = QStringLiteral("en"))
        : w(language)
    {
        w.show();
    }

    QListWidget *list() const { return requireChild<QListWidget>(&w, "listWidget"); }
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < list()->count(); ++i)
            names.append(list()->item(i)->text());
        return names;
    }
    void select(const QString &name)
    {
        const int row = listed().indexOf(name);
        ASSERT_GE(row, 0) << name.toStdString() << " is not listed";
        QListWidget *list = this->list();
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    void click(const char *button) { QTest::mouseClick(requireChild<QPushButton>(&w, button), Qt::LeftButton); }

    TemplatesWidget w;
};

// Types NAME and STEM (any letters) into the next template dialog, ticks SECTIONS and presses OK.
[[nodiscard]] std::unique_ptr<OnTemplateDialog> typeAndAccept(const QString &name, const QString &stem,
                                                              const QStringList &sections = {QStringLiteral("Extra")})
{
    return std::make_unique<OnTemplateDialog>([=](TemplateDialog *dialog) {
        if (!name.isNull())
            dialog->templateNameEdit()->setText(name);
        dialog->fileNameEdit()->setText(stem);
        for (const QString &section : sections)
            dialog->sectionCheckBox(section)->setChecked(true);
        QTest::mouseClick(requireChild<QPushButton>(dialog, QStringLiteral("OkButton")), Qt::LeftButton);
    });
}

} // namespace

class TemplatesSharedDirectoryTest : public TemplatesWindowTest
{
protected:
    TemplateList listOnDisk() const { return ConfigClass::ReadTemplatesList(readRecord(configFile())); }
};

// A stem that names a file of the directory which no entry lists and which is no template is
// refused on Add and on an Edit that changes the stem, with the file named; the file keeps every
// byte.
TEST_F(TemplatesSharedDirectoryTest, StemNamingAnUnlistedFileIsRefused)
{
    const QString dir = home.configDir();
    ASSERT_TRUE(QFile::copy(configFile(), templateFile(QStringLiteral("MyConfig"))));
    // Template keys in a list, not an object: no template record.
    TempConfigDir::writeBytes(templateFile(QStringLiteral("Listed")), "[\"Template\", \"Templateincluded\"]");
    ASSERT_TRUE(QDir().mkpath(templateFile(QStringLiteral("Folder"))));
    ASSERT_EQ(::symlink("/nonexistent/target.json", QFile::encodeName(templateFile(QStringLiteral("Dangling")))), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(templateFile(QStringLiteral("Pipe"))).constData(), 0644), 0);
    const auto before = snapshot(dir);

    const struct
    {
        const char *stem;
        bool edit; // an Edit of "Social profiles" that changes its stem, else an Add
    } cases[] = {
        {"MyConfig", false}, {"Listed", false},  {"Folder", false}, {"Dangling", false},
        {"Pipe", false},     {"MyConfig", true}, {"Listed", true},
    };
    Window win;
    for (const auto &c : cases) {
        const QString stem = QLatin1String(c.stem);
        SCOPED_TRACE(stem.toStdString() + (c.edit ? " edit" : " add"));
        Boxes boxes;
        const auto driver =
            typeAndAccept(c.edit ? QString() : QStringLiteral("Overwrite test"), stem, {QStringLiteral("Password")});
        if (c.edit) {
            win.select(kShippedNames.at(0));
            win.click("EditTemplate");
        } else {
            win.click("AddTemplate");
        }
        const QString refusal = QStringLiteral("The file %1 already exists in the configuration directory; choose "
                                               "another file name")
                                    .arg(QDir::toNativeSeparators(templateFile(stem)));
        EXPECT_EQ(boxes.texts(),
                  c.edit ? QStringList({QStringLiteral("Template loaded"), refusal}) : QStringList{refusal});
        EXPECT_EQ(boxes.icons().value(boxes.icons().size() - 1), QStringLiteral("redcross"));
        EXPECT_EQ(snapshot(dir), before);
        EXPECT_EQ(win.listed(), kShippedNames);
    }
    EXPECT_EQ(QFileInfo(templateFile(QStringLiteral("Dangling"))).symLinkTarget(),
              QStringLiteral("/nonexistent/target.json"));
    EXPECT_TRUE(QFileInfo(templateFile(QStringLiteral("Folder"))).isDir());
}

// A template record that no entry names, as an add killed between its two writes leaves it, is
// replaced by an Add or an Edit of that file name; nothing else of the directory changes.
TEST_F(TemplatesSharedDirectoryTest, UnlistedTemplateRecordIsReplacedByItsName)
{
    const QByteArray orphan = "{\n    \"Template\":\"Orphan\",\n    \"Templateincluded\":\"\"\n}";
    const struct
    {
        const char *name;
        bool edit; // an Edit of "Social profiles" that moves it to the stem, else an Add
    } cases[] = {{"Add", false}, {"Edit", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString &name : shippedFiles())
            TempConfigDir::writeBytes(home.configFile(name), shipped(name));
        QFile::remove(templateFile(QStringLiteral("Orphan")));
        TempConfigDir::writeBytes(templateFile(QStringLiteral("Orphan")), orphan);
        const ConfigRecord configBefore = readRecord(configFile());
        auto before = snapshot(home.configDir());
        Window win;
        Boxes boxes;
        const auto driver = typeAndAccept(c.edit ? QString() : QStringLiteral("Replacing"), QStringLiteral("Orphan"),
                                          {QStringLiteral("Password")});
        if (c.edit) {
            win.select(kShippedNames.at(0));
            win.click("EditTemplate");
        } else {
            win.click("AddTemplate");
        }
        EXPECT_EQ(boxes.texts().value(boxes.texts().size() - 1), QStringLiteral("Configuration saved"))
            << boxes.texts().join(QLatin1Char('|')).toStdString();
        TemplateList expected = ConfigClass::ReadTemplatesList(configBefore);
        const QString included =
            c.edit ? templatesHelp::EditOrder().join(QLatin1Char(',')) : QStringLiteral("Password");
        if (c.edit) {
            expected.fileStems[0] = QStringLiteral("Orphan");
            expected.included[0] = included;
        } else {
            expected.names.append(QStringLiteral("Replacing"));
            expected.fileStems.append(QStringLiteral("Orphan"));
            expected.included.append(included);
        }
        const TemplateList list = listOnDisk();
        EXPECT_EQ(list.names, expected.names);
        EXPECT_EQ(list.fileStems, expected.fileStems);
        EXPECT_EQ(list.included, expected.included);
        const ConfigRecord replaced = readRecord(templateFile(QStringLiteral("Orphan")));
        EXPECT_EQ(replaced.text(QStringLiteral("Template")), expected.names.at(c.edit ? 0 : 5));
        EXPECT_EQ(replaced.text(QStringLiteral("Templateincluded")), included);
        auto after = snapshot(home.configDir());
        for (const char *changed : {"Pelgano.json", "Orphan.json"}) {
            after.remove(QLatin1String(changed));
            before.remove(QLatin1String(changed));
        }
        EXPECT_EQ(after, before);
    }
}

// A hand edit that rewrites the configuration file in place (the same file, as many editors
// save) shows in the list, before and after a save of the window replaced the file.
TEST_F(TemplatesSharedDirectoryTest, ListFollowsAHandEditInPlace)
{
    const auto editInPlace = [this](const QString &removed) {
        ConfigRecord record = readRecord(configFile());
        TemplateList list = ConfigClass::ReadTemplatesList(record);
        const int row = list.names.indexOf(removed);
        ASSERT_GE(row, 0);
        list.names.removeAt(row);
        list.fileStems.removeAt(row);
        list.included.removeAt(row);
        ConfigClass::SetTemplateList(record, list);
        struct stat was;
        ASSERT_EQ(::stat(QFile::encodeName(configFile()).constData(), &was), 0);
        QFile file(configFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(file.write(ConfigJson::write(record).text) > 0);
        file.close();
        struct stat now;
        ASSERT_EQ(::stat(QFile::encodeName(configFile()).constData(), &now), 0);
        ASSERT_EQ(now.st_ino, was.st_ino);
    };
    Window win;
    QStringList expected = kShippedNames;
    editInPlace(QStringLiteral("Address book"));
    expected.removeOne(QStringLiteral("Address book"));
    EXPECT_EQ(onceEqual([&] { return win.listed(); }, expected), expected);

    Boxes boxes;
    const auto driver = typeAndAccept(QStringLiteral("Added"), QStringLiteral("added"));
    win.click("AddTemplate");
    expected.append(QStringLiteral("Added"));
    ASSERT_EQ(win.listed(), expected);
    editInPlace(QStringLiteral("Employee list"));
    expected.removeOne(QStringLiteral("Employee list"));
    EXPECT_EQ(onceEqual([&] { return win.listed(); }, expected), expected);
}

// Two windows on one directory take turns: every change is made to the list as it is on disk,
// so the file ends up holding every entry nobody deleted, and both windows show it.
TEST_F(TemplatesSharedDirectoryTest, TwoWindowsInterleavingKeepEachOthersEntries)
{
    enum Action { Add, Edit, Delete };
    const struct
    {
        int window; // 0: A, 1: B
        Action action;
        const char *name;    // the entry added, edited or deleted
        const char *newName; // an edit's new display name
        const char *stem;    // an add's or edit's file stem
    } steps[] = {
        {0, Add, "From A", nullptr, "fromA"},
        {1, Add, "From B", nullptr, "fromB"},
        {0, Delete, "From A", nullptr, nullptr},
        {1, Edit, "From B", "From B, edited", "fromB"},
        {0, Add, "From A again", nullptr, "fromA2"},
        {1, Delete, "Employee list", nullptr, nullptr},
        // A edits what B renamed, under a new stem; B then deletes what A added.
        {0, Edit, "From B, edited", "From B by A", "fromBbyA"},
        {1, Delete, "From A again", nullptr, nullptr},
        {1, Add, "From B again", nullptr, "fromB2"},
        {0, Delete, "Negative test cases", nullptr, nullptr},
    };
    Window a;
    Window b;
    Window *windows[] = {&a, &b};
    QStringList expected = kShippedNames;
    for (const auto &step : steps) {
        const QString name = QString::fromUtf8(step.name);
        SCOPED_TRACE(std::string(step.window ? "B " : "A ") + step.name);
        Window &win = *windows[step.window];
        Boxes boxes;
        switch (step.action) {
        case Add: {
            const auto driver = typeAndAccept(name, QLatin1String(step.stem));
            win.click("AddTemplate");
            expected.append(name);
            break;
        }
        case Edit: {
            const auto driver = typeAndAccept(QString::fromUtf8(step.newName), QLatin1String(step.stem));
            win.select(name);
            win.click("EditTemplate");
            expected[expected.indexOf(name)] = QString::fromUtf8(step.newName);
            break;
        }
        case Delete:
            ModalSeam::setNextAnswer(QMessageBox::Yes, QStringLiteral("Delete the template %1?").arg(name));
            win.select(name);
            win.click("DeleteTemplate");
            expected.removeOne(name);
            break;
        }
        EXPECT_EQ(boxes.texts().value(boxes.texts().size() - 1), QStringLiteral("Configuration saved"))
            << boxes.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(listOnDisk().names, expected);
        // The window that acted shows the list at once, the other once it sees the change.
        EXPECT_EQ(win.listed(), expected);
        EXPECT_EQ(onceEqual([&] { return windows[1 - step.window]->listed(); }, expected), expected);
    }
    const TemplateList list = listOnDisk();
    for (const QString &stem : list.fileStems)
        EXPECT_TRUE(readRecord(templateFile(stem)).contains(QStringLiteral("Template"))) << stem.toStdString();
    for (const char *gone : {"fromA", "fromA2", "EmployeeList", "NegativeTests"})
        EXPECT_FALSE(QFile::exists(templateFile(QLatin1String(gone)))) << gone;
    // An edit under a new stem keeps the old file, as it always did.
    EXPECT_TRUE(QFile::exists(templateFile(QStringLiteral("fromB"))));
}

// A listed template whose file is gone can be taken off the list after a question whose
// default is No; nothing else of the configuration changes, not even what the window holds.
TEST_F(TemplatesSharedDirectoryTest, EntryOfAMissingFileIsRemovedAfterTheQuestion)
{
    const struct
    {
        const char *name;
        std::function<void(const TempConfigDir &)> prepare;
        QString entry; // the entry selected
        QString file;  // the missing file named in the question
        int answer;
        bool loadFirst; // a template loaded into the window's record beforehand
    } cases[] = {
        {"FileDeletedNo",
         [](const TempConfigDir &dir) { QFile::remove(dir.configFile(QStringLiteral("AddressBook.json"))); },
         QStringLiteral("Address book"), QStringLiteral("AddressBook.json"), QMessageBox::No, false},
        {"FileDeletedYes",
         [](const TempConfigDir &dir) { QFile::remove(dir.configFile(QStringLiteral("AddressBook.json"))); },
         QStringLiteral("Address book"), QStringLiteral("AddressBook.json"), QMessageBox::Yes, true},
        // What an earlier list rebuild made of a killed save's temporary file.
        {"PhantomOfATemporaryFile",
         [](const TempConfigDir &dir) {
             ConfigClass cc;
             ConfigRecord record = cc.ReadJSON(dir.configFile(QStringLiteral("Pelgano.json"))).object;
             record.set(ConfigClass::TemplateIndexKey(QStringLiteral("Template_"), 5), QStringLiteral("K2"));
             record.set(ConfigClass::TemplateIndexKey(QStringLiteral("TempFile_"), 5), QStringLiteral("Pelgano.json"));
             record.set(ConfigClass::TemplateIndexKey(QStringLiteral("TempIncluded_"), 5), QString());
             cc.WriteJSON(dir.configFile(QStringLiteral("Pelgano.json")), record);
         },
         QStringLiteral("K2"), QStringLiteral("Pelgano.json.json"), QMessageBox::Yes, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString &name : shippedFiles())
            TempConfigDir::writeBytes(home.configFile(name), shipped(name));
        c.prepare(home);
        const ConfigRecord configBefore = readRecord(configFile());
        const TemplateList listBefore = ConfigClass::ReadTemplatesList(configBefore);
        const auto before = snapshot(home.configDir());

        Window win;
        Boxes boxes;
        if (c.loadFirst) {
            win.select(kShippedNames.at(1));
            win.click("LoadTemplate");
            ModalSeam::clearRecorded();
        }
        const QString question = QStringLiteral("The file %1 of the template %2 is missing. Remove the template from "
                                                "the list?")
                                     .arg(QDir::toNativeSeparators(home.configFile(c.file)), c.entry);
        ModalSeam::setNextAnswer(c.answer, question);
        win.select(c.entry);
        win.click("DeleteTemplate");
        ASSERT_EQ(boxes.shown().size(), 1) << boxes.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(boxes.shown().at(0).buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
        EXPECT_EQ(boxes.shown().at(0).defaultButton, QStringLiteral("No"));
        EXPECT_EQ(boxes.shown().at(0).icon, QStringLiteral("Question"));

        TemplateList listAfter = listBefore;
        if (c.answer == QMessageBox::Yes) {
            const int row = listAfter.names.indexOf(c.entry);
            listAfter.names.removeAt(row);
            listAfter.fileStems.removeAt(row);
            listAfter.included.removeAt(row);
        }
        ConfigRecord expected = configBefore;
        ConfigClass::SetTemplateList(expected, listAfter);
        EXPECT_EQ(readRecord(configFile()), expected);
        EXPECT_EQ(win.listed(), listAfter.names);
        auto after = snapshot(home.configDir());
        after.remove(QStringLiteral("Pelgano.json"));
        auto unchanged = before;
        unchanged.remove(QStringLiteral("Pelgano.json"));
        EXPECT_EQ(after, unchanged);
        if (c.answer == QMessageBox::No) {
            EXPECT_EQ(snapshot(home.configDir()), before);
        }
    }
}

// The boxes this change brought, in every interface language: each in the language's words, and
// a long file name wraps inside its box, which stays on the screen. With PELGANO_SCREENSHOT_DIR
// set (under xvfb-run, QT_QPA_PLATFORM=xcb) each is saved as a picture.
TEST_F(TemplatesSharedDirectoryTest, NewBoxesSpeakTheInterfaceLanguageAndWrapLongPaths)
{
    const struct
    {
        const char *code, *exists, *missing, *yes, *no;
    } cases[] = {
        {"en", "The file %1 already exists in the configuration directory; choose another file name",
         "The file %1 of the template %2 is missing. Remove the template from the list?", "Yes", "No"},
        {"de", "Die Datei %1 gibt es im Konfigurationsverzeichnis schon; wählen Sie einen anderen Dateinamen",
         "Die Datei %1 der Vorlage %2 fehlt. Die Vorlage aus der Liste entfernen?", "Ja", "Nein"},
        {"fr", "Le fichier %1 existe déjà dans le répertoire de configuration ; choisissez un autre nom de fichier",
         "Le fichier %1 du modèle %2 est introuvable. Retirer le modèle de la liste ?", "Oui", "Non"},
        {"cz", "Soubor %1 již v konfiguračním adresáři existuje; zvolte jiný název souboru",
         "Soubor %1 šablony %2 chybí. Odebrat šablonu ze seznamu?", "Ano", "Ne"},
    };
    const QString longStem(200, QChar(0xE9));
    ASSERT_TRUE(QFile::copy(configFile(), templateFile(QStringLiteral("MyConfig"))));
    QFile::remove(templateFile(QStringLiteral("AddressBook")));
    const auto before = snapshot(home.configDir());
    const auto fitsTheScreen = [](QObject *object, const QString &picture) {
        QMessageBox *question = BoxLook::show(object);
        auto *box = qobject_cast<QWidget *>(object);
        ASSERT_NE(box, nullptr);
        const QRect screen = box->screen()->availableGeometry();
        EXPECT_LE(box->frameGeometry().width(), screen.width()) << picture.toStdString();
        if (!question) {
            const QStringList clipped = LayoutCheck::clippedTexts(*box);
            EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
        }
        BoxLook::screenshot(object, picture);
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QLatin1String(c.code);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral(":/languages/") + code));
        QCoreApplication::installTranslator(&catalogue);
        Window win(code);
        Boxes boxes;

        const QString exists = QString::fromUtf8(c.exists).arg(QDir::toNativeSeparators(templateFile("MyConfig")));
        ModalSeam::setNextAnswer(QDialog::Accepted, exists,
                                 [&](QObject *box) { fitsTheScreen(box, QStringLiteral("templates-exists-") + code); });
        const auto exist = typeAndAccept(QStringLiteral("Overwrite test"), QStringLiteral("MyConfig"));
        win.click("AddTemplate");

        const QString missing = QString::fromUtf8(c.missing).arg(
            QDir::toNativeSeparators(templateFile(QStringLiteral("AddressBook"))), kShippedNames.at(4));
        ModalSeam::setNextAnswer(QMessageBox::No, missing, [&](QObject *box) {
            fitsTheScreen(box, QStringLiteral("templates-missing-") + code);
        });
        win.select(kShippedNames.at(4));
        win.click("DeleteTemplate");

        // The system refuses the name; the box says so with the whole path.
        ModalSeam::setNextAnswer(QDialog::Accepted, QString(), [&](QObject *box) {
            EXPECT_TRUE(box->property("text").toString().contains(longStem));
            fitsTheScreen(box, QStringLiteral("templates-long-path-") + code);
        });
        const auto tooLong = typeAndAccept(QStringLiteral("Long"), longStem);
        win.click("AddTemplate");

        ASSERT_EQ(boxes.shown().size(), 3) << boxes.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(boxes.shown().at(1).buttons, (QStringList{QString::fromUtf8(c.yes), QString::fromUtf8(c.no)}));
        EXPECT_EQ(boxes.shown().at(1).defaultButton, QString::fromUtf8(c.no));
        EXPECT_EQ(boxes.icons().value(2), QStringLiteral("redcross"));
        EXPECT_EQ(snapshot(home.configDir()), before);
        QCoreApplication::removeTranslator(&catalogue);
    }
}
