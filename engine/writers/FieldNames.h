#pragma once

#include <QString>
#include <QStringList>

// Column titles turned into names that JSON keys, XML elements and SQL
// columns can carry.
class FieldNames
{
public:
    // The title transliterated to ASCII and cleaned of the characters that may
    // not stand in a name ("KK Gültigkeit" gives KK_Gueltigkeit).
    static QString FromTitle(const QString &title);

    // A valid XML element name: characters no name may hold become "_", and
    // a name that cannot start as it stands gets a leading "_".
    static QString XmlName(const QString &name);

    // The names with repeats made unique by "_2", "_3", … in order, so a
    // column selected twice or two equal titles still give distinct names.
    static QStringList Unique(const QStringList &names, Qt::CaseSensitivity cs);
};
