#include "engine/values/IBANNationalCheck.h"

#include "engine/values/CreditCardGenerator.h"
#include "platform/RandomSource.h"

#include <QDate>
#include <QHash>
#include <QVarLengthArray>

namespace {

using Rule = QString (*)(QStringView part);

// One national check: the rule reads the BBAN characters [from, from + length)
// and writes its result at `at`. Where the rule admits no digit for a part,
// the characters from `redraw` to the end of the part are drawn anew (-1:
// nothing to draw, as for a part that holds only the bank code).
struct CheckRow
{
    const char *country;
    Rule rule;
    int from;
    int length;
    int at;
    int redraw;
};

// Positions are counted from 0 in the BBAN, the part behind country code and
// IBAN check digits, in the layouts of IBANGenerator.
const CheckRow kChecks[] = {
    {"FR", &IBANNationalCheck::ribKey, 0, 21, 21, -1},    {"MC", &IBANNationalCheck::ribKey, 0, 21, 21, -1},
    {"IT", &IBANNationalCheck::cin, 1, 22, 0, -1},        {"SM", &IBANNationalCheck::cin, 1, 22, 0, -1},
    {"BE", &IBANNationalCheck::belgian, 0, 10, 10, -1},   {"ES", &IBANNationalCheck::spanish, 0, 8, 8, -1},
    {"ES", &IBANNationalCheck::spanish, 10, 10, 9, -1},   {"PT", &IBANNationalCheck::mod97Pair, 0, 19, 19, -1},
    {"CZ", &IBANNationalCheck::czech, 4, 5, 9, 4},        {"CZ", &IBANNationalCheck::czech, 10, 9, 19, 10},
    {"SK", &IBANNationalCheck::czech, 4, 5, 9, 4},        {"SK", &IBANNationalCheck::czech, 10, 9, 19, 10},
    {"HU", &IBANNationalCheck::weights9731, 0, 7, 7, -1}, {"HU", &IBANNationalCheck::weights9731, 8, 15, 23, -1},
    {"PL", &IBANNationalCheck::weights3971, 0, 7, 7, -1}, {"HR", &IBANNationalCheck::mod11_10, 0, 6, 6, -1},
    {"HR", &IBANNationalCheck::mod11_10, 7, 9, 16, -1},   {"EE", &IBANNationalCheck::estonian, 2, 13, 15, -1},
    {"FI", &IBANNationalCheck::luhn, 0, 13, 13, -1},      {"NO", &IBANNationalCheck::norwegian, 0, 10, 10, 4},
    {"AL", &IBANNationalCheck::weights9731, 0, 7, 7, -1}, {"BA", &IBANNationalCheck::mod97Pair, 0, 14, 14, -1},
    {"RS", &IBANNationalCheck::mod97Pair, 0, 16, 16, -1}, {"MK", &IBANNationalCheck::mod97Pair, 0, 13, 13, -1},
    {"SI", &IBANNationalCheck::mod97Pair, 0, 13, 13, -1}, {"ME", &IBANNationalCheck::mod97Pair, 0, 16, 16, -1},
    {"TR", &IBANNationalCheck::reserveZero, 5, 0, 5, -1}, {"IS", &IBANNationalCheck::kennitala, 12, 0, 12, -1},
};

// The rows of each country in table order, found with one lookup: comparing
// the code with every row cost more than most checks themselves.
const QHash<QString, QVarLengthArray<const CheckRow *, 2>> &rowsByCountry()
{
    static const QHash<QString, QVarLengthArray<const CheckRow *, 2>> rows = [] {
        QHash<QString, QVarLengthArray<const CheckRow *, 2>> byCountry;
        for (const CheckRow &row : kChecks)
            byCountry[QString::fromLatin1(row.country)].append(&row);
        return byCountry;
    }();
    return rows;
}

// A part whose check cannot be made is drawn anew at most this often; a
// MOD 11 part fails one draw in eleven.
constexpr int kRedraws = 64;

bool allDigits(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    }
    return true;
}

int digitAt(QStringView text, qsizetype i) { return text.at(i).unicode() - '0'; }

QString digitText(int value, int width = 1) { return QString::number(value).rightJustified(width, QLatin1Char('0')); }

// Remainder modulo 97 of the decimal number the digits spell, carried on.
int mod97(QStringView digits, int remainder = 0)
{
    for (const QChar c : digits)
        remainder = (remainder * 10 + (c.unicode() - '0')) % 97;
    return remainder;
}

// Sum of digit times weight; the weights repeat from the left.
template <size_t N>
int weightedFromLeft(QStringView part, const int (&weights)[N])
{
    int sum = 0;
    for (qsizetype i = 0; i < part.size(); ++i)
        sum += digitAt(part, i) * weights[i % N];
    return sum;
}

// The digit with weight 1 after the part that makes the MOD 11 sum 0; the
// weights are aligned so that the last one stands before the check digit.
template <size_t N>
QString mod11Digit(QStringView part, const int (&weights)[N])
{
    if (!allDigits(part) || size_t(part.size()) > N)
        return QString();
    int sum = 0;
    const size_t offset = N - size_t(part.size());
    for (qsizetype i = 0; i < part.size(); ++i)
        sum += digitAt(part, i) * weights[offset + size_t(i)];
    const int digit = (11 - sum % 11) % 11;
    return digit == 10 ? QString() : digitText(digit);
}

// The RIB reads the letters of an account as digits: A and J as 1, B, K
// and S as 2, and so on.
int ribDigit(QChar c)
{
    const ushort u = c.toUpper().unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'I')
        return u - 'A' + 1;
    if (u >= 'J' && u <= 'R')
        return u - 'J' + 1;
    if (u >= 'S' && u <= 'Z')
        return u - 'S' + 2;
    return -1;
}

} // namespace

QString IBANNationalCheck::ribKey(QStringView part)
{
    if (part.size() != 21)
        return QString();
    // 89 bank + 15 branch + 3 account, each part reduced modulo 97 first.
    auto reduced = [](QStringView digits, bool letters) {
        int remainder = 0;
        for (const QChar c : digits) {
            const int digit = letters ? ribDigit(c) : (c.isDigit() ? c.unicode() - '0' : -1);
            if (digit < 0)
                return -1;
            remainder = (remainder * 10 + digit) % 97;
        }
        return remainder;
    };
    const int bank = reduced(part.mid(0, 5), false);
    const int branch = reduced(part.mid(5, 5), false);
    const int account = reduced(part.mid(10, 11), true);
    if (bank < 0 || branch < 0 || account < 0)
        return QString();
    return digitText(97 - (89 * bank + 15 * branch + 3 * account) % 97, 2);
}

QString IBANNationalCheck::cin(QStringView part)
{
    // Values of the characters at odd positions (1st, 3rd ...), digits 0-9
    // and letters A-Z alike; even positions count 0-9 and A-Z as 0 to 25.
    static const int odd[26] = {1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                                20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
    int sum = 0;
    for (qsizetype i = 0; i < part.size(); ++i) {
        const ushort u = part.at(i).toUpper().unicode();
        int value;
        if (u >= '0' && u <= '9')
            value = u - '0';
        else if (u >= 'A' && u <= 'Z')
            value = u - 'A';
        else
            return QString();
        sum += i % 2 == 0 ? odd[value] : value;
    }
    return QString(QChar(u'A' + sum % 26));
}

QString IBANNationalCheck::mod97Pair(QStringView part)
{
    if (!allDigits(part))
        return QString();
    return digitText(98 - mod97(u"00", mod97(part)), 2);
}

QString IBANNationalCheck::belgian(QStringView part)
{
    if (!allDigits(part))
        return QString();
    const int remainder = mod97(part);
    return digitText(remainder == 0 ? 97 : remainder, 2);
}

QString IBANNationalCheck::spanish(QStringView part)
{
    static const int weights[] = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
    if (!allDigits(part) || part.size() > 10)
        return QString();
    int sum = 0;
    const qsizetype offset = 10 - part.size();
    for (qsizetype i = 0; i < part.size(); ++i)
        sum += digitAt(part, i) * weights[offset + i];
    const int digit = 11 - sum % 11;
    return digitText(digit == 11 ? 0 : digit == 10 ? 1 : digit);
}

QString IBANNationalCheck::czech(QStringView part)
{
    static const int weights[] = {6, 3, 7, 9, 10, 5, 8, 4, 2};
    // The prefix weights 10 5 8 4 2 are the last five of the account's.
    return mod11Digit(part, weights);
}

QString IBANNationalCheck::norwegian(QStringView part)
{
    static const int weights[] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    return mod11Digit(part, weights);
}

QString IBANNationalCheck::weights9731(QStringView part)
{
    static const int weights[] = {9, 7, 3, 1};
    if (!allDigits(part))
        return QString();
    return digitText((10 - weightedFromLeft(part, weights) % 10) % 10);
}

QString IBANNationalCheck::weights3971(QStringView part)
{
    static const int weights[] = {3, 9, 7, 1};
    if (!allDigits(part))
        return QString();
    return digitText((10 - weightedFromLeft(part, weights) % 10) % 10);
}

QString IBANNationalCheck::mod11_10(QStringView part)
{
    if (!allDigits(part))
        return QString();
    int product = 10;
    for (const QChar c : part) {
        int sum = (product + (c.unicode() - '0')) % 10;
        if (sum == 0)
            sum = 10;
        product = sum * 2 % 11;
    }
    return digitText((11 - product) % 10);
}

QString IBANNationalCheck::estonian(QStringView part)
{
    static const int weights[] = {7, 3, 1};
    if (!allDigits(part))
        return QString();
    int sum = 0;
    for (qsizetype i = 0; i < part.size(); ++i)
        sum += digitAt(part, part.size() - 1 - i) * weights[i % 3];
    return digitText((10 - sum % 10) % 10);
}

QString IBANNationalCheck::luhn(QStringView part)
{
    if (!allDigits(part))
        return QString();
    return digitText(CreditCardGenerator::get_check_digit(part.toString()));
}

QString IBANNationalCheck::reserveZero(QStringView) { return QStringLiteral("0"); }

QString IBANNationalCheck::kennitala(QStringView)
{
    static const int weights[] = {3, 2, 7, 6, 5, 4, 3, 2};
    // People born 1940 to 2005; a draw whose check digit would be 10 is not
    // issued, so such draws are repeated.
    const QDate first(1940, 1, 1);
    const qint64 days = first.daysTo(QDate(2005, 12, 31));
    for (;;) {
        const QDate birth = first.addDays(RandomSource::uniform(0, days));
        const QString head =
            birth.toString(QStringLiteral("ddMMyy")) + digitText(static_cast<int>(RandomSource::uniform(20, 99)), 2);
        int sum = 0;
        for (int i = 0; i < 8; ++i)
            sum += digitAt(head, i) * weights[i];
        const int check = (11 - sum % 11) % 11;
        if (check == 10)
            continue;
        return head + digitText(check) + (birth.year() < 2000 ? QLatin1Char('9') : QLatin1Char('0'));
    }
}

bool IBANNationalCheck::hasRules(const QString &country)
{
    for (const CheckRow &row : kChecks) {
        if (country == QLatin1String(row.country))
            return true;
    }
    return false;
}

void IBANNationalCheck::apply(const QString &country, QString &bban)
{
    const auto rows = rowsByCountry().constFind(country);
    if (rows == rowsByCountry().constEnd())
        return;
    for (const CheckRow *const entry : *rows) {
        const CheckRow &row = *entry;
        const int end = row.from + row.length;
        if (end > bban.size())
            continue;
        QString check = row.rule(QStringView(bban).mid(row.from, row.length));
        for (int n = 0; check.isEmpty() && row.redraw >= 0 && n < kRedraws; ++n) {
            if (!allDigits(QStringView(bban).mid(row.redraw, end - row.redraw)))
                break;
            for (int i = row.redraw; i < end; ++i)
                bban[i] = QChar(u'0' + int(RandomSource::uniform(0, 9)));
            check = row.rule(QStringView(bban).mid(row.from, row.length));
        }
        if (!check.isEmpty() && row.at + check.size() <= bban.size())
            bban.replace(row.at, check.size(), check);
    }
}
