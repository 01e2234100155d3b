/*
 * Puts the Password form on the settings frame: the constructor builds the widgets, loads the
 * language and ties the inputs to record keys, and the frame then does the filling, checking and
 * storing.
 */
#include "dialogs/PasswordWidgetDialog.h"

#include "ui_PasswordWidgetDialog.h"

QString PasswordWidgetDialog::myLanguage;

PasswordWidgetDialog::PasswordWidgetDialog(const QString &language, QWidget *parent)
    : SettingsDialogFrame(parent),
      ui(std::make_unique<Ui::PasswordWidgetDialog>())
{
    ui->setupUi(this);
    setupFrame(ui->OkButton, ui->CancelButton);
    myLanguage = language;
    set_language(language);

    bindFlag(QStringLiteral("PasswordLower"), ui->LowerCharsCheckBox);
    bindFlag(QStringLiteral("PasswordUpper"), ui->UpperCharsCheckBox);
    bindFlag(QStringLiteral("PasswordNumber"), ui->DigitsCheckBox);
    bindFlag(QStringLiteral("PasswordSpecial"), ui->SpecialCharsCheckBox);
    // The labels give these fields their names in the error message, and PassMin is checked before
    // PassMax.
    bindNumber(QStringLiteral("PasswordMin"), ui->PassMin, ui->PassMinLabel);
    bindNumber(QStringLiteral("PasswordMax"), ui->PassMax, ui->PassMaxLabel);
    bindText(QStringLiteral("PasswordSpecialChars"), ui->SpecialCharsList);
}

PasswordWidgetDialog::~PasswordWidgetDialog() = default;

void PasswordWidgetDialog::set_language(const QString &language)
{
    // When loading fails, the form keeps the texts it has.
    if (installLanguage(language))
        ui->retranslateUi(this);
    text_OK = tr("OK");
    text_Cancel = tr("Cancel");
}
