#pragma once

#include <QString>
#include <QStringList>

// The two combined-field columns and the translation of stored values
// (salutation codes, marital-status and eye-colour words) into the output
// language.
class CombinedFields
{
public:
    // True for the columns whose stored values are translated: salutation,
    // marital status and eye colour.
    static bool IsTranslated(int column);
    // Translate() for a column given by its vocabulary position.
    static QString TranslateColumn(int column, const QString &myValue, int myLanguage);

    // The established interface: these names are fixed.

    // The shown text of a stored value: translated when column and value
    // match a row of the table exactly, unchanged otherwise. A language index
    // outside 0 to 3 gives English.
    static QString Translate(const QString &myName, const QString &myValue, int myLanguage);

    // The values of the columns named by the codes, joined by single blanks
    // (empty values included). Salutation, marital status and eye colour are
    // translated, and the translation is put back into last for the second
    // combined field to see. A character that is no column code adds nothing.
    static QString Get_CombinedField(QStringList &last, const QString &codes, int myLanguage);
    // The same over the values as they stand in last, without translation.
    static QString Get_CombinedField2(const QStringList &last, const QString &codes);
};
