/*
 * Filters and joins ";"-separated codes, clamps numbers, draws random digits and capitals, and
 * turns names into ASCII. A name with a country goes character by character through that country's
 * letters, then the common table, and last AsciiLetters, which tries its own short list,
 * LatinLetters and finally Unicode decomposition. The first step with an answer wins, so the order
 * of the look-ups decides the spelling. The tables are function-local statics, built at the first
 * call and only read afterwards.
 */
#include "config/HelperClass.h"

#include "platform/RandomSource.h"

#include <algorithm>

#include <QHash>

QStringList HelperClass::SplitString(const QString &codes) { return codes.split(QLatin1Char(';')); }

QString HelperClass::CollectString(const QStringList &texts) { return texts.join(QLatin1Char(';')); }

QStringList HelperClass::DataSetValidator(const QStringList &codes, const QStringList &allowed)
{
    QStringList result;
    for (const QString &code : codes) {
        // The comparison is exact, so "de" does not pass where the list holds "DE".
        if (allowed.contains(code))
            result.append(code);
    }
    return result;
}

bool HelperClass::CountryValidator(const QString &code, const QStringList &allowed) { return allowed.contains(code); }

QString HelperClass::MainDataSetValidator(const QString &codes, const QStringList &allowed)
{
    // With DE and FR allowed, "DE;XX;FR" becomes "DE;FR". When no code passes, the result is an
    // empty text.
    return CollectString(DataSetValidator(SplitString(codes), allowed));
}

int HelperClass::NumberValidator(int number, int minimum, int maximum)
{
    // Lowering the minimum first makes the limits meet: with 10 and 3 as limits, every number
    // comes out as 3.
    if (minimum > maximum)
        minimum = maximum;
    if (number < minimum)
        return minimum;
    if (number > maximum)
        return maximum;
    return number;
}

namespace {

// Writes exactly n characters, so the caller must have made that much room. The span counts the
// characters from `first` on: '0' with 10 covers the digits, 'A' with 26 the capitals.
void randomInto(QChar *out, int n, char first, int span)
{
    for (int i = 0; i < n; ++i)
        out[i] = QLatin1Char(static_cast<char>(first + RandomSource::index(span)));
}

QString randomFrom(int n, char first, int span)
{
    // Must come before the constructor below, which takes n as a size.
    if (n < 1)
        return QString();
    // The characters are undefined until randomInto has written all n of them.
    QString result(n, Qt::Uninitialized);
    randomInto(result.data(), n, first, span);
    return result;
}

// One entry per character; no replacement yields a character that another
// entry replaces, so a single pass equals applying the rows one by one.
const QHash<QChar, QString> &transliteration()
{
    // Case belongs to the row here: inCaseOf is not applied to this table, so a capital needs a
    // row of its own and gets that row's text unchanged.
    static const QHash<QChar, QString> table = [] {
        const struct
        {
            char16_t from;
            const char *to;
        } rows[] = {
            {u'\u00FC', "ue"}, {u'\u00E4', "ae"}, {u'\u00F6', "oe"}, {u'\u00DF', "ss"}, {u'\u00C4', "ae"},
            {u'\u00D6', "oe"}, {u'\u00DC', "ue"}, {u'\u00F0', "d"},  {u'\u00DE', "D"},  {u'\u00E1', "a"},
            {u'\u00E9', "e"},  {u'\u00ED', "i"},  {u'\u00F3', "o"},  {u'\u00FA', "u"},  {u'\u016F', "u"},
            {u'\u011B', "e"},  {u'\u0161', "s"},  {u'\u010D', "c"},  {u'\u0159', "r"},  {u'\u017E', "z"},
            {u'\u00FD', "y"},  {u'\u00DD', "Y"},  {u'\u017D', "Z"},  {u'\u00C1', "A"},  {u'\u010C', "C"},
            {u'\u010E', "D"},  {u'\u00C9', "E"},  {u'\u011A', "E"},  {u'\u00CD', "I"},  {u'\u0147', "N"},
            {u'\u00D3', "O"},  {u'\u0158', "R"},  {u'\u0160', "S"},  {u'\u0164', "T"},  {u'\u00DA', "U"},
            {u'\u016E', "U"},  {u'!', "i"},       {u'@', "at"},      {u'?', "9"},       {u':', "d"},
            {u';', "s"},       {u'"', "-"},       {u'\'', "-"},
        };
        QHash<QChar, QString> map;
        for (const auto &row : rows)
            map.insert(QChar(row.from), QString::fromLatin1(row.to));
        return map;
    }();
    return table;
}

// The characters Replace_Char exchanges; a new one needs only another case here.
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
    case u')': return true;
    default: return false;
    }
}

} // namespace

QString HelperClass::RandomNumber(int n) { return randomFrom(n, '0', 10); }

void HelperClass::AppendNumber(QString &text, qint64 value)
{
    // Ample room: the longest value, the smallest qint64, takes 19 digits and a sign.
    char16_t digits[24];
    char16_t *const end = digits + 24;
    char16_t *p = end;
    // Negated as unsigned, because the smallest qint64 has no positive counterpart in its own
    // type; this way it gives 9223372036854775808 without overflow.
    quint64 rest = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    // The last digit comes first, so the buffer fills from its end backwards: 120 writes 0, 2, 1.
    // Testing after the step lets zero still write one digit.
    do {
        *--p = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (value < 0)
        *--p = u'-';
    text.append(reinterpret_cast<const QChar *>(p), end - p);
}

void HelperClass::AppendRandomNumber(QString &text, int n)
{
    // A negative n would otherwise shorten the text in the resize below.
    if (n < 1)
        return;
    const qsizetype start = text.size();
    text.resize(start + n);
    // data() is asked for only after the resize, which may have moved the text.
    randomInto(text.data() + start, n, '0', 10);
}

QString HelperClass::RandomChars(int n) { return randomFrom(n, 'A', 26); }

QString HelperClass::ReplaceChar(const QString &text)
{
    const auto &table = transliteration();
    // Starts at 1, since a character without a row still takes one place. The table's longest
    // texts make it 2.
    static const qsizetype widest = [&table] {
        qsizetype width = 1;
        for (const QString &to : table)
            width = qMax(width, to.size());
        return width;
    }();
    // Written in place: room for the widest replacement of every character.
    QString result(text.size() * widest, Qt::Uninitialized);
    QChar *out = result.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Letters and digits of ASCII are never replaced: no look-up.
        if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')) {
            *out++ = c;
            continue;
        }
        const auto it = table.constFind(c);
        // A character without a row stays as it is, even outside ASCII; only the overload with a
        // country gives pure ASCII.
        if (it == table.constEnd()) {
            *out++ = c;
        } else {
            for (const QChar to : *it)
                *out++ = to;
        }
    }
    // Cuts the unused room: "Müller" reserves 12 characters and writes 7, "Mueller".
    result.resize(out - result.constData());
    return result;
}

namespace {

// The letters whose transliteration a language writes its own way, by the
// data-set codes of the countries that speak it; lower-case letters, upper
// case follows. Letters of no row here take the common table.
struct LanguageRow
{
    const char *countries;
    const char *letters; // "letter:ascii" pairs, UTF-8, separated by blanks
};

// A country belongs in one row only, because a later row would replace its letters rather than add
// to them.
const LanguageRow kLanguages[] = {
    {"FI SE", "ä:a ö:o å:a"},
    {"EE", "ä:a ö:o ü:u õ:o"},
    {"HU", "ö:o ü:u ő:o ű:u"},
    {"TR", "ö:o ü:u ç:c ş:s ğ:g ı:i"},
    {"DK NO", "æ:ae ø:oe å:aa"},
    {"IS", "þ:th ð:d æ:ae ö:o"},
    {"SK", "ä:a"},
    {"HR BA RS ME SI", "đ:dj"},
    {"FR BE MC IT SM PT ES AD MX NL AL CA", "ä:a ë:e ï:i ö:o ü:u ÿ:y"},
};

// Keyed by country code, then by lower-case letter. All countries of a row get the same letters.
const QHash<QString, QHash<QChar, QString>> &languageTables()
{
    static const QHash<QString, QHash<QChar, QString>> tables = [] {
        QHash<QString, QHash<QChar, QString>> result;
        for (const LanguageRow &row : kLanguages) {
            QHash<QChar, QString> letters;
            for (const QString &pair : QString::fromUtf8(row.letters).split(QLatin1Char(' '))) {
                const qsizetype colon = pair.indexOf(QLatin1Char(':'));
                // The key is a single UTF-16 unit, so each letter in the rows must be one
                // precomposed character. "ø:oe" gives the key ø and the text "oe".
                letters.insert(pair.at(0), pair.mid(colon + 1));
            }
            for (const QString &country : QString::fromLatin1(row.countries).split(QLatin1Char(' ')))
                result.insert(country, letters);
        }
        return result;
    }();
    return tables;
}

// An ASCII replacement written with a capital first letter for an upper-case
// letter.
QString inCaseOf(QChar c, const QString &lower)
{
    if (c.isLower() || lower.isEmpty() || !c.isUpper())
        return lower;
    // Only the first letter is raised: Ø with "oe" gives "Oe", not "OE".
    return lower.left(1).toUpper() + lower.mid(1);
}

} // namespace

QString HelperClass::ReplaceChar(const QString &text, const QString &country)
{
    bool plain = true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        plain = plain && ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'));
    }
    // Pure ASCII letters and digits have no rule in any table. Even a blank or a sign sends the
    // text through the loop below.
    if (plain)
        return text;

    const auto &languages = languageTables();
    // A country without a row is no error; its names start at the common table.
    const auto language = languages.constFind(country);
    const auto &common = transliteration();
    QString result;
    // A few places for replacements that grow; the text still extends itself when they do not
    // suffice.
    result.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (language != languages.constEnd()) {
            // The rows hold lower case only, and inCaseOf restores the capital: "Åsa" becomes
            // "Asa" for SE and "Aasa" for DK.
            const auto it = language->constFind(c.toLower());
            if (it != language->constEnd()) {
                result += inCaseOf(c, *it);
                // Without this the letter would be written a second time by the common table.
                continue;
            }
        }
        const auto it = common.constFind(c);
        // The table comes before the ASCII test because some signs have rows: "!" becomes "i",
        // while "." has none and is kept. A sign such as "€" ends in AsciiLetters, which gives
        // nothing, and so disappears.
        if (it != common.constEnd())
            result += *it;
        else if (c.unicode() < 0x80)
            result += c;
        else
            result += AsciiLetters(c);
    }
    return result;
}

QString HelperClass::AsciiLetters(QChar c)
{
    // Letters that carry no mark to drop: their own ASCII spelling.
    static const QHash<QChar, QString> letters = [] {
        QHash<QChar, QString> map;
        const char *const pairs = "ł:l ø:o æ:ae œ:oe đ:d ı:i þ:th ħ:h ŀ:l";
        // The fixed offset 2 relies on each pair being one character, a colon and the text.
        for (const QString &pair : QString::fromUtf8(pairs).split(QLatin1Char(' ')))
            map.insert(pair.at(0), pair.mid(2));
        return map;
    }();
    const auto it = letters.constFind(c.toLower());
    if (it != letters.constEnd())
        return inCaseOf(c, *it);
    // Asked before the decomposition, which would leave no ASCII letter of a Greek or Cyrillic
    // character. An empty answer, as for U+044C, falls through and stays empty.
    const QString latin = LatinLetters(c);
    if (!latin.isEmpty())
        return latin;
    QString folded;
    // Form KD splits é into e and a combining accent, and only the ASCII part is kept.
    // Compatibility characters unfold too, so "²" gives "2". Case survives, as È splits into a
    // capital E.
    for (const QChar part : QString(c).normalized(QString::NormalizationForm_KD)) {
        if (part.unicode() < 0x80 && part.isLetterOrNumber())
            folded.append(part);
    }
    return folded;
}

QString HelperClass::Replace_Char(const QString &text, QChar replacement)
{
    // A text without an unsafe character is handed back shared, not copied.
    const auto first = std::find_if(text.cbegin(), text.cend(), isNameUnsafe);
    if (first == text.cend())
        return text;
    QString result = text;
    // begin() detaches the copy from the text, so the place found is carried over as an offset.
    // Characters are exchanged one for one and runs are not merged: "O'Neil (Jr)" with "_" gives
    // "O_Neil__Jr_".
    for (auto c = result.begin() + (first - text.cbegin()); c != result.end(); ++c) {
        if (isNameUnsafe(*c))
            *c = replacement;
    }
    return result;
}

QString HelperClass::ReplaceSomeChars(const QString &text, QChar replacement)
{
    return Replace_Char(text, replacement);
}

QString HelperClass::LatinLetters(QChar c)
{
    static const QHash<QChar, QString> table = [] {
        // Lower-case letters; upper case is looked up through toLower.
        const struct
        {
            char16_t from;
            const char *to;
        } rows[] = {
            // Greek
            {u'\u03B1', "a"},
            {u'\u03AC', "a"},
            {u'\u03B2', "v"},
            {u'\u03B3', "g"},
            {u'\u03B4', "d"},
            {u'\u03B5', "e"},
            {u'\u03AD', "e"},
            {u'\u03B6', "z"},
            {u'\u03B7', "i"},
            {u'\u03AE', "i"},
            {u'\u03B8', "th"},
            {u'\u03B9', "i"},
            {u'\u03AF', "i"},
            {u'\u03CA', "i"},
            {u'\u0390', "i"},
            {u'\u03BA', "k"},
            {u'\u03BB', "l"},
            {u'\u03BC', "m"},
            {u'\u03BD', "n"},
            {u'\u03BE', "x"},
            {u'\u03BF', "o"},
            {u'\u03CC', "o"},
            {u'\u03C0', "p"},
            {u'\u03C1', "r"},
            {u'\u03C3', "s"},
            {u'\u03C2', "s"},
            {u'\u03C4', "t"},
            {u'\u03C5', "u"},
            {u'\u03CD', "u"},
            {u'\u03CB', "u"},
            {u'\u03B0', "u"},
            {u'\u03C6', "f"},
            {u'\u03C7', "ch"},
            {u'\u03C8', "ps"},
            {u'\u03C9', "o"},
            {u'\u03CE', "o"},
            // Cyrillic (Bulgarian, Serbian, Macedonian, Russian letters)
            {u'\u0430', "a"},
            {u'\u0431', "b"},
            {u'\u0432', "v"},
            {u'\u0433', "g"},
            {u'\u0434', "d"},
            {u'\u0435', "e"},
            {u'\u0451', "e"},
            {u'\u0436', "zh"},
            {u'\u0437', "z"},
            {u'\u0438', "i"},
            {u'\u0439', "y"},
            {u'\u043A', "k"},
            {u'\u043B', "l"},
            {u'\u043C', "m"},
            {u'\u043D', "n"},
            {u'\u043E', "o"},
            {u'\u043F', "p"},
            {u'\u0440', "r"},
            {u'\u0441', "s"},
            {u'\u0442', "t"},
            {u'\u0443', "u"},
            {u'\u0444', "f"},
            {u'\u0445', "h"},
            {u'\u0446', "ts"},
            {u'\u0447', "ch"},
            {u'\u0448', "sh"},
            {u'\u0449', "sht"},
            {u'\u044A', "a"},
            {u'\u044B', "y"},
            {u'\u044C', ""},
            {u'\u044D', "e"},
            {u'\u044E', "yu"},
            {u'\u044F', "ya"},
            {u'\u0452', "dj"},
            {u'\u0458', "j"},
            {u'\u0459', "lj"},
            {u'\u045A', "nj"},
            {u'\u045B', "c"},
            {u'\u045F', "dz"},
            {u'\u0453', "gj"},
            {u'\u0455', "dz"},
            {u'\u045C', "kj"},
            {u'\u0456', "i"},
            {u'\u0457', "yi"},
            {u'\u0454', "ye"},
        };
        QHash<QChar, QString> map;
        for (const auto &row : rows)
            map.insert(QChar(row.from), QString::fromLatin1(row.to));
        return map;
    }();
    const QChar lower = c.toLower();
    const auto it = table.constFind(lower);
    // The caller cannot tell this from a row whose text is empty; both mean no Latin letters.
    if (it == table.constEnd())
        return QString();
    // A lower-case letter takes its text as it stands, and an empty text has nothing to
    // capitalise. Otherwise U+0429, the capital of U+0449, gives "Sht".
    if (lower == c || it->isEmpty())
        return *it;
    // Upper case: capital first letter, as in a transliterated name.
    return it->left(1).toUpper() + it->mid(1);
}
