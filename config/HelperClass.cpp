#include "HelperClass.h"

#include "RandomSource.h"

#include <QHash>

QStringList HelperClass::SplitString(const QString &codes)
{
    return codes.split(QLatin1Char(';'));
}

QString HelperClass::CollectString(const QStringList &texts)
{
    return texts.join(QLatin1Char(';'));
}

QStringList HelperClass::DataSetValidator(const QStringList &codes, const QStringList &allowed)
{
    QStringList result;
    for (const QString &code : codes) {
        if (allowed.contains(code))
            result.append(code);
    }
    return result;
}

bool HelperClass::CountryValidator(const QString &code, const QStringList &allowed)
{
    return allowed.contains(code);
}

QString HelperClass::MainDataSetValidator(const QString &codes, const QStringList &allowed)
{
    return CollectString(DataSetValidator(SplitString(codes), allowed));
}

int HelperClass::NumberValidator(int number, int minimum, int maximum)
{
    if (minimum > maximum)
        minimum = maximum;
    if (number < minimum)
        return minimum;
    if (number > maximum)
        return maximum;
    return number;
}

namespace {

QString randomFrom(int n, char first, int span)
{
    QString result;
    if (n < 1)
        return result;
    result.reserve(n);
    for (int i = 0; i < n; ++i)
        result.append(QLatin1Char(static_cast<char>(first + RandomSource::uniform(0, span - 1))));
    return result;
}

// One entry per character; no replacement yields a character that another
// entry replaces, so a single pass equals applying the rows one by one.
const QHash<QChar, QString> &transliteration()
{
    static const QHash<QChar, QString> table = [] {
        const struct { char16_t from; const char *to; } rows[] = {
            {u'\u00FC', "ue"}, {u'\u00E4', "ae"}, {u'\u00F6', "oe"}, {u'\u00DF', "ss"},
            {u'\u00C4', "ae"}, {u'\u00D6', "oe"}, {u'\u00DC', "ue"}, {u'\u00F0', "d"},
            {u'\u00DE', "D"},  {u'\u00E1', "a"},  {u'\u00E9', "e"},  {u'\u00ED', "i"},
            {u'\u00F3', "o"},  {u'\u00FA', "u"},  {u'\u016F', "u"},  {u'\u011B', "e"},
            {u'\u0161', "s"},  {u'\u010D', "c"},  {u'\u0159', "r"},  {u'\u017E', "z"},
            {u'\u00FD', "y"},  {u'\u00DD', "Y"},  {u'\u017D', "Z"},  {u'\u00C1', "A"},
            {u'\u010C', "C"},  {u'\u010E', "D"},  {u'\u00C9', "E"},  {u'\u011A', "E"},
            {u'\u00CD', "I"},  {u'\u0147', "N"},  {u'\u00D3', "O"},  {u'\u0158', "R"},
            {u'\u0160', "S"},  {u'\u0164', "T"},  {u'\u00DA', "U"},  {u'\u016E', "U"},
            {u'!', "i"},       {u'@', "at"},      {u'?', "9"},       {u':', "d"},
            {u';', "s"},       {u'"', "-"},       {u'\'', "-"},
        };
        QHash<QChar, QString> map;
        for (const auto &row : rows)
            map.insert(QChar(row.from), QString::fromLatin1(row.to));
        return map;
    }();
    return table;
}

bool isNameUnsafe(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u'-':
    case u';':
    case u',':
    case u'\'':
    case u'"':
    case u'(':
    case u')':
        return true;
    default:
        return false;
    }
}

} // namespace

QString HelperClass::RandomNumber(int n)
{
    return randomFrom(n, '0', 10);
}

QString HelperClass::RandomChars(int n)
{
    return randomFrom(n, 'A', 26);
}

QString HelperClass::ReplaceChar(const QString &text)
{
    const auto &table = transliteration();
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const auto it = table.constFind(c);
        if (it == table.constEnd())
            result.append(c);
        else
            result.append(*it);
    }
    return result;
}

QString HelperClass::Replace_Char(const QString &text, QChar replacement)
{
    QString result = text;
    for (QChar &c : result) {
        if (isNameUnsafe(c))
            c = replacement;
    }
    return result;
}

QString HelperClass::ReplaceSomeChars(const QString &text, QChar replacement)
{
    return Replace_Char(text, replacement);
}
