#pragma once

#include "dialogs/OwnedTranslator.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPdfDocument;
class QPdfView;

// Shows one help or legal document: all pages in one scrollable column at
// 140 %. A document that is missing or unreadable is named in the viewer.
class PDFView : public QDialog
{
    Q_OBJECT

public:
    // language: the two-letter interface code; path: the document's full path.
    PDFView(const QString &language, const QString &path, QWidget *parent = nullptr);
    ~PDFView() override;

    // The established interface: these names are fixed.
    // The language code of the newest viewer.
    static const QString &myLanguage() { return s_myLanguage; }
    void set_language(const QString &language);
    void SaveData();

    // House names.
    QPdfDocument *document() const { return m_document; }
    // The path the viewer was asked to show.
    QString path() const { return m_path; }
    QPdfView *view() const { return PDFWidget; }
    // The notice over an empty view; empty when the document opened.
    QString notice() const;

private:
    // The established interface: these names are fixed.
    static QString text_OK;
    static bool goback;
    QPdfView *PDFWidget = nullptr;

    // House names.
    static QString s_myLanguage;
    QString m_path;
    QPdfDocument *m_document = nullptr;
    QLabel *m_notice = nullptr;
    OwnedTranslator m_catalogue;
};
