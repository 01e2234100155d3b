/*
 * Turns a language index into its catalogue's resource path and back, with the index brought into
 * range before the list is read.
 */
#include "config/Languages.h"

namespace Languages {

const QStringList &codes()
{
    static const QStringList list = {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("fr"),
                                     QStringLiteral("cz")};
    return list;
}

// Compared before narrowing, so 4294967296 gives English, not 0.
int outputIndex(qint64 value) { return value >= 0 && value < Count ? int(value) : English; }

QString catalogue(int index) { return QStringLiteral(":/languages/") + codes().at(outputIndex(index)); }

int catalogueIndex(const QString &resourcePath)
{
    for (int index = 0; index < Count; ++index) {
        if (resourcePath == catalogue(index))
            return index;
    }
    return -1;
}

} // namespace Languages
