#pragma once

#include "dialogs/SettingsDialogFrame.h"

#include <memory>

namespace Ui {
class PasswordWidgetDialog;
}

// Edits the Password section: the character classes, the length range and the special characters of generated
// passwords.
class PasswordWidgetDialog : public SettingsDialogFrame
{
    Q_OBJECT

public:
    explicit PasswordWidgetDialog(const QString &language, QWidget *parent = nullptr);
    ~PasswordWidgetDialog() override;

    // The established interface: these names are fixed.
    void set_language(const QString &language);

    // House names.
    static bool edit(ConfigRecord &record, const QString &language, const SettingsFlowOptions &options = {})
    {
        return runSettingsFlow<PasswordWidgetDialog>(record, language, options);
    }

private:
    // The established interface: these names are fixed.
    std::unique_ptr<Ui::PasswordWidgetDialog> ui;
    // The language of the newest dialog of this class.
    static QString myLanguage;
    // Cached by set_language; nothing reads them.
    QString text_OK;
    QString text_Cancel;
};
