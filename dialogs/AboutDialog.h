#pragma once

#include "dialogs/OwnedTranslator.h"

#include <QDialog>
#include <QString>

#include <memory>

class ConfigClass;
namespace Ui {
class AboutDialog;
}

// The About box: product name and version, and the three legal documents in
// the interface language.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    // language: the interface catalogue (":/languages/cz" ...).
    explicit AboutDialog(const QString &language, QWidget *parent = nullptr);
    ~AboutDialog() override;

    // The established interface: these names are fixed.
    void set_language(const QString &language);
    static QString DocDir();
    static QString last2(const QString &text);
    // The document's file name in the interface language of the last box.
    static QString PDF_Lang(const QString &stem);

public slots:
    void EULADialog();
    void GDPRDialog();
    void ImprintDialog();

private:
    // The established interface: these names are fixed.
    std::unique_ptr<Ui::AboutDialog> ui;
    // The language of the newest box; the document names are built from it.
    static QString myLanguage;

    // House names.
    OwnedTranslator m_catalogue;
};
