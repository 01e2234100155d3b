/*
 * Turns a country's BBAN layout and its bank, branch and account numbers into a complete IBAN, and
 * checks finished ones. generate_iban has generate_bban fill the layout position by position and
 * lets IBANNationalCheck write its digits into the result. Only then is the MOD 97 pair computed,
 * because it covers those national digits too. The functions share one layout table, built on
 * first use and only read afterwards. An unknown country code gives "N/A", a BBAN with unusable
 * characters gives the empty text, so callers have two failure values to tell apart.
 */
#include "engine/values/IBANGenerator.h"

#include "engine/values/IBANNationalCheck.h"
#include "platform/RandomSource.h"

#include <QHash>

#include <algorithm>

namespace {

struct Layout
{
    // Counts the whole IBAN: the positions plus four for country code and check digits.
    int length = 0;
    QString positions; // one letter per BBAN position (B, A, S, C, X, K, R, L)
};

// Country code, total length, BBAN layout as runs of letter and count. The
// layouts follow the IBAN registry's structures: the Italian and Sammarinese
// CIN and the Brazilian account type are letters (L), the Georgian and
// Qatari bank codes letters (A), a Polish bank code has 8 digits and a
// Russian IBAN 33 characters. National check digits inside a BBAN are
// IBANNationalCheck's table.
struct LayoutRow
{
    const char *code;
    int length;
    // Exactly one blank between runs: the split keeps empty parts, and run.at(0) needs a
    // character.
    const char *runs;
};

// In each row the run counts plus 4 give the length, as for BR: 8 + 5 + 10 + 1 + 1 + 4 = 29. A row
// that breaks this yields IBANs that is_valid_iban rejects. IBANNationalCheck addresses BBAN
// positions by number, so changing a run here also means checking its table.
const LayoutRow kLayouts[] = {
    {"AD", 24, "B4 S4 C12"},       {"AT", 20, "B5 C11"},       {"BE", 16, "B3 C7 X2"},     {"CH", 21, "B5 C12"},
    {"DE", 22, "B8 C10"},          {"DK", 18, "B4 C10"},       {"ES", 24, "B4 S4 X2 C10"}, {"FI", 18, "B6 C7 X1"},
    {"FR", 27, "B5 S5 C11 K2"},    {"GB", 22, "A4 S6 C8"},     {"GI", 23, "A4 C15"},       {"GR", 27, "B3 S5 C15"},
    {"IE", 22, "A4 S6 C8"},        {"IS", 26, "B4 S2 C16"},    {"IT", 27, "L1 B5 S5 C12"}, {"LI", 21, "B5 C12"},
    {"LU", 20, "B3 C13"},          {"MC", 27, "B5 S5 C11 K2"}, {"NL", 18, "A4 C10"},       {"NO", 15, "B4 C6 X1"},
    {"PT", 25, "B4 S4 C11 X2"},    {"SE", 24, "B3 C17"},       {"SM", 27, "L1 B5 S5 C12"}, {"VA", 22, "B3 C15"},
    {"AL", 28, "B3 S4 X1 C16"},    {"BA", 20, "B3 S3 C8 X2"},  {"BG", 22, "A4 S4 C10"},    {"BY", 28, "A4 C20"},
    {"CY", 28, "B3 S5 C16"},       {"CZ", 24, "B4 S6 C10"},    {"EE", 20, "B2 S2 C12"},    {"HR", 21, "B7 C10"},
    {"HU", 28, "B3 S4 X1 C16"},    {"LT", 20, "B5 C11"},       {"LV", 21, "A4 C13"},       {"MD", 24, "A4 C16"},
    {"ME", 22, "B3 C13 X2"},       {"MK", 19, "B3 C10 X2"},    {"MT", 31, "A4 S5 C18"},    {"PL", 28, "B8 C16"},
    {"RO", 24, "A4 C16"},          {"RS", 22, "B3 C13 X2"},    {"SI", 19, "B5 C8 X2"},     {"SK", 24, "B4 S6 C10"},
    {"UA", 29, "B6 C19"},          {"FO", 18, "B4 C8 X2"},     {"GL", 18, "B4 C10"},       {"AZ", 28, "A4 C20"},
    {"IL", 23, "B3 S3 C13"},       {"TR", 26, "B5 R1 C16"},    {"TM", 24, "B8 C12"},       {"AE", 23, "B3 C16"},
    {"SA", 24, "B6 C14"},          {"KZ", 20, "B6 C10"},       {"GE", 22, "A2 C16"},       {"EG", 29, "B8 C17"},
    {"BR", 29, "B8 S5 C10 L1 X1"}, {"QA", 29, "A4 C21"},       {"OM", 23, "B8 C11"},       {"RU", 33, "B9 S5 C15"},
};

const QHash<QString, Layout> &layouts()
{
    static const QHash<QString, Layout> table = [] {
        QHash<QString, Layout> result;
        for (const LayoutRow &row : kLayouts) {
            Layout layout;
            layout.length = row.length;
            const QStringList runs = QString::fromLatin1(row.runs).split(QLatin1Char(' '));
            // The letter is repeated count times, so "B4 C6 X1" ends up as BBBBCCCCCCX.
            for (const QString &run : runs)
                layout.positions += QString(run.mid(1).toInt(), run.at(0));
            result.insert(QString::fromLatin1(row.code), layout);
        }
        return result;
    }();
    return table;
}

QChar randomDigit() { return QChar(static_cast<ushort>('0' + RandomSource::uniform(0, 9))); }

QChar randomCapital() { return QChar(static_cast<ushort>('A' + RandomSource::uniform(0, 25))); }

// Remainder modulo 97 of the number spelt by the text, letters counting 10 to
// 35, carried on from `remainder`; -1 for a character that is neither a
// letter nor an ASCII digit.
int mod97(QStringView text, int remainder = 0)
{
    // Lets calls be nested: a failure in an inner call passes through the outer ones.
    if (remainder < 0)
        return remainder;
    for (const QChar ch : text) {
        const ushort u = ch.unicode();
        if (u >= '0' && u <= '9') {
            remainder = (remainder * 10 + (u - '0')) % 97;
        } else {
            // A letter stands for two decimal digits, hence the factor 100 below. Reducing at
            // every step keeps the value under 10000, so text of any length cannot overflow.
            int value;
            if (u >= 'A' && u <= 'Z')
                value = u - 'A' + 10;
            else if (u >= 'a' && u <= 'z')
                value = u - 'a' + 10;
            else
                return -1;
            remainder = (remainder * 100 + value) % 97;
        }
    }
    return remainder;
}

} // namespace

QString IBANGenerator::generate_random_string(int length, const QString &allowed)
{
    QString result;
    if (length <= 0 || allowed.isEmpty())
        return result;
    result.reserve(length);
    for (int i = 0; i < length; ++i)
        result += allowed.at(RandomSource::index(allowed.size()));
    return result;
}

// Numbers are used from the left: one that is too long is cut, one that is too short is filled up
// on the right with random characters. For DE, bank "123" becomes "123" and five random digits, so
// leading zeros must already be in the argument.
QString IBANGenerator::generate_bban(const QString &country, const QString &bank, const QString &branch,
                                     const QString &account)
{
    const auto it = layouts().constFind(country);
    if (it == layouts().constEnd())
        return QStringLiteral("N/A");
    const QString &positions = it->positions;
    // The buffer starts without content, so every branch of the switch must write exactly one
    // character.
    QString bban(positions.size(), Qt::Uninitialized);
    QChar *out = bban.data();
    // Each run of B or A positions reads the bank number from its start.
    int bankIndex = 0, branchIndex = 0, accountIndex = 0;
    QChar previous;
    for (const QChar letter : positions) {
        // Only the bank index restarts; branch and account would continue across separate runs of
        // their letter.
        if ((letter == QLatin1Char('B') || letter == QLatin1Char('A')) && letter != previous)
            bankIndex = 0;
        previous = letter;
        switch (letter.unicode()) {
        case 'B':
            *out++ = bankIndex < bank.size() ? bank.at(bankIndex) : randomDigit();
            ++bankIndex;
            break;
        case 'A':
            // Capitals fit both the letter and the alphanumeric registry classes.
            *out++ = bankIndex < bank.size() ? bank.at(bankIndex) : randomCapital();
            ++bankIndex;
            break;
        case 'S':
            *out++ = branchIndex < branch.size() ? branch.at(branchIndex) : randomDigit();
            ++branchIndex;
            break;
        case 'C':
            *out++ = accountIndex < account.size() ? account.at(accountIndex) : randomDigit();
            ++accountIndex;
            break;
        case 'L': *out++ = randomCapital(); break;
        // Placeholders: a national rule overwrites them where the country has one, otherwise the
        // random digit stays, as for FO.
        default: // X, K, R
            *out++ = randomDigit();
            break;
        }
    }
    // The rules read the filled digits, so this comes last. It can also change characters the
    // caller passed in: for HU the last account digit is replaced by a check digit, and for CZ
    // account digits may be redrawn.
    IBANNationalCheck::apply(country, bban);
    return bban;
}

QString IBANGenerator::calculate_iban_checksum(const QString &country, const QString &bban)
{
    // Read from the inside out: BBAN, country code, then "00" in place of the check digits. For
    // country "DE" and BBAN "1" the remainders run 1, 62, 89, and 98 - 89 gives "09".
    const int remainder = mod97(u"00", mod97(country, mod97(bban)));
    if (remainder < 0)
        return QString();
    const int check = 98 - remainder; // 2 to 98
    // Splitting into tens and units keeps the leading zero of values below 10.
    const QChar digits[2] = {QChar(u'0' + check / 10), QChar(u'0' + check % 10)};
    return QString(digits, 2);
}

QString IBANGenerator::generate_iban(const QString &country, const QString &bank, const QString &branch,
                                     const QString &account)
{
    // Tested before filling, since the slash in generate_bban's "N/A" would fail the checksum and
    // turn the result into the empty text.
    if (!layouts().contains(country))
        return QStringLiteral("N/A");
    const QString bban = generate_bban(country, bank, branch, account);
    const QString check = calculate_iban_checksum(country, bban);
    if (check.isEmpty())
        return QString();
    QString iban;
    iban.reserve(country.size() + check.size() + bban.size());
    iban.append(country).append(check).append(bban);
    return iban;
}

// Expects capitals in the country code and no blanks. True means known country, right length and
// matching MOD 97 pair; national check digits are not examined.
bool IBANGenerator::is_valid_iban(const QString &iban)
{
    const QString country = iban.left(2);
    const auto it = layouts().constFind(country);
    if (it == layouts().constEnd() || iban.size() != it->length)
        return false;
    const QString bban = iban.mid(4);
    // Stricter than the remainder test below: 02 and 99 are equal modulo 97, but only the computed
    // pair, 02 to 98, is accepted. Characters that cannot be computed give an empty pair, which
    // never matches.
    if (calculate_iban_checksum(country, bban) != iban.mid(2, 2))
        return false;
    return mod97(bban + iban.left(4)) == 1;
}

bool IBANGenerator::validate_real_iban(const QString &text)
{
    QString cleaned;
    for (const QChar ch : text) {
        // Drops blanks and hyphens but keeps the case, so a lower-case country code is still
        // refused.
        if (ch.isLetterOrNumber())
            cleaned += ch;
    }
    return is_valid_iban(cleaned);
}

QString IBANGenerator::format_iban(const QString &iban)
{
    QStringList blocks;
    // The last block may be shorter: 22 characters give five blocks of four and one of two.
    for (int i = 0; i < iban.size(); i += 4)
        blocks << iban.mid(i, 4);
    return blocks.join(QLatin1Char(' '));
}

QStringList IBANGenerator::get_all_supported_countries()
{
    QStringList codes = layouts().keys();
    // QHash returns its keys in no fixed order.
    std::sort(codes.begin(), codes.end());
    return codes;
}

bool IBANGenerator::bankIsAlphabetic(const QString &country)
{
    const auto it = layouts().constFind(country);
    return it != layouts().constEnd() && it->positions.startsWith(QLatin1Char('A'));
}

int IBANGenerator::ibanLength(const QString &country)
{
    const auto it = layouts().constFind(country);
    return it == layouts().constEnd() ? 0 : it->length;
}

IBANGenerator::Runs IBANGenerator::runLengths(const QString &country)
{
    Runs runs;
    const auto it = layouts().constFind(country);
    if (it == layouts().constEnd())
        return runs;
    for (const QChar letter : it->positions) {
        switch (letter.unicode()) {
        case 'A':
        case 'B': ++runs.bank; break;
        case 'S': ++runs.branch; break;
        case 'C': ++runs.account; break;
        // L, X, K and R belong to none of the three numbers, so the sum can be below the BBAN
        // length: FR gives 5, 5 and 11 of 23.
        default: break;
        }
    }
    return runs;
}
