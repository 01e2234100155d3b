#pragma once

#include "dialogs/SettingsDialogFrame.h"

#include <memory>

namespace Ui {
class InputWidgetDialog;
}

// Edits the Input section: the directory of the encrypted data files and their key file.
class InputWidgetDialog : public SettingsDialogFrame
{
    Q_OBJECT

public:
    explicit InputWidgetDialog(const QString &language, QWidget *parent = nullptr);
    ~InputWidgetDialog() override;

    // The established interface: these names are fixed.
    // The language of the newest dialog of this class.
    static const QString &myLanguage() { return s_myLanguage; }
    // The texts cached by set_language.
    const QString &text_OK() const { return m_text_OK; }
    const QString &text_Cancel() const { return m_text_Cancel; }
    const QString &text_choosedir() const { return m_text_choosedir; }

    void set_language(const QString &language);
    // Runs the directory chooser from the directory TEXT names; TEXT itself when it is cancelled.
    QString get_dir_dialog(const QString &text) const;

    // House names.
    // The main window shows the stored path without trailing "/" and "\" characters, resolved
    // below the input directory; the template dialogs resolve it as stored.
    void fill(const ConfigRecord &record, const SettingsFlowOptions &options = {}) override;
    void store(ConfigRecord &record) const override;
    static bool edit(ConfigRecord &record, const QString &language, const SettingsFlowOptions &options = {})
    {
        return runSettingsFlow<InputWidgetDialog>(record, language, options);
    }

public slots:
    void DirChooserInput();

private:
    // The established interface: these names are fixed.
    std::unique_ptr<Ui::InputWidgetDialog> ui;

    // House names.
    static QString s_myLanguage;
    QString m_text_OK;
    QString m_text_Cancel;
    QString m_text_choosedir;
};
