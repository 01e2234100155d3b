#include "FieldNames.h"

#include <QHash>
#include <QSet>

namespace {

// Transliteration of accented letters and of the characters that may not
// stand in a name, applied character by character.
const QHash<QChar, QString> &transliteration()
{
    static const QHash<QChar, QString> table = {
        {QChar(0x00FC), QStringLiteral("ue")}, {QChar(0x00E4), QStringLiteral("ae")},
        {QChar(0x00F6), QStringLiteral("oe")}, {QChar(0x00DF), QStringLiteral("ss")},
        {QChar(0x00C4), QStringLiteral("ae")}, {QChar(0x00D6), QStringLiteral("oe")},
        {QChar(0x00DC), QStringLiteral("ue")}, {QChar(0x00F0), QStringLiteral("d")},
        {QChar(0x00DE), QStringLiteral("D")},  {QChar(0x00E1), QStringLiteral("a")},
        {QChar(0x00E9), QStringLiteral("e")},  {QChar(0x00ED), QStringLiteral("i")},
        {QChar(0x00F3), QStringLiteral("o")},  {QChar(0x00FA), QStringLiteral("u")},
        {QChar(0x016F), QStringLiteral("u")},  {QChar(0x011B), QStringLiteral("e")},
        {QChar(0x0161), QStringLiteral("s")},  {QChar(0x010D), QStringLiteral("c")},
        {QChar(0x0159), QStringLiteral("r")},  {QChar(0x017E), QStringLiteral("z")},
        {QChar(0x00FD), QStringLiteral("y")},  {QChar(0x00DD), QStringLiteral("Y")},
        {QChar(0x017D), QStringLiteral("Z")},  {QChar(0x00C1), QStringLiteral("A")},
        {QChar(0x010C), QStringLiteral("C")},  {QChar(0x010E), QStringLiteral("D")},
        {QChar(0x00C9), QStringLiteral("E")},  {QChar(0x011A), QStringLiteral("E")},
        {QChar(0x00CD), QStringLiteral("I")},  {QChar(0x0147), QStringLiteral("N")},
        {QChar(0x00D3), QStringLiteral("O")},  {QChar(0x0158), QStringLiteral("R")},
        {QChar(0x0160), QStringLiteral("S")},  {QChar(0x0164), QStringLiteral("T")},
        {QChar(0x00DA), QStringLiteral("U")},  {QChar(0x016E), QStringLiteral("U")},
        {QLatin1Char('!'), QStringLiteral("i")}, {QLatin1Char('@'), QStringLiteral("at")},
        {QLatin1Char('?'), QStringLiteral("9")}, {QLatin1Char(':'), QStringLiteral("d")},
        {QLatin1Char(';'), QStringLiteral("s")}, {QLatin1Char('"'), QStringLiteral("-")},
        {QLatin1Char('\''), QStringLiteral("-")},
    };
    return table;
}

bool nameSafe(QChar c)
{
    switch (c.unicode()) {
    case ' ': case '-': case ';': case ',': case '\'': case '"': case '(': case ')':
        return false;
    default:
        return true;
    }
}

bool xmlNameStart(QChar c)
{
    if (c.unicode() < 0x80)
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
               || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('_');
    return c.isLetter();
}

bool xmlNameChar(QChar c)
{
    if (xmlNameStart(c))
        return true;
    if (c.unicode() < 0x80)
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-')
               || c == QLatin1Char('.');
    return c.isLetterOrNumber() || c.isMark();
}

} // namespace

QString FieldNames::FromTitle(const QString &title)
{
    const QHash<QChar, QString> &table = transliteration();
    QString name;
    name.reserve(title.size() + 8);
    for (const QChar c : title) {
        const auto it = table.constFind(c);
        const QString replaced = it != table.cend() ? *it : QString(c);
        for (const QChar r : replaced)
            name.append(nameSafe(r) ? r : QLatin1Char('_'));
    }
    return name;
}

QString FieldNames::XmlName(const QString &name)
{
    QString valid;
    valid.reserve(name.size() + 1);
    for (const QChar c : name)
        valid.append(xmlNameChar(c) ? c : QLatin1Char('_'));
    if (valid.isEmpty() || !xmlNameStart(valid.at(0)))
        valid.prepend(QLatin1Char('_'));
    return valid;
}

QStringList FieldNames::Unique(const QStringList &names, Qt::CaseSensitivity cs)
{
    auto key = [cs](const QString &name) {
        return cs == Qt::CaseSensitive ? name : name.toCaseFolded();
    };
    QSet<QString> taken;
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
