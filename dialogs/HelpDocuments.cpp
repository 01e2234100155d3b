/*
 * Derives both the PDF's file name and the viewer's language code from the last two characters of
 * the language resource, so the two agree.
 */
#include "dialogs/HelpDocuments.h"

#include "config/ConfigClass.h"
#include "config/Variables.h"
#include "dialogs/PDFView.h"

#include <QDir>

namespace HelpDocuments {

QString last2(const QString &text) { return text.right(2); }

QString PDF_Lang(const QString &language, const QString &stem)
{
    const QString code = last2(language);
    if (code.isEmpty() || code == QLatin1String("en"))
        return stem + Variables::PDFEnding;
    return stem + QLatin1Char('-') + code + Variables::PDFEnding;
}

QString path(const QString &language, const QString &stem)
{
    return QDir(ConfigClass::get_DocDir()).filePath(PDF_Lang(language, stem));
}

void show(const QString &language, const QString &stem, QWidget *parent)
{
    // The viewer lives on the stack and exec blocks until it closes, so it needs no other owner.
    PDFView viewer(last2(language), path(language, stem), parent);
    viewer.exec();
}

} // namespace HelpDocuments
