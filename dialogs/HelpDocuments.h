#pragma once

#include <QString>

class QWidget;

// The help and legal documents: PDF files in the documents directory, one
// per interface language ("documentation.pdf", "documentation-de.pdf" ...).
namespace HelpDocuments {

// The last two characters of TEXT (the whole text when it is shorter).
QString last2(const QString &text);
// File name of the document STEM for the interface language resource
// LANGUAGE (":/languages/de"): English and an empty code take no suffix.
QString PDF_Lang(const QString &language, const QString &stem);
// Full path of that document in the documents directory.
QString path(const QString &language, const QString &stem);
// Shows that document modally in the PDF viewer.
void show(const QString &language, const QString &stem, QWidget *parent = nullptr);

} // namespace HelpDocuments
