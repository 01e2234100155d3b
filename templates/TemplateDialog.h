#pragma once

#include "config/ConfigClass.h"
#include "config/ConfigRecord.h"
#include "dialogs/OwnedTranslator.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;

// What the add-template and the edit-template dialog share: the record they
// work on (held by reference), the OK flag, their own catalogue and the eight
// settings flows behind their buttons. Each subclass brings its form.
class TemplateDialog : public QDialog
{
    Q_OBJECT

public:
    ~TemplateDialog() override;

    // The established interface: these names are fixed.
    void set_template(ConfigRecord &record) { m_template = &record; }
    ConfigRecord &get_template() const { return *m_template; }
    // True once the dialog was left by OK.
    bool goBack() const { return m_goBack; }
    // Loads the catalogue RESOURCEPATH into the dialog's own translator and,
    // when it loads, installs it and sets the form's texts again. The
    // translator goes when the dialog closes.
    void set_language(const QString &resourcePath);

    // House names.
    // The form's widgets that the templates window reads and sets.
    QLineEdit *templateNameEdit() const;
    QLineEdit *fileNameEdit() const;
    // The check box of a section ("Input" ... "Negative"); null for another name.
    QCheckBox *sectionCheckBox(const QString &section) const;
    // The interface language resource the flows hand to the settings dialogs.
    QString languageResource() const { return m_language; }

public slots:
    void InputSettings();
    void OutputSettings();
    void FormatSettings();
    void ColumnsSettings();
    void PasswordSettings();
    void ExtraSettings();
    void CNamesSettings();
    void NegativeSettings();

protected:
    // LANGUAGE is the two-letter interface language code.
    TemplateDialog(const QString &language, QWidget *parent);
    // Builds the form into the dialog; called by the subclass constructor.
    void setupForm();
    virtual void setupUi() = 0;
    virtual void retranslateUi() = 0;

    void done(int result) override;
    void accepted_();

    static ConfigClass &cc();

private:
    // False (after telling the user) when the record holds nothing to edit.
    bool checkRecord();

    bool m_goBack = false;
    ConfigRecord m_empty;
    ConfigRecord *m_template = &m_empty;
    QString m_language;
    OwnedTranslator m_catalogue;
};
