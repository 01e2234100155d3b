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
    // The language of the newest dialog of this class.
    static QString myLanguage;
    QString text_OK;
    QString text_Cancel;

    void set_language(const QString &language);

    // House names.
    static bool edit(ConfigRecord &record, const QString &language, const SettingsFlowOptions &options = {})
    {
        return runSettingsFlow<PasswordWidgetDialog>(record, language, options);
    }

private:
    std::unique_ptr<Ui::PasswordWidgetDialog> ui;
};
