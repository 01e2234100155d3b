/*
 * Supplies the add-template form to TemplateDialog, which does the work both template dialogs
 * share.
 */
#include "templates/AddTemplateDialog.h"

#include "ui_AddTemplateDialog.h"

QString AddTemplateDialog::myLanguage;

AddTemplateDialog::AddTemplateDialog(const QString &language, QWidget *parent)
    : TemplateDialog(language, parent),
      ui(std::make_unique<Ui::AddTemplateDialog>())
{
    myLanguage = languageResource();
    // Runs here because the base constructor cannot reach this class's setupUi() override.
    setupForm();
}

AddTemplateDialog::~AddTemplateDialog() = default;

void AddTemplateDialog::saveTemplate() { accepted_(); }

void AddTemplateDialog::setupUi() { ui->setupUi(this); }

void AddTemplateDialog::retranslateUi() { ui->retranslateUi(this); }
