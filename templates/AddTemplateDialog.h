#pragma once

#include "templates/TemplateDialog.h"

#include <memory>

namespace Ui {
class AddTemplateDialog;
}

// "Add Template": name, file stem and sections of a new template.
class AddTemplateDialog : public TemplateDialog
{
    Q_OBJECT

public:
    explicit AddTemplateDialog(const QString &language, QWidget *parent = nullptr);
    ~AddTemplateDialog() override;

public slots:
    void saveTemplate();

protected:
    void setupUi() override;
    void retranslateUi() override;

private:
    // The established interface: these names are fixed.
    std::unique_ptr<Ui::AddTemplateDialog> ui;
    // The resource path of the newest dialog of this class.
    static QString myLanguage;
};
