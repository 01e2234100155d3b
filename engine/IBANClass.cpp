/*
 * Draws the national parts of an IBAN for a country code and joins them. CreateIBAN takes the part
 * lengths from the world table with per-country overrides, draws bank, branch and account,
 * reshapes them by country rule and passes them to IBANGenerator; the negative setting bypasses
 * these steps and yields the code plus digits. Until SetConfig runs, the member defaults apply.
 * The lengths of the last country are kept between calls, so consecutive records of one country
 * need one table scan.
 */
#include "IBANClass.h"

#include "ConfigRecord.h"
#include "DataTable.h"
#include "HelperClass.h"
#include "IBANGenerator.h"
#include "MinMax.h"
#include "RandomSource.h"

#include <QSet>

#include <limits>

namespace {

const QSet<QString> &countriesWithoutIban()
{
    static const QSet<QString> codes{
        QStringLiteral("US"), QStringLiteral("CA"), QStringLiteral("IN"), QStringLiteral("MX"),
        QStringLiteral("AM"), QStringLiteral("ID"), QStringLiteral("AU"), QStringLiteral("JP"),
        QStringLiteral("NZ"), QStringLiteral("ZA"), QStringLiteral("KG")};
    return codes;
}

// Check digit of the Hungarian bank and account parts: weights 9, 7, 3, 1
// from the left. A character that is not a digit counts as 0.
QChar hungarianCheckDigit(const QString &digits)
{
    static const int weights[] = {9, 7, 3, 1};
    int sum = 0;
    for (int i = 0; i < digits.size(); ++i) {
        const int digit = digits.at(i).isDigit() ? digits.at(i).digitValue() : 0;
        sum += digit * weights[i % 4];
    }
    // The outer remainder turns 10 into 0 when the sum is a multiple of ten. For 1234567 the sum
    // is 144, so the digit is 6; an empty string gives 0.
    return QChar(static_cast<ushort>('0' + (10 - sum % 10) % 10));
}

// Empty, non-numeric, zero and negative fields become 0; a negative length would make
// QString::left return the whole string.
int toLength(const QString &field)
{
    bool ok = false;
    const int value = field.toInt(&ok);
    return ok && value > 0 ? value : 0;
}

} // namespace

void IBANClass::SetConfig(const ConfigRecord &config)
{
    IBANSpaces = config.boolean(QStringLiteral("IBANSpace"));
    m_negative = config.boolean(QStringLiteral("NegIBAN"));
    m_min = config.integer(QStringLiteral("MinIBAN"));
    m_max = config.integer(QStringLiteral("MaxIBAN"));
}

QPair<qint64, qint64> IBANClass::MinMax(qint64 mymin, qint64 mymax, qint64 absmin, qint64 absmax)
{
    // Settings beyond the int range are clamped first; the bounds are small.
    auto bounded = [](qint64 value) {
        return static_cast<int>(qBound(qint64(std::numeric_limits<int>::min()), value,
                                               qint64(std::numeric_limits<int>::max())));
    };
    // The leading :: is needed: plain MinMax would name this member function and call itself. The
    // pair 30 and 10 within 4 to 32 comes out as 9 and 10.
    const QPair<int, int> pair = ::MinMax(bounded(mymin), bounded(mymax), bounded(absmin), bounded(absmax));
    return qMakePair<qint64, qint64>(pair.first, pair.second);
}

QString IBANClass::IBAN_Spaces(const QString &text)
{
    // Room for a blank after each full group: 22 characters need 27. For 16 characters the loop
    // fills 20, and the final blank is chopped afterwards.
    QString result(text.size() + text.size() / 4, Qt::Uninitialized);
    QChar *out = result.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        *out++ = text.at(i);
        if (i % 4 == 3)
            *out++ = QLatin1Char(' ');
    }
    result.resize(out - result.constData());
    while (result.endsWith(QLatin1Char(' ')))
        result.chop(1);
    return result;
}

// Full parts give 7 + 1 + 15 + 1 = 24 characters; shorter input is not padded. Bank 1234567
// becomes 12345676.
QString IBANClass::calcHU(const QString &bank, const QString &account)
{
    const QString bankPart = bank.left(7);
    const QString accountPart = account.left(15);
    return bankPart + hungarianCheckDigit(bankPart) + accountPart + hungarianCheckDigit(accountPart);
}

IBANClass::Lengths IBANClass::lengthsFor(const QString &country, const DataTable &worldIban)
{
    // A country missing from the table starts with zero lengths. The overrides come after the
    // search so that they prevail: CZ keeps the table's bank and branch lengths but gets account
    // length 10.
    Lengths lengths;
    for (int i = 0; i < worldIban.rowCount(); ++i) {
        if (worldIban.field(i, 0).compare(country, Qt::CaseInsensitive) == 0) {
            lengths.bank = toLength(worldIban.field(i, 3));
            lengths.branch = toLength(worldIban.field(i, 4));
            lengths.account = toLength(worldIban.field(i, 5));
            break;
        }
    }
    if (country == QLatin1String("CZ"))
        lengths.account = 10;
    else if (country == QLatin1String("BE"))
        lengths.account = 7;
    else if (country == QLatin1String("NL"))
        lengths.account = 9;
    else if (country == QLatin1String("BA"))
        lengths.account = 8;
    else if (country == QLatin1String("UK") || country == QLatin1String("IE"))
        lengths = Lengths{4, 6, 8};
    else if (country == QLatin1String("EE"))
        lengths.account = 11;
    else if (country == QLatin1String("LV")) {
        lengths.bank = 4;
        lengths.account = 13;
    }
    return lengths;
}

const IBANClass::Lengths &IBANClass::cachedLengths(const QString &country, const DataTable &worldIban)
{
    // The table is recognised by its address and row count, so reuse relies on its contents
    // staying the same while those do.
    if (m_lengthsTable != &worldIban || m_lengthsRows != worldIban.rowCount()
        || m_lengthsCountry != country) {
        m_lengths = lengthsFor(country, worldIban);
        m_lengthsTable = &worldIban;
        m_lengthsRows = worldIban.rowCount();
        m_lengthsCountry = country;
    }
    return m_lengths;
}

QString IBANClass::CreateIBAN(const QString &country, const DataTable &worldIban,
                              const DataTable &bankCodes, const DataTable &ukSortCodes,
                              const DataTable &ieSortCodes)
{
    // This test precedes the negative setting, so these countries get N/A in either mode.
    if (countriesWithoutIban().contains(country))
        return QStringLiteral("N/A");

    // Only the IBAN itself carries GB; the length lookup and the country rules still compare with
    // UK.
    const QString code = country == QLatin1String("UK") ? QStringLiteral("GB") : country;
    QString value;
    if (m_negative) {
        // Meant to be malformed: the code and a number of digits counted from min.
        const auto bounds = MinMax(m_min, m_max, 4, 32);
        const qint64 low = bounds.first - 2;
        // MinMax can return a reversed pair: settings 0 and 1 give 4 and 1, so low is 2, above the
        // maximum. The check keeps such a range away from uniform.
        const qint64 r = bounds.second >= low ? RandomSource::uniform(low, bounds.second) : low;
        value = code + HelperClass::RandomNumber(static_cast<int>(r - bounds.first));
    } else {
        const Lengths lengths = cachedLengths(country, worldIban);

        // Base rules.
        QStringList entry;
        if (!bankCodes.isEmpty()) {
            const QStringList &row = bankCodes.row(bankCodes.randomIndex());
            // The IT and MC rules read the second field, so a shorter row counts as no entry.
            if (row.size() >= 2)
                entry = row;
        }
        const bool hasEntry = !entry.isEmpty();
        // A bank code made of letters is drawn as capitals, as the registry
        // wants it; elsewhere as digits.
        const bool alphabetic = IBANGenerator::bankIsAlphabetic(code);
        auto randomBank = [&](int n) {
            return alphabetic ? HelperClass::RandomChars(n) : HelperClass::RandomNumber(n);
        };
        QString bank = hasEntry ? entry.at(0).left(lengths.bank) : randomBank(lengths.bank);
        int accountDigits = 0;
        // An account length of 10 draws between 4 and 10 digits, a length of 3 between 1 and 3,
        // and 0 none.
        if (lengths.account > 4)
            accountDigits = static_cast<int>(RandomSource::uniform(4, lengths.account));
        else if (lengths.account > 0)
            accountDigits = static_cast<int>(RandomSource::uniform(1, lengths.account));
        QString account = HelperClass::RandomNumber(accountDigits);
        QString branch = HelperClass::RandomNumber(lengths.branch);

        auto sortCode = [&](const DataTable &codes) {
            return codes.isEmpty() ? QString() : codes.field(codes.randomIndex(), 0).left(lengths.branch);
        };

        // Country rules.
        if (country == QLatin1String("TR")) {
            // Replaces the bank taken from the table and the shortened account with digits drawn
            // for the full lengths.
            bank = HelperClass::RandomNumber(lengths.bank);
            branch.clear();
            account = HelperClass::RandomNumber(lengths.account);
        } else if (country == QLatin1String("FR")) {
            bank = ((hasEntry ? entry.at(0) : QString()) + HelperClass::RandomNumber(lengths.branch)).left(4);
        } else if (country == QLatin1String("UK")) {
            bank = hasEntry ? entry.at(0).left(lengths.bank) : HelperClass::RandomChars(lengths.bank);
            if (bank.size() != 4)
                bank = HelperClass::RandomChars(4);
            branch = sortCode(ukSortCodes);
        } else if (country == QLatin1String("IE")) {
            bank = hasEntry ? entry.at(0).left(lengths.bank) : HelperClass::RandomChars(lengths.bank);
            branch = sortCode(ieSortCodes);
        } else if (country == QLatin1String("IT")) {
            if (hasEntry)
                branch = entry.at(1);
        } else if (country == QLatin1String("PT")) {
            // The first two characters are padded with zeros on the left: 35 becomes 0035 at a
            // bank length of 4.
            if (hasEntry)
                bank = entry.at(0).left(2).rightJustified(lengths.bank, QLatin1Char('0'));
        } else if (country == QLatin1String("MC")) {
            branch = ((hasEntry ? entry.at(1) : QString()) + HelperClass::RandomNumber(lengths.branch)).left(5);
        } else if (country == QLatin1String("HU")) {
            const QString joined = calcHU(bank, account);
            bank = joined.left(lengths.bank);
            branch.clear();
            account = joined.left(8).left(lengths.account);
        } else if (country == QLatin1String("BG")) {
            branch = branch.left(4) + QStringLiteral("10");
        } else if (country == QLatin1String("GR")) {
            // Drawing a full bank length behind the two stored characters leaves enough to cut
            // from: at length 3, five characters are cut to three.
            if (hasEntry)
                bank = (entry.at(0).left(2) + HelperClass::RandomNumber(lengths.bank)).left(lengths.bank);
        } else if (country == QLatin1String("LV")) {
            if (hasEntry)
                bank = entry.at(0).mid(4).left(lengths.bank);
        }

        value = IBANGenerator::generate_iban(code, bank, branch, account);
        // The fallback counts two check positions plus the three parts: UK lengths 4, 6 and 8 ask
        // for 20 digits after GB.
        if (value.isEmpty()) {
            // A bank, branch or sort code that is not alphanumeric: no check digits.
            value = code + HelperClass::RandomNumber(2 + lengths.bank + lengths.branch + lengths.account);
        }
    }

    if (IBANSpaces && value != QLatin1String("N/A"))
        value = IBAN_Spaces(value);
    return value;
}
