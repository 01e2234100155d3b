/*
 * Holds the sets that random characters come from and draws from them. SetMeUpChars fills the base
 * sets once, and the methods that use them call it first; the password, Bitcoin and UUID sets are
 * filled by their own methods. A passport number goes from country to schema through
 * GetPassportSchema and its cache, then from schema to text through RandomString, which leaves
 * each drawn character to RandomChar.
 */
#include "engine/values/PassChars.h"

#include "engine/DataTable.h"
#include "platform/RandomSource.h"

namespace {

QVector<QChar> range(char first, char last)
{
    QVector<QChar> chars;
    // The last character must lie below the largest char value, or the condition could never turn
    // false.
    for (char c = first; c <= last; ++c)
        chars << QChar::fromLatin1(c);
    return chars;
}

QVector<QChar> latin(const char *text)
{
    QVector<QChar> chars;
    for (const char *p = text; *p; ++p)
        chars << QChar::fromLatin1(*p);
    return chars;
}

} // namespace

qint64 PassChars::getrandom(qint64 beginrandom, qint64 endrandom)
{
    return RandomSource::uniform(beginrandom, endrandom);
}

QChar PassChars::drawFrom(const QVector<QChar> &chars)
{
    // An empty set gives the null character without using up a draw.
    return chars.isEmpty() ? QChar() : chars.at(RandomSource::index(chars.size()));
}

void PassChars::SetMeUpChars()
{
    if (setMeUp)
        return;
    numberChars = range('0', '9');
    upperChars = range('A', 'Z');
    lowerChars = range('a', 'z');
    HEXChars = range('a', 'f');
    passwordSpecialChars = latin("!#$%&()*./<=>?[]^{|}");
    upperGer1Chars = latin("CFGHJK");
    // 17 letters and 10 digits, so a digit comes up in 10 of 27 draws on average.
    upperGer2Chars = latin("CFGHJKLMNPRTVWXYZ") + numberChars;
    lowerupperChars = lowerChars + upperChars;
    numberupperChars = upperChars + numberChars;
    // Listing the lower-case letters three times weights them: they fill 78 of the 114 places,
    // capitals 26 and digits 10.
    mixChars = lowerChars + lowerChars + upperChars + lowerChars + numberChars;
    setMeUp = true;
}

QChar PassChars::RandomChar(QChar typeChar)
{
    SetMeUpChars();
    switch (typeChar.unicode()) {
    case 'N': return drawFrom(numberChars);
    case 'L': return drawFrom(lowerChars);
    case 'U': return drawFrom(upperChars);
    case '1': return drawFrom(upperGer1Chars);
    case '2': return drawFrom(upperGer2Chars);
    case 'A': return drawFrom(lowerupperChars);
    case 'X': return drawFrom(numberupperChars);
    case 'M': return drawFrom(mixChars);
    default: return typeChar;
    }
}

// Y, Z and S are handled here because RandomChar would return them as literals. UNNZ gives a
// capital, two digits and, in about half the calls, a third digit.
QString PassChars::RandomString(const QString &setChars)
{
    QString result;
    result.reserve(setChars.size());
    for (const QChar ch : setChars) {
        switch (ch.unicode()) {
        case 'Y':
            if (getrandom(0, 1) == 1)
                result += RandomChar(QLatin1Char('X'));
            break;
        case 'Z':
            if (getrandom(0, 1) == 1)
                result += RandomChar(QLatin1Char('N'));
            // Anything in the schema after Z is ignored, whether or not the digit was added.
            return result;
        case 'S':
            if (getrandom(0, 1) == 1)
                result += QLatin1Char(' ');
            break;
        default: result += RandomChar(ch); break;
        }
    }
    return result;
}

void PassChars::SetPasswordChars(bool inclPasswordLower, bool inclPasswordUpper, bool inclPasswordNumber,
                                 bool inclPasswordSpecial, const QString &specialChars)
{
    SetMeUpChars();
    passwordChars.clear();
    if (inclPasswordLower)
        passwordChars += lowerChars;
    if (inclPasswordUpper)
        passwordChars += upperChars;
    if (inclPasswordNumber)
        passwordChars += numberChars;
    // Must be taken before the special characters are appended: it marks the index where they
    // begin, 36 with lower-case letters and digits chosen.
    passwordNoSpecialCharsMax = passwordChars.size();
    if (inclPasswordSpecial) {
        if (specialChars.isEmpty()) {
            passwordChars += passwordSpecialChars;
        } else {
            // The user's set, each character once so that all are equally likely.
            QVector<QChar> chosen;
            for (const QChar ch : specialChars) {
                if (!chosen.contains(ch))
                    chosen << ch;
            }
            passwordChars += chosen;
        }
    }
}

void PassChars::SetBitcoinChars()
{
    SetMeUpChars();
    bitcoinChars = lowerChars + upperChars + numberChars;
}

void PassChars::SetUUIDChars()
{
    SetMeUpChars();
    // Together the 16 hexadecimal digits, each once and in lower case.
    uuidChars = numberChars + HEXChars;
}

QString PassChars::GetPassportSchema(const QString &cCode, const DataTable &WORLD_Passport)
{
    // Cached schemas hold for one table, recognised by its address and row count; a different
    // table empties the cache.
    if (m_schemaTable != &WORLD_Passport || m_schemaRows != WORLD_Passport.rowCount()) {
        m_schemas.clear();
        m_schemaTable = &WORLD_Passport;
        m_schemaRows = WORLD_Passport.rowCount();
    }
    const auto cached = m_schemas.constFind(cCode);
    if (cached != m_schemas.constEnd())
        return *cached;
    QString schema;
    for (int i = 0; i < WORLD_Passport.rowCount(); ++i) {
        const QString code = WORLD_Passport.field(i, 0);
        // The XX line matches every country and ends the search, so a country's own line counts
        // only if it stands before it.
        if (code == cCode || code == QLatin1String("XX")) {
            schema = WORLD_Passport.field(i, 1);
            break;
        }
    }
    // An empty schema is stored too, so a country without a match is not searched for again; its
    // passport number is the empty text.
    m_schemas.insert(cCode, schema);
    return schema;
}

QString PassChars::PassportID(const QString &country, const DataTable &WORLD_Passport)
{
    SetMeUpChars();
    // The schema alone: a German number is its nine characters, without the
    // check digit and the nationality letter of the machine-readable line.
    return RandomString(GetPassportSchema(country, WORLD_Passport));
}
