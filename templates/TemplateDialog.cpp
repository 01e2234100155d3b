/*
 * Runs the part of a template dialog that does not depend on its form. A subclass constructor
 * calls setupForm(), which builds the widgets through the virtual setupUi() and then puts the
 * dialog's language on them. The caller hands in a record, each settings slot passes it to its own
 * dialog once checkRecord() finds it non-empty, and leaving by OK is reported through goBack().
 */
#include "templates/TemplateDialog.h"

#include "dialogs/CNamesWidgetDialog.h"
#include "dialogs/ColumnsWidgetDialog.h"
#include "dialogs/CustomMessageBox.h"
#include "dialogs/ExtraWidgetDialog.h"
#include "dialogs/FormatWidgetDialog.h"
#include "dialogs/InputWidgetDialog.h"
#include "dialogs/NegativeWidgetDialog.h"
#include "dialogs/OutputWidgetDialog.h"
#include "dialogs/PasswordWidgetDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>

TemplateDialog::TemplateDialog(const QString &language, QWidget *parent)
    : QDialog(parent),
      m_language(QStringLiteral(":/languages/") + language)
{
}

TemplateDialog::~TemplateDialog() = default;

ConfigClass &TemplateDialog::cc()
{
    static ConfigClass storage;
    return storage;
}

void TemplateDialog::setupForm()
{
    // The widgets come first: retranslateUi() and the lookup of TemplateName both work on what
    // setupUi() created.
    setupUi();
    set_language(m_language);
    templateNameEdit()->setFocus();
}

void TemplateDialog::set_language(const QString &resourcePath)
{
    const QString catalogue = ConfigClass::set_language(resourcePath);
    // An empty name or a failed install leaves the form's present texts standing.
    if (catalogue.isEmpty() || !m_catalogue.install(catalogue))
        return;
    retranslateUi();
}

void TemplateDialog::done(int result)
{
    // The dialog's catalogue serves only the dialog and the settings
    // dialogs opened from it; it goes when the dialog closes.
    m_catalogue.remove();
    QDialog::done(result);
}

void TemplateDialog::accepted_()
{
    // close() ends in done() with the Rejected result, so exec() cannot tell OK from cancel; this
    // flag does, and must be set before the dialog goes.
    m_goBack = true;
    close();
}

QLineEdit *TemplateDialog::templateNameEdit() const { return findChild<QLineEdit *>(QStringLiteral("TemplateName")); }

QLineEdit *TemplateDialog::fileNameEdit() const { return findChild<QLineEdit *>(QStringLiteral("Filename")); }

QCheckBox *TemplateDialog::sectionCheckBox(const QString &section) const
{
    // "Input" finds checkBoxInput; an empty section would otherwise look for a box named just
    // checkBox.
    return section.isEmpty() ? nullptr : findChild<QCheckBox *>(QStringLiteral("checkBox") + section);
}

bool TemplateDialog::checkRecord()
{
    // m_template points at the dialog's own empty record until set_template() is called, so it is
    // never null and a flow started before that ends in the message below.
    if (!m_template->isEmpty())
        return true;
    // Translated in the dialog's own context, not this base class's.
    const QString text = QCoreApplication::translate(metaObject()->className(), "No template loaded");
    CustomMessageBox box(ConfigClass::progNameVersion, text, QStringLiteral("redcross"));
    box.exec();
    return false;
}

void TemplateDialog::InputSettings()
{
    if (checkRecord())
        InputWidgetDialog::edit(*m_template, m_language, SettingsFlowOptions::templateDialog());
}

void TemplateDialog::OutputSettings()
{
    if (checkRecord())
        OutputWidgetDialog::edit(*m_template, m_language, SettingsFlowOptions::templateDialog());
}

void TemplateDialog::FormatSettings()
{
    if (checkRecord())
        FormatWidgetDialog::edit(*m_template, m_language, SettingsFlowOptions::templateDialog());
}

void TemplateDialog::ColumnsSettings()
{
    if (checkRecord())
        ColumnsWidgetDialog::edit(*m_template, m_language, SettingsFlowOptions::templateDialog());
}

void TemplateDialog::PasswordSettings()
{
    if (checkRecord())
        PasswordWidgetDialog::edit(*m_template, m_language, SettingsFlowOptions::templateDialog());
}

void TemplateDialog::ExtraSettings()
{
    if (checkRecord())
        ExtraWidgetDialog::edit(*m_template, m_language, SettingsFlowOptions::templateDialog());
}

void TemplateDialog::CNamesSettings()
{
    if (checkRecord())
        CNamesWidgetDialog::edit(*m_template, m_language, SettingsFlowOptions::templateDialog());
}

void TemplateDialog::NegativeSettings()
{
    if (checkRecord())
        NegativeWidgetDialog::edit(*m_template, m_language, SettingsFlowOptions::templateDialog());
}
