// The main window driven as a user drives it: actions, buttons, question
// boxes, a real generation on the shipped data set, Save read back by Python.

#include "app/MainWindow.h"
#include "config/CheckConfig.h"
#include "config/Variables.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/ExtraWidgetDialog.h"
#include "dialogs/FormatWidgetDialog.h"
#include "dialogs/InputWidgetDialog.h"
#include "dialogs/OutputWidgetDialog.h"
#include "dialogs/PDFView.h"
#include "dialogs/PasswordWidgetDialog.h"
#include "engine/run/GenerationRun.h"
#include "engine/rundialog/RunClassDialog.h"
#include "platform/ModalSeam.h"
#include "resources/PelganoResources.h"
#include "templates/TemplatesWidget.h"

#include "tests/support/BoxLook.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/RequireChild.h"
#include "tests/support/TempConfigDir.h"
#include "tests/support/TriggerAction.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Reads the caption from the live button, so a call after a language switch gives the new text.
QString text(QWidget &window, const char *name) { return requireChild<QPushButton>(&window, name)->text(); }

// The status bar drops a message once its display time is over, so the tests read it straight
// after the action that set it.
QString status(MainWindow &window) { return window.statusBar()->currentMessage(); }

// Changes one setting of the window's record, as a settings dialog would.
void setKey(MainWindow &window, const QString &key, const ConfigValue &value)
{
    // The change is made on a local copy and reaches the window only through setRecord, which
    // takes the whole record back.
    ConfigRecord record = window.record();
    record.set(key, value);
    window.setRecord(record);
}

// The boxes the modal seam answered since the last ModalSeam::clearRecorded().
const QList<ModalSeam::Shown> &boxes() { return ModalSeam::recorded(); }

// BUTTON opens a DIALOG on the record; closing it without OK leaves the record as it was.
template <class Dialog>
void opensAndCancels(MainWindow &window, const char *button)
{
    SCOPED_TRACE(button);
    // The copy is taken before the click, so the last line compares the state before the dialog
    // with the state after it.
    const ConfigRecord before = window.record();
    // The driver has to be waiting before the click, since the dialog comes up while the click is
    // being handled. It gets no callback here, so nothing is entered in the dialog and OK is not
    // pressed.
    ModalDriver<Dialog> dialog;
    QTest::mouseClick(requireChild<QPushButton>(&window, button), Qt::LeftButton);
    EXPECT_TRUE(dialog.handled());
    EXPECT_EQ(window.record(), before);
}

// Runs the configured interpreter and returns true only when it ended by itself with status 0.
// OUTPUT then holds standard output followed by standard error, so a traceback can be shown in the
// failure message.
bool runPython(const QStringList &arguments, QString *output)
{
    QProcess python;
    python.start(QStringLiteral(PELGANO_PYTHON), arguments);
    // False here means that the interpreter did not start or needed more than 60 seconds. OUTPUT
    // is left as the caller passed it in that case.
    if (!python.waitForFinished(60000))
        return false;
    *output = QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError());
    // The exit code means something only after a normal exit, so both are asked. A failed assert
    // in a script ends Python with status 1 and thus gives false.
    return python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

} // namespace

// Gives each test a configuration directory of its own with the shipped data, documents and
// configuration in it. Tests open a window with openWindow, queue answers in ModalSeam or put up a
// ModalDriver, and only then trigger the action that asks, because the question comes up inside
// that call.
class MainWindowTest : public ::testing::Test
{
protected:
    // GoogleTest calls this once, ahead of the first test of the suite, so the resources are set
    // up before a window is made.
    static void SetUpTestSuite() { PelganoResources::init(); }

    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no test works on a
        // half-made directory.
        ASSERT_TRUE(home.isValid());
        // The shipped data set and documents, where an installed copy has them.
        ASSERT_TRUE(QFile::link(QStringLiteral(PELGANO_RUNTIME_DIR "/TestData"), home.inputDir()));
        ASSERT_TRUE(QFile::link(QStringLiteral(PELGANO_RUNTIME_DIR "/Documentation"),
                                home.cwd() + QStringLiteral("/Documentation")));
        // The configuration is copied where the data and documents are only linked: Init and Save
        // write to this file, and through a link they would change the one in the source tree.
        ASSERT_TRUE(QFile::copy(QStringLiteral(PELGANO_SOURCE_DIR "/ConfigData/Pelgano.json"), configFile()));
        // QFile::copy takes over the permissions of the source. From a read-only source tree the
        // copy would be read-only too, and the tests that save could not write it.
        QFile::setPermissions(configFile(), QFile::ReadOwner | QFile::WriteOwner);
    }

    QString configFile() const { return home.configFile(QStringLiteral("Pelgano.json")); }
    // SetUp does not create this file. The window writes it, which the first test relies on when
    // it asserts that the file is absent beforehand.
    QString languageFile() const { return home.configFile(QStringLiteral("language.txt")); }

    // The caller owns the window. Held as a local of the test, it is destroyed before the
    // fixture's directory is, so its files are still there while it closes down.
    std::unique_ptr<MainWindow> openWindow()
    {
        auto window = std::make_unique<MainWindow>();
        // Child widgets count as visible only inside a shown window, and several tests check
        // visibility or send clicks and keys.
        window->show();
        return window;
    }

    // Load; ANSWER, when given, answers the completeness question, which must then come up.
    void load(MainWindow &window, std::optional<QMessageBox::StandardButton> answer = std::nullopt)
    {
        if (answer)
            ModalSeam::setNextAnswer(*answer, QStringLiteral("Configuration check"));
        // An ASSERT in a helper leaves only the helper, not the test. That is why tests that
        // depend on the load check the status or the record again after calling it.
        ASSERT_TRUE(triggerAction(window, QStringLiteral("actionLoad")));
    }

    void screenshotBoxes(MainWindow &window, const QString &code);

    // GoogleTest builds a new fixture object for each test, so this directory is new each time and
    // no file written by one test is seen by the next.
    TempConfigDir home;
};

TEST_F(MainWindowTest, StartsInEnglishWithoutLanguageFileAndWritesIt)
{
    // Without this check a file left by the set-up could pass for the one the window has to write.
    ASSERT_FALSE(QFile::exists(languageFile()));
    auto window = openWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pelgano 1.6.0 (English)"));
    // The bytes are compared exactly: the file holds the resource path of the catalogue, with no
    // line end after it.
    EXPECT_EQ(TempConfigDir::readBytes(languageFile()), QByteArray(":/languages/en"));
    EXPECT_EQ(requireChild<QLineEdit>(window.get(), QStringLiteral("ConfFile"))->text(), configFile());
    // Opening a window only puts the path of the configuration file in the box. The record stays
    // empty until Load.
    EXPECT_TRUE(window->record().isEmpty());
    EXPECT_TRUE(status(*window).isEmpty());
    EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(MainWindowTest, MenusHoldThirteenActionsWithTheirShortcuts)
{
    auto window = openWindow();
    struct Row
    {
        const char *menu, *action, *text, *shortcut;
        // Checked both ways: with false the action must have no icon.
        bool icon;
    };
    const Row rows[] = {
        {"menuFile", "actionInit", "Init", "Ctrl+I", true},
        {"menuFile", "actionLoad", "Load", "Ctrl+L", true},
        {"menuFile", "actionSave", "Save", "Ctrl+S", true},
        {"menuFile", "actionTemplates", "Templates", "Ctrl+T", true},
        {"menuGenerate", "actionGenerate", "Generate", "Ctrl+G", false},
        {"menuLanguage", "actionEnglish", "English", "Ctrl+E", true},
        {"menuLanguage", "actionGerman", "German", "Ctrl+D", true},
        {"menuLanguage", "actionFrench", "French", "Ctrl+F", true},
        {"menuLanguage", "actionCzech", "Czech", "Ctrl+C", true},
        {"menuHelp", "actionInstallation", "Installation", "Ctrl+N", false},
        {"menuHelp", "actionConfiguration", "Configuration", "Ctrl+O", false},
        {"menuHelp", "actionDocumentation", "Documentation", "Ctrl+U", false},
        {"menuAbout", "actionAbout", "About", "Ctrl+A", false},
    };
    // The titles are gathered in the order of the menu bar, so a menu in the wrong place fails as
    // well as a missing one.
    QStringList titles;
    for (QAction *menu : window->menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, (QStringList{"File", "Generate", "Language", "Help", "About"}));
    for (const Row &row : rows) {
        auto *menu = window->findChild<QMenu *>(QLatin1String(row.menu));
        auto *action = window->findChild<QAction *>(QLatin1String(row.action));
        // Both pointers are used in the lines below, so a name that is not found has to end the
        // test here.
        ASSERT_TRUE(menu && action) << row.action;
        EXPECT_TRUE(menu->actions().contains(action)) << row.action;
        EXPECT_EQ(action->text(), QLatin1String(row.text));
        EXPECT_EQ(action->shortcut(), QKeySequence(QLatin1String(row.shortcut))) << row.action;
        EXPECT_EQ(!action->icon().isNull(), row.icon) << row.action;
    }
}

// Every key the menu shows acts from the configuration-file box as from anywhere else in the
// window, and none of them edits the box: a line edit takes Ctrl+A, Ctrl+C, Ctrl+E and Ctrl+U
// for itself (select all, copy, end of line, erase the line) unless the window says otherwise.
TEST_F(MainWindowTest, MenuKeysActFromTheConfigurationFileBoxAndLeaveItAsItIs)
{
    auto window = openWindow();
    auto *box = requireChild<QLineEdit>(window.get(), "ConfFile");
    const QString path = box->text();
    // On an empty box, select all, copy and erase would change nothing, and the checks below would
    // pass without proving anything.
    ASSERT_FALSE(path.isEmpty());
    struct Row
    {
        const char *action;
        const char *title; // the window title afterwards, for the languages
        int viewers;       // help documents opened
        bool about;
        const char *status; // the status message afterwards
    };
    // Load last: until then no record is loaded, so Save, Templates and Generate only say so.
    const Row rows[] = {
        {"actionGerman", "Pelgano 1.6.0 (Deutsch)", 0, false, nullptr},
        {"actionCzech", "Pelgano 1.6.0 (Česky)", 0, false, nullptr},
        {"actionFrench", "Pelgano 1.6.0 (Francais)", 0, false, nullptr},
        {"actionEnglish", "Pelgano 1.6.0 (English)", 0, false, nullptr},
        {"actionAbout", nullptr, 0, true, "Loading About"},
        {"actionDocumentation", nullptr, 1, false, nullptr},
        {"actionInstallation", nullptr, 1, false, nullptr},
        {"actionConfiguration", nullptr, 1, false, nullptr},
        {"actionSave", nullptr, 0, false, "No configuration loaded"},
        {"actionTemplates", nullptr, 0, false, "No configuration loaded"},
        {"actionGenerate", nullptr, 0, false, "No configuration loaded"},
        {"actionInit", nullptr, 0, false, "Initializing"},
        {"actionLoad", nullptr, 0, false, "Configuration loaded"},
    };
    // In the rows a null title or status means that it is not checked, while the number of viewers
    // and the About flag are compared for every row.
    for (const Row &row : rows) {
        auto *action = window->findChild<QAction *>(QLatin1String(row.action));
        ASSERT_NE(action, nullptr) << row.action;
        SCOPED_TRACE(std::string(row.action) + " " + action->shortcut().toString().toStdString());
        // Shortcuts are matched against the active window, and an earlier row may have opened a
        // dialog that took the activation. Activation and focus are therefore set again for each
        // key.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        box->setFocus();
        // Position 3 is neither the start nor the end of the path, so a key that the box took as a
        // cursor movement, such as Ctrl+E, shows up as another position.
        box->setCursorPosition(3);
        ModalSeam::clearRecorded();
        // Init is the only row that asks a question. No leaves the configuration file untouched,
        // so that the Load row after it still reads the shipped one.
        if (QLatin1String(row.action) == QLatin1String("actionInit"))
            ModalSeam::setNextAnswer(QMessageBox::No, QStringLiteral("Initializing"));
        // Counting the signal tells apart a key the box swallowed (0), a key that reached the
        // action (1) and one that set it off twice (2). A shortcut shared by two actions also
        // gives 0, since Qt then triggers neither.
        int triggered = 0;
        const QMetaObject::Connection counting = QObject::connect(action, &QAction::triggered, [&] { ++triggered; });
        // Both drivers are put up for every row, including those that should open nothing, so a
        // dialog that comes up for the wrong key is counted too.
        ModalDriver<PDFView> viewer;
        ModalDriver<AboutDialog> about;
        QTest::keySequence(box, action->shortcut());
        // The lambda refers to a counter that lives only for this pass of the loop. Left
        // connected, a later trigger of the same action would write to a variable that is gone.
        QObject::disconnect(counting);
        EXPECT_EQ(triggered, 1);
        EXPECT_EQ(box->text(), path);
        EXPECT_EQ(box->cursorPosition(), 3);
        EXPECT_FALSE(box->hasSelectedText());
        EXPECT_EQ(viewer.count(), row.viewers);
        EXPECT_EQ(about.handled(), row.about);
        if (row.title) {
            EXPECT_EQ(window->windowTitle(), QString::fromUtf8(row.title));
        }
        if (row.status) {
            EXPECT_EQ(status(*window), QLatin1String(row.status));
        }
    }
    EXPECT_FALSE(window->record().isEmpty());
}

// Load the shipped configuration, change it, generate, look at the preview,
// check the result with Python, save, and switch to Czech for the next start.
TEST_F(MainWindowTest, EndToEndOnTheShippedConfiguration)
{
    auto window = openWindow();
    load(*window);
    ASSERT_EQ(status(*window), QStringLiteral("Configuration loaded"));
    ASSERT_FALSE(window->record().isEmpty());

    // Records and format through their dialogs, as a user sets them.
    {
        // The callback runs while the dialog is open, that is, inside the click further down. By
        // the time that click returns, OK has been pressed and the record holds the new value.
        ModalDriver<OutputWidgetDialog> output([](OutputWidgetDialog *dialog) {
            requireChild<QLineEdit>(dialog, QStringLiteral("numRecords"))->setText(QStringLiteral("12"));
            QTest::mouseClick(requireChild<QPushButton>(dialog, QStringLiteral("OkButton")), Qt::LeftButton);
        });
        QTest::mouseClick(requireChild<QPushButton>(window.get(), QStringLiteral("OutputSettingsButton")),
                          Qt::LeftButton);
        ASSERT_TRUE(output.handled());
    }
    {
        ModalDriver<FormatWidgetDialog> format([](FormatWidgetDialog *dialog) {
            requireChild<QComboBox>(dialog, QStringLiteral("outputFormat"))->setCurrentText(QStringLiteral("JSON"));
            // With this box ticked the result is one JSON array. The "array" flag handed to the
            // Python check below has to agree with it.
            requireChild<QCheckBox>(dialog, QStringLiteral("JSONArrayCheckBox"))->setChecked(true);
            QTest::mouseClick(requireChild<QPushButton>(dialog, QStringLiteral("OkButton")), Qt::LeftButton);
        });
        QTest::mouseClick(requireChild<QPushButton>(window.get(), QStringLiteral("FormatButton")), Qt::LeftButton);
        ASSERT_TRUE(format.handled());
    }
    ASSERT_EQ(window->record().integer(QStringLiteral("NumberRecords")), 12);
    ASSERT_EQ(window->record().text(QStringLiteral("OutputFormat")), QStringLiteral("JSON"));

    // Stays -1 if the preview callback does not run, which tells that apart from a preview with no
    // rows.
    int rows = -1;
    QJsonArray records;
    QString resultFile;
    {
        // Everything needed from the preview is copied out in the callback, because the dialog and
        // its model are not relied on once Generate has returned.
        ModalDriver<RunClassDialog> preview([&](RunClassDialog *dialog) {
            const auto *table = requireChild<QTableView>(dialog, QStringLiteral("ResultTable"));
            const QAbstractItemModel *model = table->model();
            rows = model->rowCount();
            for (int r = 0; r < rows; ++r) {
                // One object per row, keyed by the column titles. Values go in as strings,
                // whatever their type in the model.
                QJsonObject record;
                // The preview shows the stored values; the JSON writer turns
                // every apostrophe (O'Connor) into an acute accent (O´Connor).
                for (int c = 0; c < model->columnCount(); ++c)
                    record.insert(model->headerData(c, Qt::Horizontal).toString(),
                                  model->index(r, c).data().toString().replace(QLatin1Char('\''), QChar(0x00B4)));
                records.append(record);
            }
            resultFile = dialog->run().resultFile();
        });
        QTest::mouseClick(requireChild<QPushButton>(window.get(), QStringLiteral("GenerateButton")), Qt::LeftButton);
        ASSERT_TRUE(preview.handled());
    }
    EXPECT_EQ(rows, 12);
    // The run time is matched by its form alone, as it differs from run to run: "12 in 0,123456"
    // fits, a fraction with fewer or more than six digits does not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^12 in \\d+,\\d{6}$")).match(status(*window)).hasMatch())
        << status(*window).toStdString();
    EXPECT_EQ(window->lastStatusTimeout(), 4000);
    EXPECT_EQ(resultFile, home.home() + QStringLiteral("/ResultData/Pelgano.json"));
    EXPECT_TRUE(QFile::exists(window->runLogFile()));

    // The expected records come from the preview, so the file is compared with what the user was
    // shown and not with fixed data.
    QJsonObject expected;
    expected.insert(QStringLiteral("array"), true);
    expected.insert(QStringLiteral("records"), records);
    const QString expectedPath = home.root() + QStringLiteral("/expected.json");
    TempConfigDir::writeBytes(expectedPath, QJsonDocument(expected).toJson());
    QString output;
    EXPECT_TRUE(runPython({QStringLiteral(PELGANO_SOURCE_DIR "/tests/oracles/check_json.py"), resultFile, expectedPath},
                          &output))
        << output.toStdString();

    ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionSave")));
    EXPECT_EQ(status(*window), QStringLiteral("Configuration saved"));
    // Python reads the saved file, so a fault shared by the program's own writer and reader would
    // not go unnoticed. The assert carries the whole record as its message, which then appears in
    // the output on failure.
    EXPECT_TRUE(runPython({QStringLiteral("-c"),
                           QStringLiteral("import json,sys; d=json.load(open(sys.argv[1], encoding='utf-8'));"
                                          "assert d['NumberRecords'] == 12 and d['OutputFormat'] == 'JSON', d"),
                           configFile()},
                          &output))
        << output.toStdString();

    ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionCzech")));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pelgano 1.6.0 (Česky)"));
    EXPECT_EQ(text(*window, "LoadButton"), QStringLiteral("Načíst"));
    EXPECT_EQ(TempConfigDir::readBytes(languageFile()), QByteArray(":/languages/cz"));
    // The first window is destroyed before the next one opens, as it would be between two starts
    // of the program.
    window.reset();

    auto next = openWindow();
    EXPECT_EQ(next->windowTitle(), QStringLiteral("Pelgano 1.6.0 (Česky)"));
    EXPECT_EQ(text(*next, "GenerateButton"), QStringLiteral("Generovat"));
    // The language setting is not tied to one window (setMyLanguage is static), so it is put back
    // to English for the tests that follow in the same process.
    triggerAction(*next, QStringLiteral("actionEnglish"));
}

// Each action's status message and its display time.
TEST_F(MainWindowTest, StatusMessages)
{
    const QString incomplete = home.configFile(QStringLiteral("Incomplete.json"));
    TempConfigDir::writeBytes(incomplete, QByteArrayLiteral("{\"InputPath\": \"TestData\"}"));
    // The two files fail in different ways: the first is valid JSON that lacks most keys and leads
    // to the completeness question, this one breaks off after the colon, cannot be parsed and
    // gives a read error without a question.
    const QString broken = home.configFile(QStringLiteral("Broken.json"));
    TempConfigDir::writeBytes(broken, QByteArrayLiteral("{\"InputPath\": "));

    struct Case
    {
        const char *name;
        QString file; // loaded first when not empty
        // The answer to the question the load or the action asks, if one is asked.
        std::optional<QMessageBox::StandardButton> answer;
        // Empty when loading the file is itself what the case tests.
        std::function<void(MainWindow &)> action;
        QString text;
        // In milliseconds, compared with the time the window last gave to its status message.
        int timeout;
    };
    // Builds the step for a case. The inner lambda keeps only the pointer to the name, which is
    // enough because the names are string literals and live as long as the program.
    const auto button = [](const char *name) {
        return [name](MainWindow &w) {
            QTest::mouseClick(requireChild<QPushButton>(&w, QLatin1String(name)), Qt::LeftButton);
        };
    };
    const auto action = [](const char *name) {
        return [name](MainWindow &w) { ASSERT_TRUE(triggerAction(w, QLatin1String(name))); };
    };
    // The first eleven rows share this text: with no record loaded, each of these actions and
    // buttons has to refuse with the message and not open its dialog.
    const QString noConfig = QStringLiteral("No configuration loaded");
    const Case cases[] = {
        {"save without record", {}, {}, action("actionSave"), noConfig, 1000},
        {"generate without record", {}, {}, action("actionGenerate"), noConfig, 1000},
        {"templates without record", {}, {}, button("TempButton"), noConfig, 1000},
        {"input without record", {}, {}, button("InputSettingsButton"), noConfig, 1000},
        {"output without record", {}, {}, button("OutputSettingsButton"), noConfig, 1000},
        {"format without record", {}, {}, button("FormatButton"), noConfig, 1000},
        {"columns without record", {}, {}, button("ColumnsButton"), noConfig, 1000},
        {"password without record", {}, {}, button("PasswordButton"), noConfig, 1000},
        {"extra without record", {}, {}, button("ExtraButton"), noConfig, 1000},
        {"names without record", {}, {}, button("CNamesButton"), noConfig, 1000},
        {"negative without record", {}, {}, button("NegativeButton"), noConfig, 1000},
        {"load complete", configFile(), {}, {}, QStringLiteral("Configuration loaded"), 1000},
        {"load incomplete, No",
         incomplete,
         QMessageBox::No,
         {},
         QStringLiteral("This is not a complete or correct configuration file"),
         5000},
        {"load incomplete, Yes", incomplete, QMessageBox::Yes, {}, QStringLiteral("Configuration loaded"), 1000},
        {"load unreadable", broken, {}, {}, QStringLiteral("Error in Reading Configuration"), 1000},
        {"load missing",
         home.configFile(QStringLiteral("None.json")),
         {},
         {},
         QStringLiteral("Error in Reading Configuration"),
         1000},
        {"save", configFile(), {}, action("actionSave"), QStringLiteral("Configuration saved"), 1000},
        {"init", {}, QMessageBox::No, action("actionInit"), QStringLiteral("Initializing"), 1000},
        {"about",
         {},
         {},
         [](MainWindow &w) {
             // The driver lives only inside this step, so it waits for the About box in this case
             // alone.
             ModalDriver<AboutDialog> about;
             ASSERT_TRUE(triggerAction(w, QStringLiteral("actionAbout")));
             EXPECT_TRUE(about.handled());
         },
         QStringLiteral("Loading About"),
         1000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new window, so neither a record nor a status message from the case
        // before can make it pass.
        auto window = openWindow();
        // The answer goes to one of two questions. With a file it is meant for the completeness
        // question and load queues it; without a file it can only be meant for Init. No answer
        // means that no question is expected, and nothing is queued.
        if (!c.file.isEmpty()) {
            requireChild<QLineEdit>(window.get(), QStringLiteral("ConfFile"))->setText(c.file);
            load(*window, c.answer);
        } else if (c.answer) {
            ModalSeam::setNextAnswer(*c.answer, QStringLiteral("Initializing"));
        }
        if (c.action)
            c.action(*window);
        EXPECT_EQ(status(*window), c.text);
        EXPECT_EQ(window->lastStatusTimeout(), c.timeout);
    }
}

TEST_F(MainWindowTest, IncompleteFileAnsweredNoStaysInMemoryAndListsTheMissingKeys)
{
    const QString incomplete = home.configFile(QStringLiteral("Incomplete.json"));
    TempConfigDir::writeBytes(incomplete, QByteArrayLiteral("{\"InputPath\": \"TestData\"}"));
    auto window = openWindow();
    requireChild<QLineEdit>(window.get(), QStringLiteral("ConfFile"))->setText(incomplete);
    ModalSeam::clearRecorded();
    // No is the answer of interest: the window reports the file as incomplete, yet the last line
    // shows that the value read from it is in the record.
    load(*window, QMessageBox::No);
    ASSERT_EQ(boxes().size(), 1);
    const ModalSeam::Shown &box = boxes().at(0);
    EXPECT_EQ(box.title, QStringLiteral("Configuration check"));
    EXPECT_EQ(box.text, QStringLiteral("Configuration is not complete : Keys missing are"));
    EXPECT_EQ(box.detail, QStringLiteral("Continue?"));
    EXPECT_EQ(box.icon, QString());
    EXPECT_EQ(box.buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    // An empty name means that no button is marked as the default, unlike the Init question, where
    // No is.
    EXPECT_EQ(box.defaultButton, QString());
    // The list holds one key to a line. Only its beginning is compared, so keys added further down
    // do not break the test.
    EXPECT_TRUE(box.list.startsWith(QStringLiteral("Language\nOutputPath\n"))) << box.list.left(120).toStdString();
    EXPECT_EQ(window->record().text(QStringLiteral("InputPath")), QStringLiteral("TestData"));
}

// Both questions answer in the interface language, and the completeness
// question of a file that lacks almost every key still fits the screen with
// its question and buttons, the keys in a scrolling list, and takes a click.
TEST_F(MainWindowTest, QuestionBoxesSpeakTheInterfaceLanguageAndFitTheScreen)
{
    const QString incomplete = home.configFile(QStringLiteral("Incomplete.json"));
    TempConfigDir::writeBytes(incomplete, QByteArrayLiteral("{\"InputPath\": \"TestData\", \"NumberRecords\": 5}"));
    // The reference list is taken straight from CheckConfig, so the box is compared with the check
    // itself and not with a list kept here.
    const QStringList missing = CheckConfig().Check(incomplete).second;
    // The fit on the screen says something only if the list is far too long for a plain message
    // text. Should the number of keys checked ever drop, this fails instead of letting the test
    // pass on a short box.
    ASSERT_GT(missing.size(), 250);
    struct Case
    {
        const char *action, *code, *yes, *no;
    };
    const Case cases[] = {
        {"actionGerman", "de", "Ja", "Nein"},
        {"actionFrench", "fr", "Oui", "Non"},
        {"actionCzech", "cz", "Ano", "Ne"},
        {"actionEnglish", "en", "Yes", "No"},
    };
    auto window = openWindow();
    auto *confFile = requireChild<QLineEdit>(window.get(), "ConfFile");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(triggerAction(*window, QLatin1String(c.action)));
        // Each box is shown (without modality) to measure it; the completeness question is
        // answered by mouse, Init is left with No.
        QStringList clicked;
        // Gets one entry for each box looked at. If the callback gives up early, the entry is
        // missing and the comparison with two true values fails.
        QList<bool> fits;
        const auto look = [&](QObject *object) {
            QMessageBox *box = BoxLook::show(object);
            ASSERT_NE(box, nullptr);
            const QRect screen = box->screen()->availableGeometry();
            // True if the button exists, is visible and lies wholly within the box. Its corner is
            // first turned into box coordinates: a button 80 wide and 30 high at (300, 190) in a
            // box of 400 by 200 ends at row 219, beyond the last row 199, and so fails.
            const auto inside = [box](QAbstractButton *button) {
                return button && button->isVisible()
                    && box->rect().contains(QRect(button->mapTo(box, QPoint()), button->size()));
            };
            // The frame geometry counts the title bar and borders too, so the whole window has to
            // fit the height that is left beside panels.
            fits.append(box->frameGeometry().height() <= screen.height() && inside(box->button(QMessageBox::Yes))
                        && inside(box->button(QMessageBox::No)));
            // Only the completeness question has a text list, so its presence tells the two boxes
            // apart and decides which button to click.
            const bool list = box->findChild<QPlainTextEdit *>() != nullptr;
            // The entry was added just above, so the number is 1 for Init's box and 2 for the
            // completeness question, as in "question-1-de" and "question-2-de".
            LayoutCheck::saveScreenshot(*box, QStringLiteral("question-%1-%2").arg(fits.size()).arg(c.code));
            QTest::mouseClick(box->button(list ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
            // Records the button the box itself took as clicked. Had the click missed, the empty
            // text would fail the comparison below.
            clicked << (box->clickedButton() ? box->clickedButton()->text() : QString());
        };
        ModalSeam::clearRecorded();
        ModalSeam::setNextAnswer(QMessageBox::No, QString(), look);
        confFile->setText(configFile());
        ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionInit")));
        ModalSeam::setNextAnswer(QMessageBox::Yes, QString(), look);
        confFile->setText(incomplete);
        ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionLoad")));
        ASSERT_EQ(boxes().size(), 2);
        EXPECT_EQ(boxes().at(0).icon, QStringLiteral("Information")); // Init's question comes first
        for (const ModalSeam::Shown &box : boxes())
            EXPECT_EQ(box.buttons, (QStringList{QString::fromUtf8(c.yes), QString::fromUtf8(c.no)}));
        EXPECT_EQ(boxes().at(0).defaultButton, QString::fromUtf8(c.no));
        EXPECT_EQ(fits, (QList<bool>{true, true}));
        EXPECT_EQ(clicked, (QStringList{QString::fromUtf8(c.no), QString::fromUtf8(c.yes)}));
        // The box must list every missing key in the order of the check, one to a line, however
        // few of them are in view.
        EXPECT_EQ(boxes().at(1).list, missing.join(QLatin1Char('\n')));
        EXPECT_EQ(window->lastStatusTimeout(), 1000); // "Configuration loaded": Yes was clicked
    }
}

TEST_F(MainWindowTest, ElapsedTimeShowsSecondsAndSixDigitMicroseconds)
{
    // The time is given in microseconds: 2005000 is 2 whole seconds and 5000 left over, padded to
    // six digits as 005000. Without the zeros it would read 2,5000. Seconds are not turned into
    // minutes, as 61,123456 below shows.
    EXPECT_EQ(MainWindow::ElapsedText(QStringLiteral("20"), 2005000), QStringLiteral("20 in 2,005000"));
    EXPECT_EQ(MainWindow::ElapsedText(QStringLiteral("0"), 0), QStringLiteral("0 in 0,000000"));
    EXPECT_EQ(MainWindow::ElapsedText(QStringLiteral("5"), 61123456), QStringLiteral("5 in 61,123456"));
}

TEST_F(MainWindowTest, DocumentNamesFollowTheInterfaceLanguage)
{
    auto window = openWindow();
    struct Case
    {
        const char *language, *stem, *file;
    };
    // The last two characters of the language decide the name: "de" adds "-de" before the
    // extension, while "en" and an empty language add nothing. A language shorter than two
    // characters is used whole, so "x" gives "-x".
    const Case cases[] = {
        {":/languages/en", "documentation", "documentation.pdf"},
        {":/languages/de", "documentation", "documentation-de.pdf"},
        {":/languages/fr", "privacypolicy", "privacypolicy-fr.pdf"},
        {":/languages/cz", "installpelgano", "installpelgano-cz.pdf"},
        {"", "eula", "eula.pdf"},
        {"x", "imprint", "imprint-x.pdf"},
    };
    for (const Case &c : cases) {
        // Sets only the stored language, without going through set_language, as the file name
        // depends on nothing else here. It is put back to English after the loop.
        MainWindow::setMyLanguage(QLatin1String(c.language));
        EXPECT_EQ(window->PDF_Lang(QLatin1String(c.stem)), QLatin1String(c.file)) << c.language;
        // QString::right gives the whole string when it has fewer than two characters, which
        // covers the empty language and "x".
        EXPECT_EQ(MainWindow::last2(QLatin1String(c.language)), QString::fromLatin1(c.language).right(2));
    }
    MainWindow::setMyLanguage(QStringLiteral(":/languages/en"));
}

TEST_F(MainWindowTest, HelpOpensTheDocumentOfTheInterfaceLanguage)
{
    auto window = openWindow();
    ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionGerman")));
    QString shown;
    int pages = 0;
    // Path and page count are read while the viewer is open. The path shows which document was
    // chosen, the page count that it was really opened.
    ModalDriver<PDFView> viewer([&](PDFView *v) {
        shown = v->path();
        pages = v->document()->pageCount();
    });
    ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionDocumentation")));
    EXPECT_TRUE(viewer.handled());
    EXPECT_EQ(shown, home.cwd() + QStringLiteral("/Documentation/documentation-de.pdf"));
    EXPECT_GT(pages, 0);
    ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionEnglish")));
}

TEST_F(MainWindowTest, LanguageSwitchRetitlesWindowAndMenus)
{
    auto window = openWindow();
    struct Case
    {
        const char *action, *title, *load, *file, *help;
    };
    const Case cases[] = {
        {"actionGerman", "Pelgano 1.6.0 (Deutsch)", "Laden", "Datei", "Hilfe"},
        {"actionFrench", "Pelgano 1.6.0 (Francais)", nullptr, nullptr, nullptr},
        {"actionCzech", "Pelgano 1.6.0 (Česky)", "Načíst", nullptr, nullptr},
        {"actionEnglish", "Pelgano 1.6.0 (English)", "Load", "File", "Help"},
    };
    // A null text in a row is not checked. The windows stays the same throughout, so each row also
    // shows that texts already on display are replaced.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.action);
        ASSERT_TRUE(triggerAction(*window, QLatin1String(c.action)));
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
        if (c.load) {
            EXPECT_EQ(text(*window, "LoadButton"), QString::fromUtf8(c.load));
        }
        if (c.file) {
            EXPECT_EQ(requireChild<QMenu>(window.get(), QStringLiteral("menuFile"))->title(),
                      QString::fromUtf8(c.file));
        }
        if (c.help) {
            EXPECT_EQ(requireChild<QMenu>(window.get(), QStringLiteral("menuHelp"))->title(),
                      QString::fromUtf8(c.help));
        }
    }
    // A catalogue that does not load keeps the texts of the one in use.
    ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionGerman")));
    window->set_language(QStringLiteral(":/languages/xx"));
    // German is used for this because the source texts are English: had the failed catalogue
    // thrown the texts away, the button would read "Load".
    EXPECT_EQ(text(*window, "LoadButton"), QStringLiteral("Laden"));
    window->set_language(QStringLiteral(":/languages/en"));
}

// The toolkit's own file chooser speaks the interface language where the system has the
// toolkit's catalogue (Debian's qt6-translations-l10n), and English again after English.
TEST_F(MainWindowTest, TheToolkitsFileChooserSpeaksTheInterfaceLanguage)
{
    const QString catalogues = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt names its Czech catalogue "cs", where this program's own is "cz". All three files have to
    // be there, or the whole test is skipped.
    for (const char *code : {"de", "fr", "cs"}) {
        if (!QFile::exists(catalogues + QStringLiteral("/qtbase_") + QLatin1String(code) + QStringLiteral(".qm")))
            GTEST_SKIP() << "the toolkit's catalogue qtbase_" << code << ".qm is not in " << catalogues.toStdString()
                         << " (Debian package qt6-translations-l10n)";
    }
    struct Case
    {
        const char *action, *lookIn, *fileName, *fileType, *open, *cancel;
    };
    const Case cases[] = {
        {"actionGerman", "Suchen in:", "Datei&name:", "Dateien des Typs:", "&Öffnen", "Abbrechen"},
        {"actionFrench", "Voir dans :", "&Nom de fichier :", "Fichiers de type :", "&Ouvrir", "Annuler"},
        {"actionCzech", "Hledat v:", "Název &souboru:", "Soubory typu:", "&Otevřít", "Zrušit"},
        {"actionEnglish", "Look in:", "File &name:", "Files of type:", "&Open", "Cancel"},
    };
    auto window = openWindow();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.action);
        ASSERT_TRUE(triggerAction(*window, QLatin1String(c.action)));
        QFileDialog chooser(nullptr, QStringLiteral("Open file"), home.root());
        // A native chooser would be drawn by the desktop, without the labels looked up below and
        // without Qt's catalogue.
        chooser.setOption(QFileDialog::DontUseNativeDialog);
        // The accept mode and the file mode decide part of the wording: this pair gives the Open
        // button and the "File name" label.
        chooser.setAcceptMode(QFileDialog::AcceptOpen);
        chooser.setFileMode(QFileDialog::ExistingFile);
        EXPECT_EQ(requireChild<QLabel>(&chooser, "lookInLabel")->text(), QString::fromUtf8(c.lookIn));
        EXPECT_EQ(requireChild<QLabel>(&chooser, "fileNameLabel")->text(), QString::fromUtf8(c.fileName));
        EXPECT_EQ(requireChild<QLabel>(&chooser, "fileTypeLabel")->text(), QString::fromUtf8(c.fileType));
        auto *buttons = requireChild<QDialogButtonBox>(&chooser, "buttonBox");
        // button() returns null for a button the box does not have, so both are checked before
        // their texts are read.
        ASSERT_TRUE(buttons->button(QDialogButtonBox::Open) && buttons->button(QDialogButtonBox::Cancel));
        EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text(), QString::fromUtf8(c.open));
        EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(c.cancel));
    }
}

TEST_F(MainWindowTest, FileChooserOpensJsonFilesAndCancelKeepsTheName)
{
    auto window = openWindow();
    auto *name = requireChild<QLineEdit>(window.get(), "ConfFile");
    auto *button = requireChild<QToolButton>(window.get(), "FileChooserButton");
    name->setText(configFile());
    // The file is not created. Only its name is handed back through the seam, as if it had been
    // picked.
    const QString other = home.configFile(QStringLiteral("Other.json"));
    ModalSeam::clearRecorded();
    ModalSeam::setNextFileName(QString()); // cancels
    // Queued answers are used in order: the first click gets the empty name and must leave the box
    // alone, the second gets this one.
    ModalSeam::setNextFileName(other);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(name->text(), configFile());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(name->text(), other);
    ASSERT_EQ(ModalSeam::recorded().size(), 2);
    // The chooser has to start at the file named in the box, so the path set above is what the
    // seam must have recorded for the first click.
    EXPECT_EQ(ModalSeam::recorded()[0].start(), configFile());
    EXPECT_TRUE(ModalSeam::recorded()[0].filter().contains(QStringLiteral("(*.json)")))
        << ModalSeam::recorded()[0].filter().toStdString();
}

TEST_F(MainWindowTest, SaveAfterAFailedWriteNamesFileAndReasonAndKeepsTheRecord)
{
    auto window = openWindow();
    load(*window);
    ASSERT_FALSE(window->record().isEmpty());
    // The directory is missing, so the write fails for any user. Taking away write permission
    // would not stop a test run as root.
    const QString unwritable = home.root() + QStringLiteral("/no-such-dir/Pelgano.json");
    requireChild<QLineEdit>(window.get(), QStringLiteral("ConfFile"))->setText(unwritable);
    ModalSeam::clearRecorded();
    ModalSeam::setNextAnswer(QMessageBox::Ok, QStringLiteral("The configuration could not be saved."));
    ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionSave")));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().at(0).icon, QStringLiteral("Critical"));
    EXPECT_EQ(boxes().at(0).title, QStringLiteral("Pelgano"));
    EXPECT_TRUE(boxes().at(0).detail.contains(unwritable)) << boxes().at(0).detail.toStdString();
    EXPECT_NE(status(*window), QStringLiteral("Configuration saved"));
    // The record must outlive the failed save, so that the user can correct the file name and save
    // again without losing the settings.
    EXPECT_FALSE(window->record().isEmpty());
    EXPECT_FALSE(QFile::exists(unwritable));
}

TEST_F(MainWindowTest, InitAnsweredYesWritesDefaultsAndNoWritesNothing)
{
    // Kept to compare bytes: after No the file must equal this, after Yes it must differ.
    const QByteArray before = TempConfigDir::readBytes(configFile());
    auto window = openWindow();
    const QString question = QStringLiteral("Reset Configuration and Templates to default?");
    ModalSeam::clearRecorded();
    ModalSeam::setNextAnswer(QMessageBox::No, question);
    ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionInit")));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().at(0).title, QStringLiteral("Initializing"));
    EXPECT_EQ(boxes().at(0).icon, QStringLiteral("Information"));
    EXPECT_EQ(boxes().at(0).buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    EXPECT_EQ(boxes().at(0).defaultButton, QStringLiteral("No"));
    EXPECT_EQ(TempConfigDir::readBytes(configFile()), before);
    ModalSeam::setNextAnswer(QMessageBox::Yes, question);
    ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionInit")));
    EXPECT_NE(TempConfigDir::readBytes(configFile()), before);
    // Writing the defaults does not load them. The window stays without a record until Load is
    // used.
    EXPECT_TRUE(window->record().isEmpty());
    EXPECT_EQ(status(*window), QStringLiteral("Initializing"));
}

TEST_F(MainWindowTest, InitWithoutConfigurationDirectorySaysSo)
{
    // Removed before the window opens, and with it the configuration file, so the last check shows
    // that Init does not bring either back.
    ASSERT_TRUE(QDir(home.configDir()).removeRecursively());
    auto window = openWindow();
    ModalSeam::clearRecorded();
    ModalSeam::setNextAnswer(QMessageBox::Yes, QStringLiteral("Initializing"));
    // Two answers are queued because two boxes follow each other: Yes to the question, then Ok to
    // the error it leads to.
    ModalSeam::setNextAnswer(QMessageBox::Ok, QStringLiteral("The configuration directory does not exist."));
    ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionInit")));
    ASSERT_EQ(boxes().size(), 2);
    EXPECT_EQ(boxes().at(1).detail, home.configDir());
    EXPECT_EQ(boxes().at(1).icon, QStringLiteral("Critical"));
    EXPECT_FALSE(QFile::exists(configFile()));
}

TEST_F(MainWindowTest, GenerateWithAnUncreatableLogDirectoryShowsAnErrorAndClearsTheStatus)
{
    auto window = openWindow();
    load(*window);
    // A plain file stands where a directory would be needed, so nothing can be created below it,
    // whatever rights the user has.
    const QString blocker = home.root() + QStringLiteral("/a-file");
    TempConfigDir::writeBytes(blocker, "x");
    setKey(*window, QStringLiteral("OutputPath"), blocker + QStringLiteral("/logs"));
    ModalSeam::clearRecorded();
    ModalSeam::setNextAnswer(QMessageBox::Ok, QStringLiteral("The run-log directory cannot be created."));
    ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionGenerate")));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().at(0).detail, blocker + QStringLiteral("/logs"));
    // The run never began, so no message about it may stay in the status bar once the error box is
    // closed.
    EXPECT_TRUE(status(*window).isEmpty()) << status(*window).toStdString();
}

TEST_F(MainWindowTest, ARunThatStopsEarlySaysSo)
{
    auto window = openWindow();
    load(*window);
    // With no data set chosen the run starts and then gives up with the message queued below.
    setKey(*window, QStringLiteral("Dataset"), QString());
    ModalSeam::clearRecorded();
    ModalSeam::setNextAnswer(QMessageBox::Ok, QStringLiteral("No country selected"));
    ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionGenerate")));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().at(0).title, QStringLiteral("Important"));
    EXPECT_EQ(boxes().at(0).icon, QString());
    EXPECT_EQ(boxes().at(0).buttons.size(), 1);
    EXPECT_EQ(status(*window), QStringLiteral("The generation stopped before its end"));
    // The running state has to be undone on this way out too. Otherwise Generate would stay
    // disabled and no other run could be started.
    EXPECT_FALSE(window->isRunning());
    EXPECT_TRUE(requireChild<QAction>(window.get(), QStringLiteral("actionGenerate"))->isEnabled());
}

// While a run is going, what would start another or change the record is
// disabled, and the templates window's hand-back waits for the run's end.
TEST_F(MainWindowTest, ARunDisablesWhatWouldChangeTheRecord)
{
    auto window = openWindow();
    load(*window);
    setKey(*window, QStringLiteral("NumberRecords"), qint64(30));
    // Stands for the record a templates window would return. The 7 differs from the 30 of the run,
    // so the two can be told apart afterwards.
    ConfigRecord handedBack = window->record();
    handedBack.set(QStringLiteral("NumberRecords"), qint64(7));

    QStringList disabled;
    QStringList enabled;
    qint64 recordsDuringRun = -1;
    // triggerAction returns only after the run, so the window is examined from a timer. It fires
    // when the run first handles events, while the run is still going.
    QTimer::singleShot(0, [&] {
        for (const char *name : {"actionGenerate", "actionLoad", "actionInit", "actionTemplates", "actionSave",
                                 "actionAbout", "actionGerman"}) {
            const QAction *action = requireChild<QAction>(window.get(), QLatin1String(name));
            (action->isEnabled() ? enabled : disabled) << QLatin1String(name);
        }
        for (const char *name :
             {"GenerateButton", "LoadButton", "InitButton", "TempButton", "InputSettingsButton", "OutputSettingsButton",
              "FormatButton", "ColumnsButton", "PasswordButton", "ExtraButton", "CNamesButton", "NegativeButton"}) {
            // Only disabled buttons are noted, so one that stayed enabled appears as a missing
            // entry in the comparison below.
            if (!requireChild<QPushButton>(window.get(), QLatin1String(name))->isEnabled())
                disabled << QLatin1String(name);
        }
        // The hand-back arrives in the middle of the run. The record read right after it must
        // still say 30, and only after the run may it say 7.
        window->on_templates_widget_closed(handedBack);
        recordsDuringRun = window->record().integer(QStringLiteral("NumberRecords"));
    });
    ModalDriver<RunClassDialog> preview;
    ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionGenerate")));
    EXPECT_TRUE(preview.handled());
    EXPECT_EQ(
        disabled,
        (QStringList{"actionGenerate", "actionLoad", "actionInit", "actionTemplates", "GenerateButton", "LoadButton",
                     "InitButton", "TempButton", "InputSettingsButton", "OutputSettingsButton", "FormatButton",
                     "ColumnsButton", "PasswordButton", "ExtraButton", "CNamesButton", "NegativeButton"}));
    EXPECT_EQ(enabled, (QStringList{"actionSave", "actionAbout", "actionGerman"}));
    EXPECT_EQ(recordsDuringRun, 30);
    EXPECT_EQ(window->record().integer(QStringLiteral("NumberRecords")), 7);
    // The status names the number of records made: the run kept to the 30 it was started with.
    EXPECT_TRUE(status(*window).startsWith(QStringLiteral("30 in "))) << status(*window).toStdString();
}

// In every interface language a run the user stopped (Escape on the progress window) says so
// in that language, and so does the detail line of a save that failed.
TEST_F(MainWindowTest, StoppedRunAndFailedSaveSpeakTheInterfaceLanguage)
{
    auto window = openWindow();
    load(*window);
    // Large enough that the run is still going when the timer sends Escape. With a few records it
    // could be over first, and no stop would be reported.
    setKey(*window, QStringLiteral("NumberRecords"), qint64(200000));
    auto *confFile = requireChild<QLineEdit>(window.get(), QStringLiteral("ConfFile"));
    const QString unwritable = home.root() + QStringLiteral("/no-such-dir/Pelgano.json");
    struct Case
    {
        // The stopped text is a pattern, since the number of records made before the stop varies.
        // In the last text %1 takes the path of the file.
        const char *code, *title, *stopped, *notWritten;
    };
    const Case cases[] = {
        {"en", "Important", "^The run was stopped after \\d+ of 200000 records$", "The file %1 could not be written: "},
        {"de", "Wichtig", "^Der Lauf wurde nach \\d+ von 200000 Datensätzen angehalten$",
         "Die Datei %1 konnte nicht geschrieben werden: "},
        {"fr", "Important", "^La génération a été arrêtée après \\d+ enregistrements sur 200000$",
         "Le fichier %1 n’a pas pu être écrit : "},
        {"cz", "Důležitý", "^Generování bylo zastaveno po \\d+ z 200000 záznamů$", "Soubor %1 nelze zapsat: "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        window->set_language(QStringLiteral(":/languages/") + QLatin1String(c.code));
        // Cleared for each language, so that box 0 is the stopped run and box 1 the failed save.
        ModalSeam::clearRecorded();
        // Fires once the run handles events and sends Escape to the progress window. Only a
        // visible RunClassDialog is taken, as another one may still exist hidden.
        QTimer::singleShot(0, [] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *progress = qobject_cast<RunClassDialog *>(widget); progress && progress->isVisible())
                    QTest::keyClick(progress, Qt::Key_Escape);
            }
        });
        // No text is given to match, because it depends on the language; the texts are compared
        // below.
        ModalSeam::setNextAnswer(QMessageBox::Ok);
        ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionGenerate")));
        ASSERT_EQ(boxes().size(), 1);
        EXPECT_EQ(boxes().at(0).title, QString::fromUtf8(c.title));
        EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.stopped)).match(boxes().at(0).text).hasMatch())
            << boxes().at(0).text.toStdString();

        confFile->setText(unwritable);
        ModalSeam::setNextAnswer(QMessageBox::Ok);
        ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionSave")));
        confFile->setText(configFile());
        ASSERT_EQ(boxes().size(), 2);
        // Only the beginning is compared, as the reason that follows comes from the system and may
        // differ.
        EXPECT_TRUE(boxes().at(1).detail.startsWith(QString::fromUtf8(c.notWritten).arg(unwritable)))
            << boxes().at(1).detail.toStdString();
    }
    window->set_language(QStringLiteral(":/languages/en"));
}

// A run in another output language makes its column titles in that language, while the
// menus, and every text the program looks up meanwhile, stay in the interface language.
TEST_F(MainWindowTest, ARunInAnotherOutputLanguageKeepsTheInterfaceLanguage)
{
    auto window = openWindow();
    load(*window);
    setKey(*window, QStringLiteral("Language"), qint64(0));
    setKey(*window, QStringLiteral("NumberRecords"), qint64(30));
    // C is put first so that the company title is entry 0 of the headline read in the preview.
    setKey(*window, QStringLiteral("ColumnOrder"), QStringLiteral("CFL"));
    const auto menuTitles = [&] {
        QStringList titles;
        for (const QAction *menu : window->menuBar()->actions())
            titles << menu->text();
        return titles;
    };
    const QStringList english{"File", "Generate", "Language", "Help", "About"};
    QStringList duringRun;
    QString lookedUp;
    // Runs during the generation. The menu titles show what is on display, while the lookup shows
    // what any text translated at that moment would become; the two could differ if the run
    // changed the catalogue without redrawing the menus.
    QTimer::singleShot(0, [&] {
        duringRun = menuTitles();
        lookedUp = QCoreApplication::translate("MainWindow", "Language");
    });
    QStringList inPreview;
    QString companyTitle;
    ModalDriver<RunClassDialog> preview([&](RunClassDialog *dialog) {
        inPreview = menuTitles();
        // value(0) gives an empty string for an empty headline, so the comparison below fails
        // cleanly instead of reading past the end.
        companyTitle = dialog->run().thisHeadline().value(0);
    });
    ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionGenerate")));
    ASSERT_TRUE(preview.handled());
    EXPECT_EQ(duringRun, english);
    EXPECT_EQ(lookedUp, QStringLiteral("Language"));
    EXPECT_EQ(inPreview, english);
    EXPECT_EQ(menuTitles(), english);
    EXPECT_EQ(companyTitle, QStringLiteral("Firma"));
}

// The settings buttons open their dialog on the loaded record; leaving it
// without OK changes nothing.
TEST_F(MainWindowTest, SettingsDialogsOpenOnTheRecordAndCancelKeepsIt)
{
    auto window = openWindow();
    load(*window);
    opensAndCancels<InputWidgetDialog>(*window, "InputSettingsButton");
    opensAndCancels<OutputWidgetDialog>(*window, "OutputSettingsButton");
    opensAndCancels<FormatWidgetDialog>(*window, "FormatButton");
    opensAndCancels<PasswordWidgetDialog>(*window, "PasswordButton");
    opensAndCancels<ExtraWidgetDialog>(*window, "ExtraButton");
}

// The Templates action opens the templates window without modality, in the interface language
// and on the default configuration; a second use keeps only the newest window, and that one's
// Close hands its record back.
TEST_F(MainWindowTest, TemplatesOpensTheTemplatesWindowAndKeepsTheNewest)
{
    // Counts visible windows only, since a closed one can stay in the application's list until it
    // is deleted.
    const auto openTemplates = [] {
        QList<TemplatesWidget *> open;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *templates = qobject_cast<TemplatesWidget *>(widget); templates && templates->isVisible())
                open.append(templates);
        }
        return open;
    };
    auto window = openWindow();
    load(*window);
    ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionGerman")));
    ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionTemplates")));
    const QList<TemplatesWidget *> first = openTemplates();
    ASSERT_EQ(first.size(), 1);
    // QPointer turns null when its object is deleted, so the test can ask later whether the older
    // window is really gone.
    const QPointer<TemplatesWidget> older = first.at(0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(older->windowTitle(), QStringLiteral("Pelgano Vorlagen"));
    EXPECT_EQ(requireChild<QLabel>(older.data(), QStringLiteral("TemplatesName"))->text(),
              QStringLiteral("Kein Template geladen"));
    EXPECT_GT(requireChild<QListWidget>(older.data(), QStringLiteral("listWidget"))->count(), 0);

    QTest::mouseClick(requireChild<QPushButton>(window.get(), QStringLiteral("TempButton")), Qt::LeftButton);
    // A window given to deleteLater goes only when its delete event is handled. No event loop runs
    // here between the steps, so these events are sent by hand before the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<TemplatesWidget *> second = openTemplates();
    ASSERT_EQ(second.size(), 1);
    EXPECT_TRUE(older.isNull()) << "the older window is still alive";
    TemplatesWidget *newest = second.at(0);

    // The templates window was opened before the change to 7 below and still has the record as it
    // was. Getting this value back after Close proves that the record was handed over; without the
    // change, equal records would prove nothing.
    const ConfigRecord asRead = window->record();
    setKey(*window, QStringLiteral("NumberRecords"), 7);
    QTest::mouseClick(requireChild<QPushButton>(newest, QStringLiteral("Close")), Qt::LeftButton);
    EXPECT_EQ(window->record(), asRead);
    EXPECT_TRUE(openTemplates().isEmpty());
    window->set_language(QStringLiteral(":/languages/en"));
}

TEST_F(MainWindowTest, CloseButtonClosesTheWindow)
{
    auto window = openWindow();
    QTest::mouseClick(requireChild<QPushButton>(window.get(), QStringLiteral("CloseButton")), Qt::LeftButton);
    // Closing only hides the window here. The object still belongs to the test, so it can be
    // asked.
    EXPECT_FALSE(window->isVisible());
}

// Not a check: with PELGANO_SCREENSHOT_DIR=DIR (and a real display, e.g. under
// xvfb-run with QT_QPA_PLATFORM=xcb) it saves pictures of the main window in
// the four languages, the About box and a help document, to look at by eye.
TEST_F(MainWindowTest, NoTextClippedOrRunningIntoANeighbourInAnyLanguage)
{
    auto window = openWindow();
    QString family;
    // Text widths depend on the font, so clipping is judged only with the fonts the form is laid
    // out for. The family found is named in the skip message.
    if (!LayoutCheck::hasFormFont(*window, &family))
        GTEST_SKIP() << "Arial or Liberation Sans is not installed (got " << family.toStdString() << ")";
    for (const char *code : {"en", "de", "fr", "cz"}) {
        window->set_language(QStringLiteral(":/languages/") + QLatin1String(code));
        // Lets the window handle the events caused by the new texts, so that positions and sizes
        // are measured after the layout has settled.
        QCoreApplication::processEvents();
        // Joins two kinds of fault, texts cut off by their own widget and texts that run into
        // another one, so that a failure lists them all at once.
        const QStringList faults = LayoutCheck::clippedTexts(*window) + LayoutCheck::overlappingTexts(*window);
        EXPECT_TRUE(faults.isEmpty()) << code << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
    }
    window->set_language(QStringLiteral(":/languages/en"));
}

// The main window's boxes in the interface language, as pictures named after CODE: the Init
// question, a failed save, a run without a country and the completeness question.
void MainWindowTest::screenshotBoxes(MainWindow &window, const QString &code)
{
    // Makes a callback that saves the box as a picture, for example "box-init-" and "de". It
    // refers to CODE, which is valid because each callback is used by the call that follows it,
    // before this function returns.
    const auto grab = [&code](const char *name) {
        return [name, &code](QObject *box) { BoxLook::screenshot(box, QLatin1String(name) + code); };
    };
    auto *confFile = requireChild<QLineEdit>(&window, QStringLiteral("ConfFile"));
    ModalSeam::setNextAnswer(QMessageBox::No, QString(), grab("box-init-"));
    window.Init();
    confFile->setText(home.root() + QStringLiteral("/no-such-dir/Pelgano.json"));
    ModalSeam::setNextAnswer(QMessageBox::Ok, QString(), grab("box-error-"));
    window.SaveConfiguration();
    // Kept to be put back at the end, since the steps below empty the data set and load an
    // incomplete file.
    const ConfigRecord loaded = window.record();
    // A directory where the result would go: refused before the run.
    const QString result = ConfigClass::GetRunFiles(loaded).resultFile;
    QDir().mkpath(result);
    ModalSeam::setNextAnswer(QMessageBox::Ok, QString(), grab("box-notregular-"));
    window.Generate();
    // The directory has to go again, or the next run would be refused for it and not for the
    // missing country.
    QDir(result).removeRecursively();
    setKey(window, QStringLiteral("Dataset"), QString());
    ModalSeam::setNextAnswer(QMessageBox::Ok, QString(), grab("box-nocountry-"));
    window.Generate();
    const QString incomplete = home.configFile(QStringLiteral("Incomplete.json"));
    TempConfigDir::writeBytes(incomplete, QByteArrayLiteral("{\"InputPath\": \"TestData\"}"));
    confFile->setText(incomplete);
    ModalSeam::setNextAnswer(QMessageBox::Yes, QString(), grab("box-check-"));
    window.LoadConfiguration();
    // File name and record are restored, so the boxes for the next language start from the same
    // state.
    confFile->setText(configFile());
    window.setRecord(loaded);
}

TEST_F(MainWindowTest, Screenshots)
{
    const QString dir = qEnvironmentVariable("PELGANO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set PELGANO_SCREENSHOT_DIR=DIR to write them";
    QDir().mkpath(dir);
    auto window = openWindow();
    load(*window);
    for (const char *code : {"en", "de", "fr", "cz"}) {
        const QString suffix = QLatin1String(code) + QStringLiteral(".png");
        window->set_language(QStringLiteral(":/languages/") + QLatin1String(code));
        // Shown without a display time, so the message is still there when the picture is taken.
        window->statusBar()->showMessage(QCoreApplication::translate("MainWindow", "Configuration loaded"));
        QTest::qWait(100);
        EXPECT_TRUE(window->grab().save(dir + QStringLiteral("/mainwindow-") + suffix));
        // The driver comes before the call to About, because the picture has to be taken while the
        // box is open.
        ModalDriver<AboutDialog> about([&](AboutDialog *box) {
            QTest::qWait(100);
            box->grab().save(dir + QStringLiteral("/about-") + suffix);
        });
        window->About();
        ModalDriver<PDFView> viewer([&](PDFView *view) {
            // Waits longer than for the other windows, to give the page of the document time to
            // appear.
            QTest::qWait(500);
            view->grab().save(dir + QStringLiteral("/documentation-") + suffix);
        });
        window->Documentation();
        screenshotBoxes(*window, QLatin1String(code));
    }
    window->set_language(QStringLiteral(":/languages/en"));
}
