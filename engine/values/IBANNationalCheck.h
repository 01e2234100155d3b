#pragma once

#include <QString>
#include <QStringView>

// The national check digits that many countries keep inside the BBAN (the
// French RIB key, the Italian CIN, the Spanish control digits ...), one table
// of rules: for each IBAN country the part of the BBAN a rule reads and the
// positions it writes. Bank-grade validators check these digits besides the
// IBAN's own MOD 97-10 pair.
class IBANNationalCheck
{
public:
    // Writes the national check characters into a filled BBAN of the IBAN
    // country `country`; a country without them keeps its BBAN. A part that
    // admits no check digit (MOD 11 leaving 10) has its random digits drawn
    // anew. A part that is not all digits is left as it is.
    static void apply(const QString &country, QString &bban);
    // True when the country has national check digits in its BBAN.
    static bool hasRules(const QString &country);

    // The rules, each over the digits of its part; the empty text where the
    // part admits no check (or is not all digits).
    // France, Monaco: 97 - (89 bank + 15 branch + 3 account) mod 97, two digits
    // over bank 5, branch 5, account 11 (account letters read as the RIB does).
    static QString ribKey(QStringView part);
    // Italy, San Marino: the CIN letter over ABI, CAB and account.
    static QString cin(QStringView part);
    // ISO 7064 MOD 97-10 pair: part followed by it leaves 1 modulo 97.
    static QString mod97Pair(QStringView part);
    // Belgium: part mod 97, 97 for 0, two digits.
    static QString belgian(QStringView part);
    // Spain: weights 1, 2, 4, 8, 5, 10, 9, 7, 3, 6 aligned to the right of
    // the part (the bank and branch part counts two leading zeros).
    static QString spanish(QStringView part);
    // Czechia, Slovakia: the digit with weight 1 that makes the weighted sum
    // 0 modulo 11 (prefix weights 10 5 8 4 2 1, account 6 3 7 9 10 5 8 4 2 1).
    static QString czech(QStringView part);
    // Norway: MOD 11 with weights 5 4 3 2 7 6 5 4 3 2.
    static QString norwegian(QStringView part);
    // Hungary, Albania: weights 9 7 3 1 from the left, 10 minus the sum mod 10.
    static QString weights9731(QStringView part);
    // Poland: the bank code's digit, weights 3 9 7 1 from the left.
    static QString weights3971(QStringView part);
    // Croatia: ISO 7064 MOD 11,10.
    static QString mod11_10(QStringView part);
    // Estonia: weights 7 3 1 from the right.
    static QString estonian(QStringView part);
    // Finland: the Luhn digit.
    static QString luhn(QStringView part);
    // Turkey: the reserve digit, always 0.
    static QString reserveZero(QStringView part);
    // Iceland: a valid kennitala (birth date, two digits, check digit,
    // century digit) drawn anew.
    static QString kennitala(QStringView part);
};
