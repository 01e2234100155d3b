#pragma once

#include "config/ConfigClass.h"
#include "config/ConfigRecord.h"
#include "dialogs/OwnedTranslator.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class QAction;
class QMenu;
namespace Ui {
class MainWindow;
}

// The hub of the application: holds the configuration record, loads, saves
// and initialises it, opens the settings dialogs, the templates window, the
// help documents and the About box, and runs a generation.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The established interface: these names are fixed.
    // The interface catalogue (":/languages/en" ...), one for the program.
    static const QString &myLanguage() { return s_myLanguage; }
    bool Check_Configuration();
    QString get_file_dialog(const QString &startPath, const QString &ending);
    QString SetLogfile();
    static bool create_dir(const QString &path);
    static QString DocDir();
    static QString last2(const QString &text);
    QString PDF_Lang(const QString &stem) const;
    void fprint(const QString &text) const;
    // The templates window's hand-back; taken after the run when one is going.
    void on_templates_widget_closed(const ConfigRecord &record);

    // House names.
    // The record the user works on; empty means no configuration is loaded.
    const ConfigRecord &record() const { return config; }
    // Replaces it, as loading a file does.
    void setRecord(const ConfigRecord &record) { config = record; }
    // The run-log path of the last Generate.
    const QString &runLogFile() const { return logfile; }
    // The status text after a run: "20 in 2,005000".
    static QString ElapsedText(const QString &records, qint64 microseconds);
    // Replaces the stored catalogue name alone, without the rest of set_language.
    static void setMyLanguage(const QString &language) { s_myLanguage = language; }
    bool isRunning() const { return m_running; }
    // Display time of the last status message (0: until replaced).
    int lastStatusTimeout() const { return m_lastStatusTimeout; }

public slots:
    // The established interface: these names are fixed.
    void set_language(const QString &language);
    void Init();
    void LoadConfiguration();
    void SaveConfiguration();
    void LoadTemplates();
    void Generate();
    void About();
    void Installation();
    void Configuration();
    void Documentation();
    void FileChooser();
    void InputSettings();
    void OutputSettings();
    void FormatSettings();
    void ColumnsSettings();
    void PasswordSettings();
    void ExtraSettings();
    void CNamesSettings();
    void NegativeSettings();

protected:
    void changeEvent(QEvent *event) override;
    // Lets the menu's keys through the configuration-file box.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ActionSpec;
    void buildMenus();
    void retranslateMenus();
    void showStatus(const QString &text, int milliseconds);
    // True when a record is loaded; otherwise says so in the status bar.
    bool recordLoaded();
    void showError(const QString &text, const QString &detail);
    // Disables what must not start while a run is in progress.
    void setRunning(bool running);
    void openDocument(const char *trace, const QString &stem);

    // The established interface: these names are fixed.
    std::unique_ptr<Ui::MainWindow> ui;
    ConfigRecord config;
    QString logfile;
    ConfigClass cc;

    // House names.
    static QString s_myLanguage;
    QMenuBar *m_menuBar = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_generateMenu = nullptr;
    QMenu *m_languageMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QMenu *m_aboutMenu = nullptr;
    QList<QAction *> m_actions;
    QPointer<QWidget> m_templates;
    // The one interface catalogue, replaced on every change of language.
    OwnedTranslator m_interfaceCatalogue;
    // The toolkit's own catalogue in the same language, switched with it.
    OwnedTranslator m_toolkitCatalogue;
    std::optional<ConfigRecord> m_pendingHandBack;
    bool m_running = false;
    int m_lastStatusTimeout = 0;
    // Cached texts, named as the dialogs' text_ members are.
    QString text_OpenFile;
    QString text_ConfigFiles;
    QString text_ConfigurationCheck;
    QString text_NotComplete;
    QString text_KeysMissing;
    QString text_Continue;
};
