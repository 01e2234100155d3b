#pragma once

#include "config/ConfigClass.h"
#include "config/ConfigRecord.h"
#include "templates/templatesHelp.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QFileSystemWatcher;
class TemplateDialog;

namespace Ui {
class TemplatesWidget;
}

// The templates window: lists the templates of the default configuration
// file, loads, adds, edits, deletes and saves them, and hands its record back
// to the main window when closed by Close.
class TemplatesWidget : public QWidget
{
    Q_OBJECT

public:
    // LANGUAGE is the two-letter interface language code ("en", "de", ...).
    explicit TemplatesWidget(const QString &language, QWidget *parent = nullptr);
    ~TemplatesWidget() override;

    // The established interface: these names are fixed.
    // Shared by every templates window of the run.
    static ConfigClass &cc();
    static templatesHelp &th();

    // The message table in LANGUAGE; the product name for an unknown key.
    static QString MsgBox_translate(const QString &language, const QString &key);
    // Fills the message texts in LANGUAGE.
    void set_language(const QString &language);
    void MessageOK(const QString &text, const QString &language);
    void MessageERROR(const QString &text, const QString &language);

    void SetNotLoaded();
    void SetLoaded();
    bool isLoaded();
    // Merges a loaded template's settings into the record.
    void Config_AddTemplate(const ConfigRecord &templ);

    bool SaveTemplateManually();
    bool SaveConfigManually();
    bool DeleteTemplate(const QString &fileStem) const;

signals:
    void windowClosed(const ConfigRecord &record);

public slots:
    void LoadButtonClicked();
    void CloseButtonClicked();
    void AddButtonClicked();
    void EditButtonClicked();
    void DeleteButtonClicked();
    void SaveTemplateClicked();
    void SaveButtonClicked();

private:
    // One template of the list: its display name, file stem and included-sections text.
    struct Entry
    {
        QString name;
        QString file;
        QString included;
    };
    // The template the window holds, with its entry and the entry's row in
    // the list (-1: none).
    struct Held
    {
        ConfigRecord templ;
        Entry entry;
        int row = -1;
    };
    struct Collected
    {
        ConfigRecord templ;
        QString included;
        SectionCopy failure;
    };

    // The storage's list as entries, and back.
    static QList<Entry> entriesOf(const TemplateList &list);
    TemplateList shownList() const;
    // Shows LIST as the window's template list; the held template and the
    // selected row keep their entries where LIST still holds them.
    void takeList(const TemplateList &list);
    // Shows the list of the configuration file when another instance or a
    // hand edit changed it.
    void refreshList();
    // The configuration file as it is now with the window's own changes
    // over it becomes the window's record.
    void refreshRecord();
    // Notes the keys of the record that differ from BEFORE as the window's own.
    void noteChanges(const ConfigRecord &before);
    // Shows the list a change found; false after showing why nothing was
    // written, else true.
    bool takeUpdate(const ConfigUpdate &update);
    // Takes CHOICE's entry off LIST; a message when another instance removed
    // or changed the entry.
    static QString withoutEntry(TemplateList &list, const TemplateChoice &choice);
    // Removes the entry of a template whose file is gone, after a question.
    void offerToDropEntry(const TemplateChoice &choice);

    // The list widget's selected rows and the storage's answer for them; an
    // unsafe stem, or one naming the configuration file itself, is refused
    // here. A stem that another entry shares is not: each entry works on its
    // own file.
    TemplateChoice chooseSelected() const;
    void takeChoice(const TemplateChoice &choice);
    void fillList();
    bool needsConfiguration();
    // A message when STEM may not name a template file at all; empty when
    // it may.
    QString stemUnsafe(const QString &stem) const;
    // A message when an entry other than ROW (-1: none) already names STEM;
    // empty when none does.
    QString stemTaken(const QString &stem, int row, const TemplateList &list) const;
    // A message when a file of the configuration directory already has
    // STEM's name; empty when none has.
    QString stemOccupied(const QString &stem) const;
    QString missingKeyText(const SectionCopy &copy) const;
    // The sections ticked in DIALOG, in ORDER, collected from the record,
    // which the dialog edited in place.
    Collected collect(const TemplateDialog &dialog, const QStringList &order);
    // Writes the template and the configuration with the entry at ROW (-1:
    // appended; else the entry that showed OLD there) and takes them as the
    // window's state; on a failed write nothing changes and the old files
    // stay.
    bool storeTemplate(const QString &name, const QString &stem, const Collected &collected, int row, const Entry &old);
    // Reads the configuration file just written back into the record.
    void readBack();
    // Takes the dialog's texts and runs the shared tail of Add and Edit.
    void finishDialog(TemplateDialog &dialog, const QStringList &order, int row, const Entry &old = {});

    // The established interface: these names are fixed.
    std::unique_ptr<Ui::TemplatesWidget> ui;
    // The two-letter interface language of the newest window.
    static QString myLanguage;
    // The record the window works on; the section copier shares it while it
    // copies into or out of it.
    std::shared_ptr<ConfigRecord> config = std::make_shared<ConfigRecord>();
    // loaded: HELD is the template in use. Close waits for saved (set when
    // the window opened on a readable configuration and after each added or
    // deleted template) and configsaved (cleared by a Save Configuration
    // that found no template to save).
    bool loaded = false;
    bool saved = false;
    bool configsaved = false;
    QString text_notemplate;
    QString text_noconfiguration;
    QString text_savefirst;
    QString text_templateloaded;
    QString text_templatesaved;
    QString text_notemplateselected;
    QString text_configurationsaved;
    QString text_noconfigurationsaved;
    QString text_editcancelled;
    QString text_errorintemplate;
    QString text_errorfilenotfound;
    QString text_information;
    QString text_error;

    // House names.
    QList<Entry> entries; // the template list as shown, row for row
    Held held;
    // The keys the window set in its record (a loaded template's, an edited
    // template's, what its settings dialogs confirmed) since the
    // configuration was last saved from it: the only settings it writes or
    // hands back over the file's record as it is then.
    ConfigRecord ownChanges;
    QFileSystemWatcher *watcher = nullptr;
};
