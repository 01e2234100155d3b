#pragma once

#include "dialogs/SettingsDialogFrame.h"

#include <memory>

namespace Ui {
class ExtraWidgetDialog;
}

// Edits the Extra section: the pattern of the special number, the birthday ages, the first sequence number, the mail
// and card percentages, the delivery days, IBAN spaces and the allowed kinds of mail address.
class ExtraWidgetDialog : public SettingsDialogFrame
{
    Q_OBJECT

public:
    explicit ExtraWidgetDialog(const QString &language, QWidget *parent = nullptr);
    ~ExtraWidgetDialog() override;

    // The established interface: these names are fixed.
    void set_language(const QString &language);

    // House names.
    static bool edit(ConfigRecord &record, const QString &language, const SettingsFlowOptions &options = {})
    {
        return runSettingsFlow<ExtraWidgetDialog>(record, language, options);
    }

private:
    // The established interface: these names are fixed.
    std::unique_ptr<Ui::ExtraWidgetDialog> ui;
    // The language of the newest dialog of this class.
    static QString myLanguage;
    // Cached by set_language; nothing reads them.
    QString text_OK;
    QString text_Cancel;
};
