#pragma once

#include <QString>
#include <QStringList>

// Small text operations of the generators: random digit and capital-letter
// strings, the transliteration of accented letters into the ASCII forms used
// in mail addresses, user names, word lists and field names, the replacement
// of characters that may not stand in a name, and ";"-separated code lists.
// No state; every random draw goes through RandomSource.
class QObject;

class HelperClass
{
public:
    // The established interface: these names are fixed.

    explicit HelperClass(QObject *parent = nullptr) { (void)parent; }

    // Pieces between ";" (an empty text gives one empty piece).
    static QStringList SplitString(const QString &codes);
    // Texts joined with ";".
    static QString CollectString(const QStringList &texts);
    // The allowed codes in the order given, repeats kept.
    static QStringList DataSetValidator(const QStringList &codes, const QStringList &allowed);
    static bool CountryValidator(const QString &code, const QStringList &allowed);
    static QString MainDataSetValidator(const QString &codes, const QStringList &allowed);
    // The number clamped to [minimum, maximum]; a minimum above the maximum
    // counts as the maximum.
    static int NumberValidator(int number, int minimum, int maximum);

    // n random decimal digits; empty for n < 1.
    static QString RandomNumber(int n);
    // n random capitals A to Z; empty for n < 1.
    static QString RandomChars(int n);

    // Transliteration of accented letters and a few signs (ü -> ue, @ -> at).
    static QString ReplaceChar(const QString &text);
    // The same for the names of a country, in ASCII: the letters of the
    // country's language by its own rules first (ä -> a in Finnish and
    // Swedish, å -> aa in Danish, ş -> s in Turkish ...), then the table of
    // ReplaceChar, then any other letter without its marks (Greek and
    // Cyrillic by LatinLetters); what has no ASCII form is dropped.
    static QString ReplaceChar(const QString &text, const QString &country);
    // Every blank, "-", ";", ",", "'", '"', "(" and ")" becomes REPLACEMENT.
    static QString Replace_Char(const QString &text, QChar replacement);
    static QString ReplaceSomeChars(const QString &text, QChar replacement);

    // House names.

    // text == latin, inline: a run compares its country code with lists of
    // codes for every value, where QString's general comparison costs more
    // than the values.
    static bool SameText(QStringView text, const char *latin)
    {
        qsizetype i = 0;
        for (; latin[i] != '\0'; ++i) {
            if (i >= text.size() || text[i].unicode() != static_cast<unsigned char>(latin[i]))
                return false;
        }
        return i == text.size();
    }

    // RandomNumber's digits, drawn alike, appended to the text in place.
    static void AppendRandomNumber(QString &text, int n);
    // The value in decimal, as QString::number writes it, appended in place
    // (without QString::number's detour through the locale code).
    static void AppendNumber(QString &text, qint64 value);

    // The Latin letters of a Greek or Cyrillic letter (tonos and other marks
    // dropped), an empty text for any other character: the national scripts of
    // some shipped countries, so that their names can make mail addresses.
    static QString LatinLetters(QChar c);
    // The ASCII letters of a letter outside ASCII that has no row in the
    // transliteration tables (è -> e, ł -> l, ø -> o, Greek and Cyrillic);
    // empty when there are none.
    static QString AsciiLetters(QChar c);
};
