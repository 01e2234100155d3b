#pragma once

#include "config/VarLists.h"
#include "dialogs/SettingsDialogFrame.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class Ui_CNamesWidgetDialog;

// The column-names settings: the user's own heading of every column, for
// each of the four output languages (the 140 heading keys "<column>_<language
// word>"). The language choice switches which language's headings the 35
// line edits show; the edits of every language shown are kept in a working
// copy and reach the record only at OK.
class CNamesWidgetDialog : public SettingsDialogFrame
{
    Q_OBJECT

public:
    // One heading row, in the column vocabulary's order (row i edits the
    // headings of column i).
    struct Row
    {
        const char *editName;
        const char *labelName;
        const char *labelText; // English source, context CNamesWidgetDialog
        int labelX, y;
        int editX;
    };
    static const std::array<Row, VarLists::ColumnCount> &rows();

    explicit CNamesWidgetDialog(const QString &language, QWidget *parent = nullptr);
    ~CNamesWidgetDialog() override;

    // The established interface: these names are fixed.
    void set_language(const QString &language);

    // Holds RECORD itself (it must outlive the dialog), takes the working copy
    // of its headings and shows the English ones. set_template is the name the
    // template dialogs use.
    void set_config(ConfigRecord &record);
    void set_template(ConfigRecord &record) { set_config(record); }
    // The held record; after OK it holds the headings of every language shown.
    ConfigRecord &get_config() const;
    ConfigRecord &get_template() const { return get_config(); }

    // Show / keep the line edits' texts as the headings of a language word
    // ("english", "german", "french", "czech").
    void set_widget(const QString &languageWord);
    void get_widget(const QString &languageWord);
    int trans_lang_to_int(const QString &languageWord) const;
    QString trans_lang_to_string(int index) const;
    void set_config_name();
    void set_widget_data();
    // The language word whose headings the line edits show; empty until the
    // language choice has been filled.
    const QString &c_language() const { return m_c_language; }

    // House names.
    // The line edit of the column at vocabulary position I.
    QLineEdit *headingEdit(int i) const { return m_edits[std::size_t(i)]; }
    static bool edit(ConfigRecord &record, const QString &language, const SettingsFlowOptions &options = {});

public slots:
    void SaveLanguageData();
    void SaveData() override;

private:
    static QString headingKey(int column, const QString &languageWord);
    void createRows();
    void retranslateRows();

    // The established interface: these names are fixed.
    std::unique_ptr<Ui_CNamesWidgetDialog> ui;
    ConfigRecord *confwidget;
    static QString myLanguage;
    QStringList config_language;
    QStringList config_combo;

    // House names.
    QString m_c_language;
    ConfigRecord m_noRecord;            // held until set_config names the caller's record
    QHash<QString, QString> m_headings; // working copy of the 140 heading keys
    std::array<QLabel *, VarLists::ColumnCount> m_labels{};
    std::array<QLineEdit *, VarLists::ColumnCount> m_edits{};
};
