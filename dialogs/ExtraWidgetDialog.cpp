/*
 * Ties the form's inputs to record keys in the constructor; the class has no fill, store or save
 * of its own and leaves moving the values to its base class.
 */
#include "dialogs/ExtraWidgetDialog.h"

#include "ui_ExtraWidgetDialog.h"

QString ExtraWidgetDialog::myLanguage;

ExtraWidgetDialog::ExtraWidgetDialog(const QString &language, QWidget *parent)
    : SettingsDialogFrame(parent),
      ui(std::make_unique<Ui::ExtraWidgetDialog>())
{
    // Creates the widgets, so it must come before the frame setup, the translation and the
    // bindings, which all use them.
    ui->setupUi(this);
    setupFrame(ui->OkButton, ui->CancelButton);
    myLanguage = language;
    set_language(language);

    bindText(QStringLiteral("SpecialNumber"), ui->Format);
    // Each key must be spelled as in the record, since the string is the sole link between an
    // input and its setting.
    bindNumber(QStringLiteral("BirthdayMin"), ui->MinBirthday, ui->MinBirthdayLabel);
    bindNumber(QStringLiteral("BirthdayMax"), ui->MaxBirthday, ui->MaxAgeLabel);
    bindNumber(QStringLiteral("StartNumberSequence"), ui->NumberStart, ui->NumberStartLabel);
    bindNumber(QStringLiteral("PercentageFantasy"), ui->FantasyMail, ui->FantasyMailLabel);
    bindNumber(QStringLiteral("PercentageGMail"), ui->GMailEmail, ui->GmailEmaiLabel);
    bindNumber(QStringLiteral("PercentageFakeCC"), ui->FakedCC, ui->FakedCCLabel);
    bindNumber(QStringLiteral("DeliveryDate"), ui->WorkingDays, ui->WorkingDaysLabel);
    bindFlag(QStringLiteral("IBANSpace"), ui->IBANcheckBox);
    bindFlag(QStringLiteral("MailPrivate"), ui->PrivateMailsCheckBox);
    bindFlag(QStringLiteral("MailUniversity"), ui->UniversityMailsCheckBox);
    bindFlag(QStringLiteral("MailBusiness"), ui->CompanyMailsCheckBox);
}

ExtraWidgetDialog::~ExtraWidgetDialog() = default;

void ExtraWidgetDialog::set_language(const QString &language)
{
    if (installLanguage(language))
        ui->retranslateUi(this);
    // Looked up after installLanguage, so that a newly installed catalogue already applies.
    text_OK = tr("OK");
    text_Cancel = tr("Cancel");
}
