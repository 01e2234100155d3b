#pragma once

#include "config/ConfigClass.h"
#include "config/ConfigRecord.h"
#include "templates/templatesHelp.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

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

    // Shared by every templates window of the run.
    static ConfigClass &cc();
    static templatesHelp &th();
    static QString myLanguage;

    ConfigRecord &get_config() { return config; }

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

    std::unique_ptr<Ui::TemplatesWidget> ui;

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
    struct Collected
    {
        ConfigRecord templ;
        QString included;
        SectionCopy failure;
    };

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
    QString stemTaken(const QString &stem, int row) const;
    QString missingKeyText(const SectionCopy &copy) const;
    // The sections ticked in DIALOG, in ORDER, collected from SOURCE.
    Collected collect(const TemplateDialog &dialog, const QStringList &order, ConfigRecord &source);
    // Writes the template and the configuration with the entry at ROW (-1:
    // appended) and takes them as the window's state; on a failed write
    // nothing changes and the old files stay.
    bool storeTemplate(const QString &name, const QString &stem, const Collected &collected, int row);
    // Reads the configuration file just written back into the record.
    void readBack();
    // Takes the dialog's texts and runs the shared tail of Add and Edit.
    void finishDialog(TemplateDialog &dialog, const QStringList &order, int row);

    ConfigRecord config;
    QStringList templatenames;
    QStringList templatefiles;
    QStringList templateincluded;
    ConfigRecord templ; // the held template
    QString loadedTemplateName;
    QString loadedTemplateFile;
    QString loadedTemplateIncluded;
    int loadedTemplateNumber = -1;
    bool loaded = false;
    bool saved = false;
    bool configsaved = false;
    ConfigRecord template_new;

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
};
