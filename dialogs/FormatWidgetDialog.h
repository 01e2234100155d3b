#pragma once

#include "dialogs/SettingsDialogFrame.h"

#include <QStringList>

#include <memory>

class QComboBox;

namespace Ui {
class FormatWidgetDialog;
}

// Edits the Format section: the endings of the five result formats, the format of the next
// result, the CSV delimiter, quote and line break, the JSON options, the XML element names and
// the SQL options. The four choices are data values and show untranslated.
class FormatWidgetDialog : public SettingsDialogFrame
{
    Q_OBJECT

public:
    explicit FormatWidgetDialog(const QString &language, QWidget *parent = nullptr);
    ~FormatWidgetDialog() override;

    // The established interface: these names are fixed.
    void set_language(const QString &language);

    // Fills the four choices with their lists and selects the given texts; a text outside its
    // list selects the list's default entry, so OK always stores a valid value.
    void FillFormat(const QString &OutputFormatItem, const QString &DelimiterItem, const QString &LinebreakItem,
                    const QString &QuoteItem);
    // The current texts of the four choices: OutputFormat, Delimiter, LineBreak, Quote.
    QStringList ReturnFormat() const;

    // House names.
    void fill(const ConfigRecord &record, const SettingsFlowOptions &options = {}) override;
    void store(ConfigRecord &record) const override;

    static bool edit(ConfigRecord &record, const QString &language, const SettingsFlowOptions &options = {})
    {
        return runSettingsFlow<FormatWidgetDialog>(record, language, options);
    }

private:
    struct Choice
    {
        const char *key;
        QComboBox *box;
        const QStringList *entries;
    };
    QList<Choice> choices() const;

    // The established interface: these names are fixed.
    std::unique_ptr<Ui::FormatWidgetDialog> ui;
    // The language of the newest dialog of this class.
    static QString myLanguage;
    // Cached by set_language; nothing reads them.
    QString text_OK;
    QString text_Cancel;
};
