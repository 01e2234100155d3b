#pragma once

#include "templates/TemplateDialog.h"

#include <memory>

namespace Ui {
class EditTemplateDialog;
}

// "Edit Template": a stored template's name, file stem and sections.
class EditTemplateDialog : public TemplateDialog
{
    Q_OBJECT

public:
    explicit EditTemplateDialog(const QString &language, QWidget *parent = nullptr);
    ~EditTemplateDialog() override;

public slots:
    void SaveTemplate();

protected:
    void setupUi() override;
    void retranslateUi() override;

private:
    // The established interface: these names are fixed.
    std::unique_ptr<Ui::EditTemplateDialog> ui;
    // The resource path of the newest dialog of this class.
    static QString myLanguage;
};
