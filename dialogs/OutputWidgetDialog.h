#pragma once

#include "config/ConfigClass.h"
#include "dialogs/SettingsDialogFrame.h"

#include <QList>
#include <QStringList>

#include <memory>

namespace Ui {
class OutputWidgetDialog;
}

// Edits the Output section: the result and log directory and names, the number of records,
// the output language and the countries, chosen from the encrypted Countries data file by
// their names in the interface language and stored as codes in the order they were selected.
class OutputWidgetDialog : public SettingsDialogFrame
{
    Q_OBJECT

public:
    explicit OutputWidgetDialog(const QString &language, QWidget *parent = nullptr);
    ~OutputWidgetDialog() override;

    // The established interface: these names are fixed.
    // The codes of the country list's rows, as the last country fill read them.
    const QStringList &countrycode_list() const { return m_countrycode_list; }
    void set_language(const QString &language);
    void set_config(const ConfigRecord &record);
    void FillLanguage_in_Output();
    void FillLanguage_in_Template(int index);
    // The country list from the record's input directory and key ending ...
    void FillCountries_in_Output();
    // ... or from the default input directory and key ending, whatever the record holds.
    void FillCountries_in_Template();
    static int langshort_int(const QString &language);
    QString get_dir_dialog(const QString &text) const;

    // House names.
    // The rows of the country list in the order in which they became selected.
    QList<int> selectionOrder() const { return m_selectionOrder; }

    // The main window shows OutputPath resolved below the output directory and reads the
    // country list through the record; the template dialogs show the stored text and read
    // the default input directory.
    void fill(const ConfigRecord &record, const SettingsFlowOptions &options = {}) override;
    void store(ConfigRecord &record) const override;

    static bool edit(ConfigRecord &record, const QString &language, const SettingsFlowOptions &options = {})
    {
        return runSettingsFlow<OutputWidgetDialog>(record, language, options);
    }

public slots:
    // OK: the number field must hold a whole number and at least one country must be selected.
    void SaveData() override;
    void DirChooserOutput();

private:
    void fillLanguages(int index);
    void fillCountries(const QString &inputPath, const QString &keyEnding);
    void selectionChanged();

    // The established interface: these names are fixed.
    std::unique_ptr<Ui::OutputWidgetDialog> ui;
    // The language of the newest dialog of this class.
    static QString myLanguage;
    // The record handed over by set_config; only read (Language, InputPath, CSVFile).
    const ConfigRecord *config = nullptr;
    QString countries_filename;
    // The lines of the Countries file as the last country fill read them.
    QStringList countries;
    // Names shown in the list.
    QStringList country_list;
    // In: the stored Dataset, pre-selected by the country fill. Out: the codes of the
    // selection, built by SaveData.
    QString myOutputCountries;

    QString text_German;
    QString text_English;
    QString text_French;
    QString text_Czech;
    QString text_important;
    QString text_nocountry;
    QString text_choosedir;
    QString text_unreadable;
    QString text_OK;
    QString text_Cancel;

    // House names.
    QStringList m_countrycode_list; // the codes of country_list's rows
    ConfigClass cc;
    QList<int> m_selectionOrder;
};
