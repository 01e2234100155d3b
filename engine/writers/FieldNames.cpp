/*
 * Turns column titles into names for output formats, and can make a list of names distinct by
 * adding number suffixes. The XML step replaces characters one by one, using a narrow test for the
 * first position and a wider one, which includes the first, for the rest. Uniqueness is a separate
 * pass over the whole list, because a suffix must also avoid names that come later.
 */
#include "engine/writers/FieldNames.h"

#include "config/HelperClass.h"

#include <QSet>

namespace {

bool xmlNameStart(QChar c)
{
    if (c.unicode() < 0x80)
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || c == QLatin1Char('_');
    return c.isLetter();
}

bool xmlNameChar(QChar c)
{
    if (xmlNameStart(c))
        return true;
    if (c.unicode() < 0x80)
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('.');
    return c.isLetterOrNumber() || c.isMark();
}

} // namespace

QString FieldNames::FromTitle(const QString &title)
{
    return HelperClass::Replace_Char(HelperClass::ReplaceChar(title), QLatin1Char('_'));
}

QString FieldNames::XmlName(const QString &name)
{
    QString valid;
    valid.reserve(name.size() + 1);
    for (const QChar c : name)
        valid.append(xmlNameChar(c) ? c : QLatin1Char('_'));
    // The loop lets a digit through at any position, so 1a arrives here unchanged and becomes _1a.
    // An empty name becomes a single underscore.
    if (valid.isEmpty() || !xmlNameStart(valid.at(0)))
        valid.prepend(QLatin1Char('_'));
    return valid;
}

QStringList FieldNames::Unique(const QStringList &names, Qt::CaseSensitivity cs)
{
    // The folded form serves only for comparing; the result keeps the spelling it was given.
    auto key = [cs](const QString &name) { return cs == Qt::CaseSensitive ? name : name.toCaseFolded(); };
    QSet<QString> taken;
    // Reserving every given name first keeps a suffix off a later one: a, a, a_2 gives a, a_3,
    // a_2.
    for (const QString &name : names)
        taken.insert(key(name));
    QSet<QString> used;
    QStringList unique;
    unique.reserve(names.size());
    for (const QString &name : names) {
        QString candidate = name;
        if (used.contains(key(candidate))) {
            // A suffix that neither another title nor an earlier one holds.
            for (int n = 2;; ++n) {
                candidate = name + QLatin1Char('_') + QString::number(n);
                if (!used.contains(key(candidate)) && !taken.contains(key(candidate)))
                    break;
            }
        }
        used.insert(key(candidate));
        unique.append(candidate);
    }
    return unique;
}
