#pragma once

#include <QChar>
#include <QString>

#include <functional>

// Numbers of the AnyNumber column: a number built from the pattern of
// SpecialNumber, or, for the keywords "VAT" and "PERSID", a national VAT number
// or a Czech/Slovak birth number.
class Numbers
{
public:
    // One random character of a class letter ("N" digit, "U" capital, "A"
    // letter, "X" digit or capital, "1"/"2" the passport sets); any other
    // character comes back unchanged. The run hands in its character classes.
    using CharDrawer = std::function<QChar(QChar classLetter)>;

    explicit Numbers(CharDrawer randomChar);

    // ISO 7064 MOD 11,10 check digit over a string of decimal digits.
    static int Mod11_10(const QString &digits);

    // The established interface: these names are fixed.

    // The number for the pattern `anyNumber`. Birth date parts are decimal
    // texts without leading zeros, the year with four digits.
    QString CreateAnyNumber(const QString &anyNumber, const QString &countryname, const QString &thisGender,
                            const QString &thisForename, const QString &thisLastname, const QString &thisYear,
                            const QString &thisMonth, const QString &thisDay) const;

    // The birth number YYMMDD/NNNN (month + 50 for women, the ten digits a
    // multiple of 11) for CZ and SK; the empty text for every other country.
    static QString CreatePERSID(const QString &countryname, const QString &thisYear, const QString &thisMonth,
                                const QString &thisDay, const QString &thisGender);
    // The VAT number of the country in its national layout with its check
    // characters where the country has a rule (VATNationalForm), else the
    // code and 12 random digits.
    static QString CreateVAT(const QString &countryname);
    // True when the sum of the decimal digits of the text is a multiple of 11.
    static bool quermod11(const QString &number);

private:
    CharDrawer m_randomChar;
};
