/*
 * Builds numbers as text. CreateAnyNumber is the way in: the keywords VAT and PERSID branch off to
 * CreateVAT and CreatePERSID, and other text is read once from left to right as a pattern, in
 * which runs of token letters become personal data, class letters become random characters and the
 * rest is copied. The one piece of state is the character drawer given to the constructor; the
 * remaining methods are static and keep nothing between calls.
 */
#include "engine/values/Numbers.h"

#include "config/HelperClass.h"
#include "engine/values/VATNationalForm.h"

#include <utility>

namespace {

bool isToken(QChar c)
{
    return c == QLatin1Char('Y') || c == QLatin1Char('M') || c == QLatin1Char('D') || c == QLatin1Char('F')
        || c == QLatin1Char('L');
}

bool isClassLetter(QChar c)
{
    // L and M are absent because isToken claims them for last name and month.
    return c == QLatin1Char('N') || c == QLatin1Char('U') || c == QLatin1Char('A') || c == QLatin1Char('X')
        || c == QLatin1Char('1') || c == QLatin1Char('2');
}

QString twoDigits(const QString &number) { return number.rightJustified(2, QLatin1Char('0')); }

// The value of a run of `length` token letters `token`.
QString tokenValue(QChar token, int length, const QString &forename, const QString &lastname, const QString &year,
                   const QString &month, const QString &day)
{
    QString source;
    switch (token.unicode()) {
    case 'Y': source = year; break;
    case 'M': source = month; break;
    case 'D': source = day; break;
    case 'F': source = forename; break;
    default: source = lastname; break;
    }
    // A missing value keeps the width of its run: DD without a day gives two hyphens.
    if (source.isEmpty())
        return QString(length, QLatin1Char('-'));

    // For 1987, YY gives 87 and YYYY gives 1987; month 3 gives 03 even for a single M. For Anna,
    // FF gives AN, while three or more letters give the whole name, ANNA.
    switch (token.unicode()) {
    case 'Y': return length >= 3 ? source.rightJustified(4, QLatin1Char('0')) : twoDigits(source).right(2);
    case 'M':
    case 'D': return twoDigits(source);
    default: return length >= 3 ? source.toUpper() : source.left(length).toUpper();
    }
}

} // namespace

Numbers::Numbers(CharDrawer randomChar)
    : m_randomChar(std::move(randomChar))
{
}

QString Numbers::CreateAnyNumber(const QString &anyNumber, const QString &countryname, const QString &thisGender,
                                 const QString &thisForename, const QString &thisLastname, const QString &thisYear,
                                 const QString &thisMonth, const QString &thisDay) const
{
    if (anyNumber == QLatin1String("VAT"))
        return CreateVAT(countryname);
    if (anyNumber == QLatin1String("PERSID"))
        return CreatePERSID(countryname, thisYear, thisMonth, thisDay, thisGender);

    QString result;
    QChar token;
    int runLength = 0;
    // Writes the value of the pending run and ends it.
    const auto SetBack = [&]() {
        if (runLength > 0)
            result += tokenValue(token, runLength, thisForename, thisLastname, thisYear, thisMonth, thisDay);
        runLength = 0;
    };

    for (const QChar c : anyNumber) {
        // Only token letters start a run, so NN is two separate draws.
        if (runLength > 0 && c == token) {
            ++runLength;
            continue;
        }
        SetBack();
        // Calling an empty drawer would throw, so without one the class letters are copied as they
        // stand.
        if (isToken(c)) {
            token = c;
            runLength = 1;
        } else if (isClassLetter(c) && m_randomChar) {
            result += m_randomChar(c);
        } else {
            result += c;
        }
    }
    // The last run has no following character to end it.
    SetBack();
    return result;
}

QString Numbers::CreatePERSID(const QString &countryname, const QString &thisYear, const QString &thisMonth,
                              const QString &thisDay, const QString &thisGender)
{
    if (countryname != QLatin1String("CZ") && countryname != QLatin1String("SK"))
        return QString();

    bool yearOk = false, monthOk = false, dayOk = false;
    const int year = thisYear.toInt(&yearOk);
    int month = thisMonth.toInt(&monthOk);
    const int day = thisDay.toInt(&dayOk);
    // toInt also fails on an empty text, so a missing date part gives no number at all.
    if (!yearOk || !monthOk || !dayOk || year < 0 || month < 0 || day < 0)
        return QString();
    if (thisGender.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0)
        month += 50;

    // A woman born on 7 March 1985 gets 855307.
    const QString date = QString::number(year % 100).rightJustified(2, QLatin1Char('0'))
        + QString::number(month).rightJustified(2, QLatin1Char('0'))
        + QString::number(day).rightJustified(2, QLatin1Char('0'));

    // Numbers given before 1954 carry three digits and no check digit.
    if (year < 1954)
        return date + QLatin1Char('/') + HelperClass::RandomNumber(3);

    // Ten digits whose whole number is a multiple of 11: the last digit is the
    // remainder of the first nine. A remainder of 10 has no digit; one step of
    // the ninth digit moves the remainder by one, away from 10.
    QString serial = HelperClass::RandomNumber(3);
    // Captures serial by reference, so the final call sees a changed ninth digit. Appending the
    // remainder works because 10 is -1 modulo 11: 855307124 leaves 1, and 8553071241 is a multiple
    // of 11.
    auto remainder = [&]() { return (date + serial).toLongLong() % 11; };
    if (remainder() == 10) {
        const int ninth = serial.at(2).digitValue();
        // A ninth digit of 9 wraps to 0, which takes nine off the number and turns the remainder
        // 10 into 1; the other digits bring it to 0.
        serial[2] = QLatin1Char(static_cast<char>('0' + (ninth + 1) % 10));
    }
    return date + QLatin1Char('/') + serial + QString::number(remainder());
}

bool Numbers::quermod11(const QString &number)
{
    // Characters that are not digits are skipped, so a text without digits has the sum 0 and
    // passes.
    int sum = 0;
    for (const QChar c : number) {
        if (c.isDigit())
            sum += c.digitValue();
    }
    return sum % 11 == 0;
}

int Numbers::Mod11_10(const QString &digits)
{
    // Expects digits only. For the text 1, the sum is 11 % 10 = 1, the product 2 and the check
    // digit 9.
    int product = 10;
    for (const QChar c : digits) {
        int sum = (product + c.digitValue()) % 10;
        // Taking 0 as 10 keeps the product from becoming 0, so the check value stays within 1 to
        // 10 and only 10 needs mapping to a digit.
        if (sum == 0)
            sum = 10;
        product = (2 * sum) % 11;
    }
    const int check = 11 - product;
    return check == 10 ? 0 : check;
}

QString Numbers::CreateVAT(const QString &countryname)
{
    const QString national = VATNationalForm::create(countryname);
    if (!national.isEmpty())
        return national;
    // Countries without a national rule keep the code and 12 random digits.
    return countryname + HelperClass::RandomNumber(12);
}
