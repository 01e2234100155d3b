/*
 * Shows the product name and version in a translated box, and passes requests for the legal
 * documents to HelpDocuments with the language last stored by a constructor.
 */
#include "dialogs/AboutDialog.h"

#include "config/ConfigClass.h"
#include "config/Variables.h"
#include "dialogs/HelpDocuments.h"
#include "ui_AboutDialog.h"

// Static so that PDF_Lang works without a box; empty until the first one is constructed.
QString AboutDialog::myLanguage;

AboutDialog::AboutDialog(const QString &language, QWidget *parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::AboutDialog>())
{
    // Must come first: it creates the widgets that the translation and the label text below act
    // on.
    ui->setupUi(this);
    set_language(language);
    // Stored even when the catalogue did not load, so the documents still follow the requested
    // language.
    myLanguage = language;
    ui->AboutLabel->setText(Variables::progNameVersion);
}

// Defined here because unique_ptr needs the complete Ui::AboutDialog to delete it, and the header
// only declares that type.
AboutDialog::~AboutDialog() = default;

void AboutDialog::set_language(const QString &language)
{
    // The box's own catalogue lives as long as the box; a catalogue that
    // does not load changes nothing.
    if (m_catalogue.install(language))
        ui->retranslateUi(this);
}

QString AboutDialog::DocDir() { return ConfigClass::get_DocDir(); }

QString AboutDialog::last2(const QString &text) { return HelpDocuments::last2(text); }

QString AboutDialog::PDF_Lang(const QString &stem) { return HelpDocuments::PDF_Lang(myLanguage, stem); }

void AboutDialog::EULADialog() { HelpDocuments::show(myLanguage, Variables::eula); }

void AboutDialog::GDPRDialog() { HelpDocuments::show(myLanguage, Variables::gdpr); }

void AboutDialog::ImprintDialog() { HelpDocuments::show(myLanguage, Variables::imprint); }
