/*
 * Supplies the edit-template form; its setup, translation and OK handling stay in TemplateDialog.
 */
#include "templates/EditTemplateDialog.h"

#include "ui_EditTemplateDialog.h"

QString EditTemplateDialog::myLanguage;

EditTemplateDialog::EditTemplateDialog(const QString &language, QWidget *parent)
    : TemplateDialog(language, parent),
      ui(std::make_unique<Ui::EditTemplateDialog>())
{
    myLanguage = languageResource();
    setupForm();
}

// Defined here, where the generated form class is complete, as unique_ptr needs for deletion.
EditTemplateDialog::~EditTemplateDialog() = default;

void EditTemplateDialog::SaveTemplate() { accepted_(); }

void EditTemplateDialog::setupUi() { ui->setupUi(this); }

void EditTemplateDialog::retranslateUi() { ui->retranslateUi(this); }
