/*
 * Lets the user type or pick one directory and passes it between the record's InputPath and a line
 * edit. The frame's flow calls fill before the dialog is shown and store after OK, while the tool
 * button writes a chosen directory into the same edit.
 */
#include "dialogs/InputWidgetDialog.h"

#include "ui_InputWidgetDialog.h"

#include "config/ConfigClass.h"
#include "dialogs/DirectoryChooser.h"

QString InputWidgetDialog::s_myLanguage;

InputWidgetDialog::InputWidgetDialog(const QString &language, QWidget *parent)
    : SettingsDialogFrame(parent),
      ui(std::make_unique<Ui::InputWidgetDialog>())
{
    ui->setupUi(this);
    setupFrame(ui->OkButton, ui->CancelButton);
    connect(ui->toolButton, &QToolButton::clicked, this, &InputWidgetDialog::DirChooserInput);
    s_myLanguage = language;
    set_language(language);
}

InputWidgetDialog::~InputWidgetDialog() = default;

void InputWidgetDialog::set_language(const QString &language)
{
    if (installLanguage(language))
        ui->retranslateUi(this);
    m_text_OK = tr("Ok");
    m_text_Cancel = tr("Cancel");
    m_text_choosedir = tr("Choose directory");
}

void InputWidgetDialog::fill(const ConfigRecord &record, const SettingsFlowOptions &options)
{
    QString path = record.text(QStringLiteral("InputPath"));
    // Slashes are cut first, then backslashes: "in\//" loses both slashes, then the backslash, and
    // becomes "in".
    if (!options.forTemplate()) {
        while (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        while (path.endsWith(QLatin1Char('\\')))
            path.chop(1);
    }
    ui->inputPath->setText(ConfigClass::get_InputPath(path));
}

void InputWidgetDialog::store(ConfigRecord &record) const
{
    record.set(QStringLiteral("InputPath"), ui->inputPath->text());
}

QString InputWidgetDialog::get_dir_dialog(const QString &text) const
{
    return DirectoryChooser::chooseDirectory(m_text_choosedir, ConfigClass::get_InputPath(text), text);
}

// A cancelled chooser hands back the text it was given, so the edit keeps its content.
void InputWidgetDialog::DirChooserInput() { ui->inputPath->setText(get_dir_dialog(ui->inputPath->text())); }
