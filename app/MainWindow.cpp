/*
 * Builds the menus and carries out their commands around one in-memory configuration record.
 * Loading fills the record from the file named in the ConfFile box, and the settings dialogs, the
 * templates window, saving and a generation are refused while it is empty. A generation checks its
 * file names, makes the output directory and then runs a dialog with m_running set, which blocks
 * the commands that would start a run or change the record. Language changes go through
 * set_language, which stores the choice, swaps the catalogues and renews the texts, and many
 * commands call it again before they start.
 */
#include "app/MainWindow.h"

#include "config/CheckConfig.h"
#include "config/Variables.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/CNamesWidgetDialog.h"
#include "dialogs/ColumnsWidgetDialog.h"
#include "dialogs/DirectoryChooser.h"
#include "dialogs/ExtraWidgetDialog.h"
#include "dialogs/FormatWidgetDialog.h"
#include "dialogs/HelpDocuments.h"
#include "dialogs/InputWidgetDialog.h"
#include "dialogs/NegativeWidgetDialog.h"
#include "dialogs/OutputWidgetDialog.h"
#include "dialogs/PasswordWidgetDialog.h"
#include "dialogs/QuestionBox.h"
#include "engine/rundialog/RunClassDialog.h"
#include "platform/ModalSeam.h"
#include "templates/TemplatesWidget.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

// Holds only until a window is constructed, as the constructor overwrites it with what
// ReadLanguageFile returns. Being static, it is shared by all instances.
QString MainWindow::s_myLanguage = QStringLiteral(":/languages/en");

namespace {

// The font is built on the first call, not at program start, because QFont needs the application
// object to exist. A namespace-level constant would be constructed before main.
const QFont &arial12()
{
    static const QFont font(QStringLiteral("Arial"), 12);
    return font;
}

// Looks the text up in the "MainWindow" context, the same one the menu table's QT_TRANSLATE_NOOP
// entries use. Without a translation the source text itself comes back.
QString trMain(const char *source) { return QCoreApplication::translate("MainWindow", source); }

// The values index the menus array in buildMenus, so both must keep the same order: FileMenu is 0
// and AboutMenu is 4.
enum MenuId { FileMenu, GenerateMenu, LanguageMenu, HelpMenu, AboutMenu };

} // namespace

// One row of the menu table: where the action sits, what it says and starts.
struct MainWindow::ActionSpec
{
    // setRunning finds actions by this name, so a renamed row must be renamed there too.
    const char *objectName;
    MenuId menu;
    // Untranslated source text, which serves as the lookup key on every language change.
    const char *text;
    // Null gives an action without an icon.
    const char *icon;
    const char *shortcut;
    // Null marks a language row: buildMenus then connects the action to set_language with the next
    // language code.
    void (MainWindow::*slot)();
};

// The order of the steps matters: set_language retranslates both the form and the menus, so
// setupUi and buildMenus must have run before it.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::MainWindow>())
{
    ui->setupUi(this);

    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    m_menuBar->setFont(arial12());
    // Drawn inside the window on every platform, macOS included.
    m_menuBar->setNativeMenuBar(false);
    setMenuBar(m_menuBar);
    buildMenus();
    // The filter lets menu shortcuts win over the box's own editing keys; see eventFilter.
    ui->ConfFile->installEventFilter(this);

    // The stored choice is read first, because set_language writes the value it is given back to
    // the language file.
    s_myLanguage = cc.ReadLanguageFile();
    set_language(s_myLanguage);
    ui->ConfFile->setText(cc.GetConfigFile());
}

// Defined here, where Ui::MainWindow is a complete type. The header only declares it, and
// unique_ptr could not delete it there.
MainWindow::~MainWindow() = default;

// Creates menus with empty titles and actions without text; retranslateMenus fills both in. It
// must run only once, as a second call would append every action to m_actions again.
void MainWindow::buildMenus()
{
    // QT_TRANSLATE_NOOP marks a text for the translation tools but leaves it as it is, so a static
    // table can hold it before any catalogue is loaded.
    static const ActionSpec specs[] = {
        {"actionInit", FileMenu, QT_TRANSLATE_NOOP("MainWindow", "Init"), ":/icons/cross.svg", "Ctrl+I",
         &MainWindow::Init},
        {"actionLoad", FileMenu, QT_TRANSLATE_NOOP("MainWindow", "Load"), ":/icons/upload.svg", "Ctrl+L",
         &MainWindow::LoadConfiguration},
        {"actionSave", FileMenu, QT_TRANSLATE_NOOP("MainWindow", "Save"), ":/icons/download.svg", "Ctrl+S",
         &MainWindow::SaveConfiguration},
        {"actionTemplates", FileMenu, QT_TRANSLATE_NOOP("MainWindow", "Templates"), ":/icons/layout.svg", "Ctrl+T",
         &MainWindow::LoadTemplates},
        {"actionGenerate", GenerateMenu, QT_TRANSLATE_NOOP("MainWindow", "Generate"), nullptr, "Ctrl+G",
         &MainWindow::Generate},
        {"actionEnglish", LanguageMenu, QT_TRANSLATE_NOOP("MainWindow", "English"), ":/icons/en.svg", "Ctrl+E",
         nullptr},
        {"actionGerman", LanguageMenu, QT_TRANSLATE_NOOP("MainWindow", "German"), ":/icons/de.svg", "Ctrl+D", nullptr},
        {"actionFrench", LanguageMenu, QT_TRANSLATE_NOOP("MainWindow", "French"), ":/icons/fr.svg", "Ctrl+F", nullptr},
        {"actionCzech", LanguageMenu, QT_TRANSLATE_NOOP("MainWindow", "Czech"), ":/icons/cz.svg", "Ctrl+C", nullptr},
        {"actionInstallation", HelpMenu, QT_TRANSLATE_NOOP("MainWindow", "Installation"), nullptr, "Ctrl+N",
         &MainWindow::Installation},
        {"actionConfiguration", HelpMenu, QT_TRANSLATE_NOOP("MainWindow", "Configuration"), nullptr, "Ctrl+O",
         &MainWindow::Configuration},
        {"actionDocumentation", HelpMenu, QT_TRANSLATE_NOOP("MainWindow", "Documentation"), nullptr, "Ctrl+U",
         &MainWindow::Documentation},
        {"actionAbout", AboutMenu, QT_TRANSLATE_NOOP("MainWindow", "About"), nullptr, "Ctrl+A", &MainWindow::About},
    };
    // The language actions name their catalogue in the same order as the
    // language rows above.
    static const char *const languageCodes[] = {"en", "de", "fr", "cz"};

    m_fileMenu = m_menuBar->addMenu(QString());
    m_fileMenu->setObjectName(QStringLiteral("menuFile"));
    m_generateMenu = m_menuBar->addMenu(QString());
    m_generateMenu->setObjectName(QStringLiteral("menuGenerate"));
    m_languageMenu = m_menuBar->addMenu(QString());
    m_languageMenu->setObjectName(QStringLiteral("menuLanguage"));
    m_helpMenu = m_menuBar->addMenu(QString());
    m_helpMenu->setObjectName(QStringLiteral("menuHelp"));
    m_aboutMenu = m_menuBar->addMenu(QString());
    m_aboutMenu->setObjectName(QStringLiteral("menuAbout"));
    // Indexed by MenuId, so the order here must be that of the enum and not that of the menu bar.
    QMenu *const menus[] = {m_fileMenu, m_generateMenu, m_languageMenu, m_helpMenu, m_aboutMenu};
    for (QMenu *menu : menus)
        menu->setFont(arial12());

    // Counts only the rows without a slot. The fourth of them, actionCzech, reads languageCodes[3]
    // and gets ":/languages/cz".
    int language = 0;
    for (const ActionSpec &spec : specs) {
        // The window is the parent, which both owns the action and lets findChild in setRunning
        // reach it.
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(spec.objectName));
        // The source text is kept beside the shown one, because after the first language change
        // text() holds a translation that can no longer serve as a key.
        action->setProperty("sourceText", QByteArray(spec.text));
        action->setFont(arial12());
        if (spec.icon)
            action->setIcon(QIcon(QString::fromLatin1(spec.icon)));
        action->setShortcut(QKeySequence(QString::fromLatin1(spec.shortcut)));
        if (spec.slot) {
            connect(action, &QAction::triggered, this, spec.slot);
        } else {
            // Each row without a slot uses up one code, so a new language needs a table row and a
            // languageCodes entry at the same position.
            const QString resource = QStringLiteral(":/languages/") + QLatin1String(languageCodes[language++]);
            // The path is captured by value, as the local variable is gone long before the action
            // is triggered.
            connect(action, &QAction::triggered, this, [this, resource] { set_language(resource); });
        }
        menus[spec.menu]->addAction(action);
        m_actions.append(action);
    }
}

// Must run after the catalogues have been switched, since each text is looked up at the moment of
// the call. Titles missing from here would stay empty, as buildMenus sets none.
void MainWindow::retranslateMenus()
{
    m_languageMenu->setTitle(trMain("Language"));
    m_fileMenu->setTitle(trMain("File"));
    m_generateMenu->setTitle(trMain("Generate"));
    m_aboutMenu->setTitle(trMain("About"));
    m_helpMenu->setTitle(trMain("Help"));
    for (QAction *action : qAsConst(m_actions))
        action->setText(trMain(action->property("sourceText").toByteArray().constData()));
}

// Also called with the current language by many commands, so it must bear repetition: each call
// rewrites the language file, reinstalls the catalogue and renews all texts.
void MainWindow::set_language(const QString &language)
{
    s_myLanguage = language;
    // A failed write is only traced. The language still changes for this session.
    const StorageResult written = cc.WriteLanguageFile(language);
    if (!written)
        fprint(written.message);
    // One interface catalogue, taken out and put in again, so it answers
    // first (a run's output catalogue comes after it) and none piles up.
    // A catalogue that does not load leaves the one in use. The toolkit's own windows (the
    // file chooser, standard buttons) follow where the system has their catalogue, and stay
    // English where it has not.
    if (m_interfaceCatalogue.install(language)) {
        // Without the removal, German standard buttons could remain after a change to a language
        // for which the system has no toolkit catalogue.
        if (!m_toolkitCatalogue.install(OwnedTranslator::toolkitCatalogue(language)))
            m_toolkitCatalogue.remove();
    } else {
        m_interfaceCatalogue.raise();
    }
    // From here on texts are looked up, so the catalogue changes above have to be finished.
    ui->retranslateUi(this);
    retranslateMenus();

    // Check_Configuration and get_file_dialog use these copies, which are empty until the first
    // set_language. A new cached text has to be renewed here, or it keeps the old language.
    text_OpenFile = trMain("Open file");
    text_ConfigFiles = trMain("Config files");
    text_ConfigurationCheck = trMain("Configuration check");
    text_NotComplete = trMain("Configuration is not complete");
    text_KeysMissing = trMain("Keys missing are");
    text_Continue = trMain("Continue");

    setWindowTitle(Variables::progNameVersion + QStringLiteral(" (") + ConfigClass::get_langname(s_myLanguage)
                   + QLatin1Char(')'));
    fprint(QStringLiteral("CWD = ") + QDir::currentPath());
}

// Qt sends LanguageChange to top-level widgets when a translator is installed or removed, so these
// two titles also follow a change that did not come through set_language.
void MainWindow::changeEvent(QEvent *event)
{
    // The menu pointers are null until buildMenus has run. It sets m_helpMenu in the same call, so
    // testing one pointer covers both.
    if (event->type() == QEvent::LanguageChange && m_languageMenu) {
        m_languageMenu->setTitle(trMain("Language"));
        m_helpMenu->setTitle(trMain("Help"));
    }
    QMainWindow::changeEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A line edit claims some of the menu's keys as editing keys (Ctrl+A selects all, Ctrl+C
    // copies, Ctrl+E and Ctrl+U move and erase where the platform binds them so). The menu
    // shows them, so in this box they are the menu's, and never edit it, also while an action
    // is disabled.
    const QEvent::Type type = event->type();
    // Qt first offers a key as ShortcutOverride, and a widget that accepts it keeps the key from
    // the menu. KeyPress is caught as well, because a disabled action's shortcut does not fire and
    // the key would then reach the box.
    if (watched == ui->ConfFile && (type == QEvent::ShortcutOverride || type == QEvent::KeyPress)) {
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        for (const QAction *action : qAsConst(m_actions)) {
            // Ctrl+A matches About exactly and is withheld from the box, whereas Ctrl+V matches no
            // action and goes on to paste.
            if (action->shortcut().matches(pressed) == QKeySequence::ExactMatch) {
                // Both steps are needed: returning true keeps the event from the box, and ignoring
                // it leaves it unclaimed, so the shortcut can still fire.
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The timeout is remembered separately because QStatusBar offers no way to read it back.
void MainWindow::showStatus(const QString &text, int milliseconds)
{
    m_lastStatusTimeout = milliseconds;
    statusBar()->showMessage(text, milliseconds);
}

// Not a plain query: it writes to the status bar when the record is empty. Callers that must stay
// silent during a run therefore test m_running before calling it.
bool MainWindow::recordLoaded()
{
    if (!config.isEmpty())
        return true;
    showStatus(trMain("No configuration loaded"), 1000);
    return false;
}

void MainWindow::showError(const QString &text, const QString &detail)
{
    QMessageBox box(QMessageBox::Critical, Variables::progName, text, QMessageBox::Ok, this);
    box.setInformativeText(detail);
    ModalSeam::exec(box, [&box] { return box.exec(); });
}

void MainWindow::setRunning(bool running)
{
    // The flag is needed besides the disabled widgets, because the slots are public and can be
    // called without a button or menu.
    m_running = running;
    // What would start a run or change the record waits for the run's end.
    QWidget *const widgets[] = {ui->LoadButton,   ui->TempButton,          ui->GenerateButton,
                                ui->InitButton,   ui->InputSettingsButton, ui->OutputSettingsButton,
                                ui->FormatButton, ui->ColumnsButton,       ui->PasswordButton,
                                ui->ExtraButton,  ui->CNamesButton,        ui->NegativeButton};
    for (QWidget *widget : widgets)
        widget->setEnabled(!running);
    // These must equal objectName entries of the menu table; a name that is not found is passed
    // over. Save is not listed, so its action stays available during a run.
    static const char *const actions[] = {"actionInit", "actionLoad", "actionTemplates", "actionGenerate"};
    for (const char *name : actions) {
        if (auto *action = findChild<QAction *>(QLatin1String(name)))
            action->setEnabled(!running);
    }
}

void MainWindow::fprint(const QString &text) const { cc.fprint(text); }

// Resets the stored configuration, not the record in memory: config keeps its content until
// LoadConfiguration is called.
void MainWindow::Init()
{
    fprint(QStringLiteral("INIT"));
    set_language(s_myLanguage);
    if (m_running)
        return;
    // Set before the question, so cc keeps this path even when the answer is No.
    cc.SetConfigFile(ui->ConfFile->text());
    showStatus(trMain("Initializing"), 1000);

    QuestionBox box(QMessageBox::Information, trMain("Initializing"),
                    trMain("Reset Configuration and Templates to default") + QLatin1Char('?'), trMain("Yes"),
                    trMain("No"), this);
    box.setDefaultButton(QMessageBox::No);
    box.setFont(QFont(QStringLiteral("Arial"), 11));
    box.resize(800, 300);
    if (!box.ask())
        return;

    const QString directory = ConfigClass::GetConfigPath();
    // Tested before InitConfig, so a missing directory is reported by its path and not as a failed
    // write.
    if (!QFileInfo(directory).isDir()) {
        showError(trMain("The configuration directory does not exist."), QDir::toNativeSeparators(directory));
        return;
    }
    const StorageResult written = cc.InitConfig();
    if (!written)
        showError(trMain("The configuration could not be initialized."), written.message);
}

void MainWindow::LoadConfiguration()
{
    fprint(QStringLiteral("LOAD"));
    set_language(s_myLanguage);
    if (m_running)
        return;
    cc.SetConfigFile(ui->ConfFile->text());
    const ConfigLoad loaded = cc.LoadConfig();
    // The previous record is gone from here on, whatever the checks below decide.
    // Check_Configuration only selects the status text, so the new record stays in place after
    // either answer.
    config = loaded.record;
    // A file that could not be read lacks every key: asking about all of
    // them would only hide the read error.
    if (!loaded.message.isEmpty() || config.isEmpty()) {
        showStatus(trMain("Error in Reading Configuration"), 1000);
        return;
    }
    if (Check_Configuration())
        showStatus(trMain("Configuration loaded"), 1000);
    else
        showStatus(trMain("This is not a complete or correct configuration file"), 5000);
}

// Returns true for a complete configuration, or for an incomplete one the user chooses to continue
// with. The check is given the path in the box, not the record in memory.
bool MainWindow::Check_Configuration()
{
    const auto [complete, missing] = CheckConfig().Check(ui->ConfFile->text());
    if (complete)
        return true;
    // The keys go into a scrolling list: a configuration may lack hundreds of them, and the
    // box must still fit the screen with its question and buttons.
    QuestionBox box(QMessageBox::NoIcon, text_ConfigurationCheck,
                    text_NotComplete + QStringLiteral(" : ") + text_KeysMissing, trMain("Yes"), trMain("No"), this);
    box.setList(missing, text_Continue + QLatin1Char('?'));
    return box.ask();
}

// Writes to the path now in the box, which may differ from the one loaded, so editing the box
// first saves under another name. There is no m_running test, so saving also works during a run.
void MainWindow::SaveConfiguration()
{
    fprint(QStringLiteral("SAVE"));
    set_language(s_myLanguage);
    if (!recordLoaded())
        return;
    cc.SetConfigFile(ui->ConfFile->text());
    // The template list stays as the templates windows of every instance left it.
    const StorageResult written = cc.SaveConfigKeepingTemplateList(config);
    if (written)
        showStatus(trMain("Configuration saved"), 1000);
    else
        showError(trMain("The configuration could not be saved."), written.message);
}

void MainWindow::on_templates_widget_closed(const ConfigRecord &record)
{
    // The record must not change under a run, so the new one is set aside and Generate takes it at
    // its end. A second hand-back during the same run replaces the first.
    if (m_running) {
        m_pendingHandBack = record;
        return;
    }
    config = record;
}

void MainWindow::LoadTemplates()
{
    fprint(QStringLiteral("TEMPLATES"));
    if (m_running || !recordLoaded())
        return;
    cc.SetConfigFile(ui->ConfFile->text());
    // Only the newest templates window is kept; it has no parent and deletes
    // itself when it closes.
    if (m_templates)
        m_templates->close();
    auto *window = new TemplatesWidget(last2(s_myLanguage));
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &TemplatesWidget::windowClosed, this, &MainWindow::on_templates_widget_closed);
    m_templates = window;
    window->show();
}

// Seconds and the remaining microseconds are joined by a comma, with the remainder filled to six
// digits. For 61000042 this gives "61,000042"; without the zeros it would read "61,42". Minutes
// are not split off.
QString MainWindow::ElapsedText(const QString &records, qint64 microseconds)
{
    return records + QStringLiteral(" in ") + QString::number(microseconds / 1000000) + QLatin1Char(',')
        + QStringLiteral("%1").arg(microseconds % 1000000, 6, 10, QLatin1Char('0'));
}

// Works in three stages: checks that can still refuse, the run inside its dialog, and the report.
// Only the run itself happens with m_running set.
void MainWindow::Generate()
{
    fprint(QStringLiteral("GENERATE"));
    set_language(s_myLanguage);
    if (m_running || !recordLoaded())
        return;
    QElapsedTimer timer;
    timer.start();
    // With timeout 0 the message stays until it is replaced, which is why the early returns below
    // clear it themselves.
    showStatus(trMain("Generate") + QStringLiteral(" ..."), 0);

    // Names that lead elsewhere or onto the configuration stop the run
    // before any file or directory is made.
    if (const RunFiles files = ConfigClass::GetRunFiles(config, cc.GetConfigFile()); !files.ok()) {
        statusBar()->clearMessage();
        showError(trMain("The generation stopped before its end"), files.message);
        return;
    }
    // SetLogfile makes the output directory, so it has to follow the name check above. An empty
    // path means there is no place for the log.
    logfile = SetLogfile();
    if (logfile.isEmpty()) {
        statusBar()->clearMessage();
        showError(trMain("The run-log directory cannot be created."),
                  QDir::toNativeSeparators(ConfigClass::get_OutputPath(config.text(QStringLiteral("OutputPath")))));
        return;
    }

    bool finished = false;
    qint64 microseconds = 0;
    {
        // Set before the dialog is shown, so that no command can change the record or start a
        // second run from then on. The surrounding block destroys the dialog before a held record
        // replaces config below.
        setRunning(true);
        RunClassDialog dialog(s_myLanguage, logfile, config, this);
        dialog.show();
        const QString result = dialog.Run(true);
        dialog.hide();
        // Taken straight after the run, so the time the user spends looking at the result is not
        // counted.
        microseconds = timer.nsecsElapsed() / 1000;
        setRunning(false);
        // An empty result means the run did not reach its end. Only a finished run shows the
        // dialog a second time, now modally and with its new view.
        finished = dialog.closeResult() && !result.isEmpty();
        if (finished) {
            dialog.NewView();
            dialog.exec();
        }
    }
    if (finished)
        showStatus(ElapsedText(config.text(QStringLiteral("NumberRecords")), microseconds), 4000);
    else
        showStatus(trMain("The generation stopped before its end"), 4000);
    // Taken only now, after the status line has read NumberRecords from the record.
    if (m_pendingHandBack) {
        config = *m_pendingHandBack;
        m_pendingHandBack.reset();
    }
}

// Makes the output directory if needed and returns the log path, or an empty string when no record
// is loaded, the file names are refused or the directory is not there. It does not set logfile;
// Generate stores the result.
QString MainWindow::SetLogfile()
{
    if (!recordLoaded())
        return QString();
    const RunFiles files = ConfigClass::GetRunFiles(config, cc.GetConfigFile());
    if (!files.ok())
        return QString();
    // A second attempt, as a directory made by someone else in between
    // makes the first one fail.
    if (!create_dir(files.outputDir))
        create_dir(files.outputDir);
    // This test decides, not the results of create_dir, so a directory that already exists counts
    // as success.
    if (!QFileInfo(files.outputDir).isDir())
        return QString();
    return files.logFile;
}

bool MainWindow::create_dir(const QString &path) { return ConfigClass::create_dir(path); }

QString MainWindow::DocDir() { return ConfigClass::get_DocDir(); }

QString MainWindow::last2(const QString &text) { return HelpDocuments::last2(text); }

QString MainWindow::PDF_Lang(const QString &stem) const { return HelpDocuments::PDF_Lang(s_myLanguage, stem); }

// Common path of the three help slots. It does not test m_running, so help can be opened during a
// run.
void MainWindow::openDocument(const char *trace, const QString &stem)
{
    fprint(QString::fromLatin1(trace));
    set_language(s_myLanguage);
    HelpDocuments::show(s_myLanguage, stem);
}

void MainWindow::Installation() { openDocument("INSTALLATION", Variables::installation); }

void MainWindow::Configuration() { openDocument("CONFIGURATION", Variables::configuration); }

void MainWindow::Documentation() { openDocument("DOCUMENTATION", Variables::documentation); }

void MainWindow::About()
{
    fprint(QStringLiteral("ABOUT"));
    set_language(s_myLanguage);
    showStatus(trMain("Loading About"), 1000);
    AboutDialog box(s_myLanguage);
    box.exec();
}

// A relative start path is placed in the output directory for Variables::ConfigData, while an
// absolute one is used as it is. With the ending ".json" the English filter reads " Config files
// (*.json)".
QString MainWindow::get_file_dialog(const QString &startPath, const QString &ending)
{
    const QString start = QDir::isAbsolutePath(startPath)
        ? startPath
        : QDir(ConfigClass::get_OutputPath(Variables::ConfigData)).filePath(startPath);
    const QString filter = QLatin1Char(' ') + text_ConfigFiles + QStringLiteral(" (*") + ending + QLatin1Char(')');
    return DirectoryChooser::chooseFile(text_OpenFile, start, filter, startPath);
}

// Changes only the text in the box. Nothing is loaded, and cc keeps its file until a later command
// passes the box's path on.
void MainWindow::FileChooser()
{
    ui->ConfFile->setText(get_file_dialog(ui->ConfFile->text(), Variables::fileend_json));
}

void MainWindow::InputSettings()
{
    // Both trace lines are written even when the dialog is refused.
    fprint(QStringLiteral("ENTERING CONFIG INPUT"));
    if (!m_running && recordLoaded())
        InputWidgetDialog::edit(config, s_myLanguage);
    fprint(QStringLiteral("LEAVING CONFIG INPUT"));
}

// As in the other settings methods, m_running is tested first: during a run recordLoaded is then
// not called and cannot replace the run's status message.
void MainWindow::OutputSettings()
{
    if (!m_running && recordLoaded())
        OutputWidgetDialog::edit(config, s_myLanguage);
}

void MainWindow::FormatSettings()
{
    if (!m_running && recordLoaded())
        FormatWidgetDialog::edit(config, s_myLanguage);
}

void MainWindow::ColumnsSettings()
{
    if (!m_running && recordLoaded())
        ColumnsWidgetDialog::edit(config, s_myLanguage);
}

void MainWindow::PasswordSettings()
{
    if (!m_running && recordLoaded())
        PasswordWidgetDialog::edit(config, s_myLanguage);
}

void MainWindow::ExtraSettings()
{
    if (!m_running && recordLoaded())
        ExtraWidgetDialog::edit(config, s_myLanguage);
}

void MainWindow::CNamesSettings()
{
    if (!m_running && recordLoaded())
        CNamesWidgetDialog::edit(config, s_myLanguage);
}

// The button is disabled during a run, but a public slot can be called directly, so a new settings
// method needs this guard as well as an entry in setRunning.
void MainWindow::NegativeSettings()
{
    if (!m_running && recordLoaded())
        NegativeWidgetDialog::edit(config, s_myLanguage);
}
