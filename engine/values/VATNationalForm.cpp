#include "engine/values/VATNationalForm.h"

#include "config/HelperClass.h"
#include "engine/values/CreditCardGenerator.h"
#include "engine/values/IBANNationalCheck.h"
#include "engine/values/Numbers.h"
#include "platform/RandomSource.h"

#include <initializer_list>

namespace {

QString digitText(qint64 value, int width = 1)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

// Where a number is made of several draws, each stands in a statement of its
// own, the last part first: the operands of + have no fixed order of
// evaluation, and this is the order the results have always been drawn in.

// A whole number drawn uniformly from low to high, zero-padded to width.
QString number(qint64 low, qint64 high, int width) { return digitText(RandomSource::uniform(low, high), width); }

// One of the characters of `choices`, drawn uniformly.
QString oneOf(const char *choices)
{
    const QString text = QString::fromLatin1(choices);
    return text.mid(RandomSource::index(int(text.size())), 1);
}

int digitAt(const QString &text, int i) { return text.at(i).unicode() - '0'; }

// Sum of digit times weight, the weights aligned to the right of the digits.
int weighted(const QString &digits, std::initializer_list<int> weights)
{
    int sum = 0;
    int i = int(digits.size()) - int(weights.size());
    for (const int weight : weights) {
        if (i >= 0)
            sum += digitAt(digits, i) * weight;
        ++i;
    }
    return sum;
}

int modulo(int value, int modulus) { return ((value % modulus) + modulus) % modulus; }

// The value 0 to 10 of a MOD 11 check over the weighted digits: with sign 1
// the check that brings the sum plus the check to `target`, with sign -1 the
// sum's own remainder (the check is subtracted).
int mod11Value(const QString &digits, std::initializer_list<int> weights, int sign = 1, int target = 0)
{
    return modulo(sign * (target - weighted(digits, weights)), 11);
}

// A MOD 11 value as its check digit: 10 admits none (the number is never
// issued), or is written as 0 where the national rule says so.
QString noTen(int value) { return value == 10 ? QString() : digitText(value); }
QString tenAsZero(int value) { return digitText(value % 10); }

// The digit that brings the weighted sum to a multiple of 10.
QString mod10Digit(const QString &digits, std::initializer_list<int> weights)
{
    return digitText(modulo(-weighted(digits, weights), 10));
}

QString luhnDigit(const QString &digits) { return digitText(CreditCardGenerator::get_check_digit(digits)); }

// Body and check, or the empty text when the body admits no check.
QString withCheck(const QString &body, const QString &check) { return check.isEmpty() ? QString() : body + check; }

// The number between the letters the country writes around it, or the empty
// text for a refused draw.
QString framed(const char *before, const QString &number, const char *after)
{
    return number.isEmpty() ? QString() : QLatin1String(before) + number + QLatin1String(after);
}

// The MOD 11 remainder over the first weights, or where that leaves 10 over
// the second; a second 10 counts as 0.
QString twoPassMod11(const QString &body, std::initializer_list<int> first, std::initializer_list<int> second)
{
    int check = weighted(body, first) % 11;
    if (check == 10)
        check = weighted(body, second) % 11;
    return digitText(check % 10);
}

// Draws until a draw admits its check characters; a MOD 11 rule refuses one
// draw in eleven, so few draws are ever repeated.
QString redrawn(QString (*draw)())
{
    for (;;) {
        QString number = draw();
        if (!number.isEmpty())
            return number;
    }
}

// Austria: "U", 7 digits and the check 6 minus their Luhn sum, modulo 10.
QString austria()
{
    const QString body = HelperClass::RandomNumber(7);
    return QStringLiteral("U") + body + digitText(modulo(6 - CreditCardGenerator::luhn_checksum(body), 10));
}

// Belgium: 7 digits and 97 minus their remainder modulo 97.
QString belgium()
{
    const QString digits = HelperClass::RandomNumber(7);
    return digits + digitText(97 - digits.toLongLong() % 97, 2);
}

// Bulgaria (legal entities): 8 digits, weights 1 to 8 modulo 11, and where
// that leaves 10, weights 3 to 10; a second 10 counts as 0.
QString bulgaria()
{
    const QString body = number(10000000, 99999999, 8);
    return body + twoPassMod11(body, {1, 2, 3, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8, 9, 10});
}

// Switzerland: the business number E and 9 digits (weights 5 4 3 2 7 6 5 4,
// MOD 11), followed by the tax's abbreviation.
QString switzerland()
{
    const QString body = number(10000000, 99999999, 8);
    return framed("E", withCheck(body, noTen(mod11Value(body, {5, 4, 3, 2, 7, 6, 5, 4}))), "MWST");
}

// Cyprus: companies' 10 and 6 digits, then the check letter over the 8 digits
// (the odd positions counted as in the Italian CIN).
QString cyprus()
{
    const QString body = QStringLiteral("10") + HelperClass::RandomNumber(6);
    return body + IBANNationalCheck::cin(body);
}

// Czechia (legal entities): 7 digits not beginning with 9 and the MOD 11
// check over weights 8 to 2, 10 written as 0 and 11 as 1.
QString czechia()
{
    const QString body = number(0, 8999999, 7);
    const int value = mod11Value(body, {8, 7, 6, 5, 4, 3, 2});
    return body + digitText((value == 0 ? 1 : value) % 10);
}

// Germany: 8 digits not beginning with 0 and the ISO 7064 MOD 11,10 digit.
QString germany()
{
    const QString rest = HelperClass::RandomNumber(7);
    const QString digits = QString::number(RandomSource::uniform(1, 9)) + rest;
    return digits + QString::number(Numbers::Mod11_10(digits));
}

// Denmark: 7 digits not beginning with 0, weights 2 7 6 5 4 3 2 and 1, MOD 11.
QString denmark()
{
    const QString body = number(1000000, 9999999, 7);
    return withCheck(body, noTen(mod11Value(body, {2, 7, 6, 5, 4, 3, 2})));
}

// Estonia: 10 and 6 digits, weights 3 7 1 repeated and 1, MOD 10.
QString estonia()
{
    const QString body = QStringLiteral("10") + HelperClass::RandomNumber(6);
    return body + mod10Digit(body, {3, 7, 1, 3, 7, 1, 3, 7});
}

// Spain (companies): the letter of the legal form (A, B), 7 digits, and the
// Luhn digit of the 7 digits.
QString spain()
{
    const QString body = HelperClass::RandomNumber(7);
    return oneOf("AB") + body + luhnDigit(body);
}

// Finland: 7 digits, weights 7 9 10 5 8 4 2 and 1, MOD 11.
QString finland()
{
    const QString body = HelperClass::RandomNumber(7);
    return withCheck(body, noTen(mod11Value(body, {7, 9, 10, 5, 8, 4, 2})));
}

// France and Monaco: the key (the number followed by 12, modulo 97) before
// the 9 digits.
QString withFrenchKey(const QString &digits)
{
    return digitText((digits + QStringLiteral("12")).toLongLong() % 97, 2) + digits;
}

// France: the key and the company number (8 digits and their Luhn digit).
QString france()
{
    const QString body = number(10000000, 99999999, 8);
    return withFrenchKey(body + luhnDigit(body));
}

// Monaco: quoted as French, the key, 000 and 6 digits.
QString monaco() { return withFrenchKey(QStringLiteral("000") + number(1, 999999, 6)); }

// Greece: 8 digits, weights the powers of two 256 to 2, remainder modulo 11,
// 10 written as 0.
QString greece()
{
    const QString body = HelperClass::RandomNumber(8);
    return body + tenAsZero(mod11Value(body, {256, 128, 64, 32, 16, 8, 4, 2}, -1));
}

// Croatia: 10 digits and the ISO 7064 MOD 11,10 digit.
QString croatia()
{
    const QString body = number(1000000000, 9999999999, 10);
    return body + QString::number(Numbers::Mod11_10(body));
}

// Hungary (companies): 7 digits beginning with 1 or 2, weights 9 7 3 1
// repeated, MOD 10.
QString hungary()
{
    const QString body = number(1000000, 2999999, 7);
    return body + mod10Digit(body, {9, 7, 3, 1, 9, 7, 3});
}

// Ireland: 7 digits and the check letter, weights 8 to 2, modulo 23.
QString ireland()
{
    static const char letters[] = "WABCDEFGHIJKLMNOPQRSTUV";
    const QString body = HelperClass::RandomNumber(7);
    return body + QLatin1Char(letters[weighted(body, {8, 7, 6, 5, 4, 3, 2}) % 23]);
}

// Iceland: 6 digits, no check digit.
QString iceland() { return number(100000, 999999, 6); }

// Italy: the company's 7 digits (not all 0), the province 001 to 100 and the
// Luhn digit.
QString italy()
{
    const QString province = number(1, 100, 3);
    const QString body = number(1, 9999999, 7) + province;
    return body + luhnDigit(body);
}

// Lithuania (legal entities): 7 digits, 1, and the check over the 8 digits:
// weights 1 to 9 repeated modulo 11, where that leaves 10 weights 3 to 9,
// 1, 2, and a second 10 counts as 0.
QString lithuania()
{
    const QString body = HelperClass::RandomNumber(7) + QStringLiteral("1");
    return body + twoPassMod11(body, {1, 2, 3, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8, 9, 1});
}

// Luxembourg: 6 digits and their remainder modulo 89.
QString luxembourg()
{
    const QString body = number(100000, 999999, 6);
    return body + digitText(body.toLongLong() % 89, 2);
}

// Latvia (legal entities): 4000, 6 digits, and the digit that makes the sum
// over weights 9 1 4 8 3 10 2 5 7 6 and 1 leave 3 modulo 11.
QString latvia()
{
    const QString body = QStringLiteral("4000") + HelperClass::RandomNumber(6);
    return withCheck(body, noTen(mod11Value(body, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6}, 1, 3)));
}

// Malta: 6 digits not beginning with 0 and two check digits that bring the
// sum over weights 3 4 6 7 8 9 to a multiple of 37.
QString malta()
{
    const QString body = number(100000, 999999, 6);
    return body + digitText(modulo(-weighted(body, {3, 4, 6, 7, 8, 9}), 37), 2);
}

// Netherlands: the 9-digit company number (the 11-test: weights 9 to 2 and
// minus 1), then B and the two digits of the registration.
QString netherlands()
{
    const QString body = number(1, 99999999, 8);
    const QString rsin = withCheck(body, noTen(mod11Value(body, {9, 8, 7, 6, 5, 4, 3, 2}, -1)));
    return rsin.isEmpty() ? QString() : rsin + QLatin1Char('B') + number(1, 9, 2);
}

// Norway: the organisation number (8 or 9, 7 digits, weights 3 2 7 6 5 4 3 2
// and 1, MOD 11), followed by MVA.
QString norway()
{
    const QString body = number(80000000, 99999999, 8);
    return framed("", withCheck(body, noTen(mod11Value(body, {3, 2, 7, 6, 5, 4, 3, 2}))), "MVA");
}

// Poland: 9 digits not beginning with 0, the check is their remainder over
// weights 6 5 7 2 3 4 5 6 7 modulo 11.
QString poland()
{
    const QString body = number(100000000, 999999999, 9);
    return withCheck(body, noTen(mod11Value(body, {6, 5, 7, 2, 3, 4, 5, 6, 7}, -1)));
}

// Portugal (companies): 5, 7 digits, and the MOD 11 check over weights 9 to
// 2, 10 written as 0.
QString portugal()
{
    const QString body = QStringLiteral("5") + HelperClass::RandomNumber(7);
    return body + tenAsZero(mod11Value(body, {9, 8, 7, 6, 5, 4, 3, 2}));
}

// Romania: 7 digits not beginning with 0 and the check: ten times the sum
// over weights 7 5 3 2 1 7 5 3 2 (aligned to the right), modulo 11, 10 as 0.
QString romania()
{
    const QString body = number(1000000, 9999999, 7);
    return body + digitText(10 * weighted(body, {7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11 % 10);
}

// Sweden: the organisation number (556, 6 digits and the Luhn digit),
// followed by 01.
QString sweden()
{
    const QString body = QStringLiteral("556") + HelperClass::RandomNumber(6);
    return body + luhnDigit(body) + QStringLiteral("01");
}

// Slovenia: 7 digits not beginning with 0 and 11 minus their sum over
// weights 8 to 2 modulo 11; the remainders 0 and 1 give no digit.
QString slovenia()
{
    const QString body = number(1000000, 9999999, 7);
    const int value = mod11Value(body, {8, 7, 6, 5, 4, 3, 2});
    return value == 0 || value == 10 ? QString() : body + digitText(value);
}

// Slovakia: 10 digits, the first not 0, the third 2, 3, 4, 7, 8 or 9, the
// whole number a multiple of 11.
QString slovakia()
{
    const QString last = HelperClass::RandomNumber(6);
    const QString third = oneOf("234789");
    const QString second = HelperClass::RandomNumber(1);
    const QString body = number(1, 9, 1) + second + third + last;
    return withCheck(body, noTen(modulo(-int(body.toLongLong() * 10 % 11), 11)));
}

// San Marino: the 5-digit economic operator code.
QString sanMarino() { return number(10000, 99999, 5); }

// Andorra: the letter of the company form (A, L), 7 and 5 digits, and the
// control letter.
QString andorra()
{
    const QString control = oneOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QString digits = number(700000, 799999, 6);
    return oneOf("AL") + digits + control;
}

// Serbia: 1, 7 digits and the ISO 7064 MOD 11,10 digit.
QString serbia()
{
    const QString body = QStringLiteral("1") + HelperClass::RandomNumber(7);
    return body + QString::number(Numbers::Mod11_10(body));
}

// North Macedonia (legal entities): 4, 11 digits and the MOD 11 check over
// weights 7 6 5 4 3 2 repeated, 10 written as 0.
QString northMacedonia()
{
    const QString body = QStringLiteral("4") + HelperClass::RandomNumber(11);
    return body + tenAsZero(mod11Value(body, {7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2}));
}

// Montenegro (legal entities): 02, 5 digits and the MOD 11 check over
// weights 8 to 2, 10 written as 0.
QString montenegro()
{
    const QString body = QStringLiteral("02") + HelperClass::RandomNumber(5);
    return body + tenAsZero(mod11Value(body, {8, 7, 6, 5, 4, 3, 2}));
}

// Albania: the letter of the issuing decade (J, K, L), 8 digits and the
// control letter.
QString albania()
{
    const QString control = oneOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QString digits = HelperClass::RandomNumber(8);
    return oneOf("JKL") + digits + control;
}

// Turkey: 9 digits and the check: for each digit, counted from the right as
// i = 1 to 9, (digit + i) mod 10, times 2 to the i modulo 9 (9 for 0, and
// nothing for a 0 first), summed; the check is 10 minus the sum, modulo 10.
QString turkey()
{
    const QString body = HelperClass::RandomNumber(9);
    int sum = 0;
    for (int i = 1; i <= 9; ++i) {
        const int shifted = (digitAt(body, 9 - i) + i) % 10;
        if (shifted != 0) {
            const int value = (shifted << i) % 9;
            sum += value == 0 ? 9 : value;
        }
    }
    return body + digitText(modulo(-sum, 10));
}

// United Kingdom: 7 digits not beginning with 0 and two check digits that
// bring the sum over weights 8 to 2 to a multiple of 97.
QString unitedKingdom()
{
    const QString body = number(1000000, 9999999, 7);
    return body + digitText(modulo(-weighted(body, {8, 7, 6, 5, 4, 3, 2}), 97), 2);
}

struct FormRow
{
    const char *country;   // the data-set code
    const char *prefix;    // the prefix the number is quoted with
    QString (*national)(); // the empty text for a draw the rule refuses
};

const FormRow kForms[] = {
    {"AT", "AT", &austria},    {"BE", "BE", &belgium},  {"BG", "BG", &bulgaria},       {"CH", "CH", &switzerland},
    {"CY", "CY", &cyprus},     {"CZ", "CZ", &czechia},  {"DE", "DE", &germany},        {"DK", "DK", &denmark},
    {"EE", "EE", &estonia},    {"ES", "ES", &spain},    {"FI", "FI", &finland},        {"FR", "FR", &france},
    {"MC", "FR", &monaco},     {"GR", "EL", &greece},   {"HR", "HR", &croatia},        {"HU", "HU", &hungary},
    {"IE", "IE", &ireland},    {"IS", "IS", &iceland},  {"IT", "IT", &italy},          {"LT", "LT", &lithuania},
    {"LU", "LU", &luxembourg}, {"LV", "LV", &latvia},   {"MT", "MT", &malta},          {"NL", "NL", &netherlands},
    {"NO", "NO", &norway},     {"PL", "PL", &poland},   {"PT", "PT", &portugal},       {"RO", "RO", &romania},
    {"SE", "SE", &sweden},     {"SI", "SI", &slovenia}, {"SK", "SK", &slovakia},       {"SM", "SM", &sanMarino},
    {"AD", "AD", &andorra},    {"RS", "RS", &serbia},   {"MK", "MK", &northMacedonia}, {"ME", "ME", &montenegro},
    {"AL", "AL", &albania},    {"TR", "TR", &turkey},   {"UK", "GB", &unitedKingdom},
};

const FormRow *formOf(const QString &country)
{
    for (const FormRow &row : kForms) {
        if (country == QLatin1String(row.country))
            return &row;
    }
    return nullptr;
}

} // namespace

QString VATNationalForm::create(const QString &country)
{
    const FormRow *row = formOf(country);
    if (!row)
        return QString();
    return QString::fromLatin1(row->prefix) + redrawn(row->national);
}

bool VATNationalForm::hasRule(const QString &country) { return formOf(country) != nullptr; }
