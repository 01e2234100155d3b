/*
 * Builds an IBAN for a country code, either with a real layout and check digits or deliberately
 * malformed, as the settings say. CreateIBAN is the entry point and relies on SetConfig having
 * filled the settings. The regular path looks up the part lengths, draws a bank, branch and
 * account by base rules, lets a country rule overwrite some of them, and hands the parts to
 * IBANGenerator. Lengths and sort code pairs are kept in members between calls, so a run over the
 * same tables does not search them again.
 */
#include "engine/values/IBANClass.h"

#include "config/ConfigRecord.h"
#include "config/HelperClass.h"
#include "engine/DataTable.h"
#include "engine/MinMax.h"
#include "engine/values/IBANGenerator.h"
#include "engine/values/IBANNationalCheck.h"
#include "platform/RandomSource.h"

#include <QSet>

#include <limits>

namespace {

// Matched exactly and in capitals by CreateIBAN, before any number is drawn.
const QSet<QString> &countriesWithoutIban()
{
    static const QSet<QString> codes{QStringLiteral("US"), QStringLiteral("CA"), QStringLiteral("IN"),
                                     QStringLiteral("MX"), QStringLiteral("AM"), QStringLiteral("ID"),
                                     QStringLiteral("AU"), QStringLiteral("JP"), QStringLiteral("NZ"),
                                     QStringLiteral("ZA"), QStringLiteral("KG")};
    return codes;
}

// Text that is empty, not a number, zero or negative gives 0, so a part with such a field has no
// characters rather than a negative count.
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

// Narrowing a qint64 straight to int could turn a huge setting into a small or negative one, hence
// the clamp before the int helper is called.
QPair<qint64, qint64> IBANClass::MinMax(qint64 mymin, qint64 mymax, qint64 absmin, qint64 absmax)
{
    // Settings beyond the int range are clamped first; the bounds are small.
    auto bounded = [](qint64 value) {
        return static_cast<int>(
            qBound(qint64(std::numeric_limits<int>::min()), value, qint64(std::numeric_limits<int>::max())));
    };
    // The leading :: is needed: inside the class the plain name finds this member, not the free
    // function.
    const QPair<int, int> pair = ::MinMax(bounded(mymin), bounded(mymax), bounded(absmin), bounded(absmax));
    return qMakePair<qint64, qint64>(pair.first, pair.second);
}

// Puts a space after every fourth character. The buffer is sized for exactly that: 22 characters
// need 22 + 5 = 27. A length that divides by four ends in a space, which the loop at the end
// removes: 24 grow to 30 and come back as 29.
QString IBANClass::IBAN_Spaces(const QString &text)
{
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

// Each part is followed by its own check value, computed over that part alone. Input longer than 7
// or 15 characters is cut; shorter input is not padded.
QString IBANClass::calcHU(const QString &bank, const QString &account)
{
    const QString bankPart = bank.left(7);
    const QString accountPart = account.left(15);
    return bankPart + IBANNationalCheck::weights9731(bankPart) + accountPart
        + IBANNationalCheck::weights9731(accountPart);
}

// The data set says UK where an IBAN begins with GB. Table lookups and country rules use the
// data-set code, the generator and the prefix use this one.
QString IBANClass::layoutCode(const QString &country)
{
    return country == QLatin1String("UK") ? QStringLiteral("GB") : country;
}

// The first row for the country decides, even when its fields come out as 0; the generator's
// layout is asked only when the table has no row at all.
IBANClass::Lengths IBANClass::lengthsFor(const QString &country, const DataTable &worldIban)
{
    for (int i = 0; i < worldIban.rowCount(); ++i) {
        if (worldIban.field(i, 0).compare(country, Qt::CaseInsensitive) == 0)
            return Lengths{toLength(worldIban.field(i, 3)), toLength(worldIban.field(i, 4)),
                           toLength(worldIban.field(i, 5))};
    }
    const IBANGenerator::Runs runs = IBANGenerator::runLengths(layoutCode(country));
    return Lengths{runs.bank, runs.branch, runs.account};
}

// The key is the table's address, its row count and the country, so a table must not change its
// cells in place while keeping its row count. The reference points at a member that a call for
// another country overwrites.
const IBANClass::Lengths &IBANClass::cachedLengths(const QString &country, const DataTable &worldIban)
{
    if (m_lengthsTable != &worldIban || m_lengthsRows != worldIban.rowCount() || m_lengthsCountry != country) {
        m_lengths = lengthsFor(country, worldIban);
        m_lengthsTable = &worldIban;
        m_lengthsRows = worldIban.rowCount();
        m_lengthsCountry = country;
    }
    return m_lengths;
}

// Pairs each sort code with a bank code, leaving out those for which none is found. A row whose
// branch column equals the sort code beats one that matches only by bank name, wherever it stands:
// with a name match in row 0 and a branch match in row 3, row 3 wins. That is why the inner loop
// goes on after a name match and stops only at a branch match.
QVector<IBANClass::SortCodeBank> IBANClass::SortCodeBanks(const DataTable &sortCodes, const DataTable &bankCodes)
{
    QVector<SortCodeBank> pairs;
    for (int i = 0; i < sortCodes.rowCount(); ++i) {
        const QString sortCode = sortCodes.field(i, 0);
        const QString bank = sortCodes.field(i, 1);
        if (sortCode.isEmpty())
            continue;
        QString byName;
        QString byBranch;
        for (int j = 0; j < bankCodes.rowCount() && byBranch.isEmpty(); ++j) {
            const QString code = bankCodes.field(j, 0);
            if (code.isEmpty())
                continue;
            if (bankCodes.field(j, 1) == sortCode)
                byBranch = code;
            else if (byName.isEmpty() && !bank.isEmpty() && bankCodes.field(j, 2) == bank)
                byName = code;
        }
        const QString code = byBranch.isEmpty() ? byName : byBranch;
        if (!code.isEmpty())
            pairs.append({sortCode, code});
    }
    return pairs;
}

// The pairing compares every sort code with the bank rows, too much work for each IBAN. Both
// tables are in the key, since a change of either makes the pairs stale.
const QVector<IBANClass::SortCodeBank> &IBANClass::cachedSortCodeBanks(const DataTable &sortCodes,
                                                                       const DataTable &bankCodes)
{
    if (m_sortTable != &sortCodes || m_sortRows != sortCodes.rowCount() || m_bankTable != &bankCodes
        || m_bankRows != bankCodes.rowCount()) {
        m_sortCodeBanks = SortCodeBanks(sortCodes, bankCodes);
        m_sortTable = &sortCodes;
        m_sortRows = sortCodes.rowCount();
        m_bankTable = &bankCodes;
        m_bankRows = bankCodes.rowCount();
    }
    return m_sortCodeBanks;
}

// Country rules: how a data-set country's numbers differ from the base rules.

void IBANClass::turkishNumbers(Numbers &n, const Context &c)
{
    // The bank-code file is not used; the reserve digit is a national check.
    n.bank = HelperClass::RandomNumber(c.lengths.bank);
    n.branch.clear();
    n.account = HelperClass::RandomNumber(c.lengths.account);
}

// The bank stays as the base rules drew it, from the same line as the branch. A branch of "123"
// with a branch length of 5 gets five random digits and is cut to "123" plus two of them.
void IBANClass::bankAndBranchFromEntry(Numbers &n, const Context &c)
{
    // The code guichet of the bank-code line, filled up with random digits.
    const QString branch = c.entry.isEmpty() ? QString() : c.entry.at(1);
    n.branch = (branch + HelperClass::RandomNumber(c.lengths.branch)).left(5);
}

void IBANClass::sortCodeNumbers(Numbers &n, const Context &c, const DataTable &sortCodes)
{
    // A sort code belongs to one bank: the bank code follows the sort code.
    const QVector<SortCodeBank> &pairs = cachedSortCodeBanks(sortCodes, c.bankCodes);
    if (!pairs.isEmpty()) {
        // Bank and branch must come from the same pair; drawing them separately would join a sort
        // code to a foreign bank.
        const SortCodeBank &pair = pairs.at(RandomSource::index(pairs.size()));
        n.bank = pair.bankCode.left(c.lengths.bank);
        n.branch = pair.sortCode.left(c.lengths.branch);
        return;
    }
    // No sort code with a known bank: the drawn bank code, else capitals.
    n.bank = c.entry.isEmpty() ? HelperClass::RandomChars(c.lengths.bank) : c.entry.at(0).left(c.lengths.bank);
    n.branch = sortCodes.isEmpty() ? QString() : sortCodes.field(sortCodes.randomIndex(), 0).left(c.lengths.branch);
}

void IBANClass::britishNumbers(Numbers &n, const Context &c)
{
    sortCodeNumbers(n, c, c.ukSortCodes);
    // A bank code that is not four characters long is replaced by four random capitals, while the
    // sort code stays.
    if (n.bank.size() != 4)
        n.bank = HelperClass::RandomChars(4);
}

void IBANClass::irishNumbers(Numbers &n, const Context &c) { sortCodeNumbers(n, c, c.ieSortCodes); }

// Takes the branch from the line that gave the bank, so the two belong together.
void IBANClass::italianNumbers(Numbers &n, const Context &c)
{
    if (!c.entry.isEmpty())
        n.branch = c.entry.at(1);
}

// With a bank length of 4, "7" becomes "0007" and "35" becomes "0035".
void IBANClass::portugueseNumbers(Numbers &n, const Context &c)
{
    // The file holds the bank code without its leading zeros.
    if (!c.entry.isEmpty())
        n.bank = c.entry.at(0).left(2).rightJustified(c.lengths.bank, QLatin1Char('0'));
}

// Keeps the first two characters of the bank code and fills the rest with random digits: "01" with
// a length of 3 gives "01" and one digit.
void IBANClass::greekNumbers(Numbers &n, const Context &c)
{
    if (!c.entry.isEmpty())
        n.bank = (c.entry.at(0).left(2) + HelperClass::RandomNumber(c.lengths.bank)).left(c.lengths.bank);
}

// The base rules took the code from the front of the field, so it is cut again here: "LV00ABCD"
// with a bank length of 4 gives "ABCD".
void IBANClass::latvianNumbers(Numbers &n, const Context &c)
{
    // The file holds the first four characters of an IBAN before the bank code.
    if (!c.entry.isEmpty())
        n.bank = c.entry.at(0).mid(4).left(c.lengths.bank);
}

// Looked up by the data-set code, so the row says UK, not GB. A null result means the base rules
// stand unchanged.
IBANClass::CountryRule IBANClass::countryRule(const QString &country)
{
    static const struct
    {
        const char *country;
        CountryRule rule;
    } rows[] = {
        {"TR", &IBANClass::turkishNumbers},         {"FR", &IBANClass::bankAndBranchFromEntry},
        {"MC", &IBANClass::bankAndBranchFromEntry}, {"UK", &IBANClass::britishNumbers},
        {"IE", &IBANClass::irishNumbers},           {"IT", &IBANClass::italianNumbers},
        {"PT", &IBANClass::portugueseNumbers},      {"GR", &IBANClass::greekNumbers},
        {"LV", &IBANClass::latvianNumbers},
    };
    for (const auto &row : rows) {
        if (HelperClass::SameText(country, row.country))
            return row.rule;
    }
    return nullptr;
}

QString IBANClass::NegativeIBAN(const QString &code) const
{
    // Meant to be malformed: the code and a number of digits counted from min.
    const auto bounds = MinMax(m_min, m_max, 4, 32);
    const qint64 low = bounds.first - 2;
    // When the upper bound lies below the lower one, the lower one is used, so the draw never gets
    // a reversed range.
    const qint64 r = bounds.second >= low ? RandomSource::uniform(low, bounds.second) : low;
    QString value = code + HelperClass::RandomNumber(static_cast<int>(r - bounds.first));
    // Digits of the country's length pass the check one time in 97: the last
    // digit moved on by one makes the remainder another.
    if (IBANGenerator::is_valid_iban(value))
        value.back() = QChar(u'0' + (value.back().unicode() - u'0' + 1) % 10);
    return value;
}

// The order matters: country rules run after the base draw because several of them replace only
// one part and keep the others.
QString IBANClass::RegularIBAN(const QString &country, const QString &code, const DataTable &worldIban,
                               const DataTable &bankCodes, const DataTable &ukSortCodes, const DataTable &ieSortCodes)
{
    const Lengths lengths = cachedLengths(country, worldIban);

    // Base rules: the bank code of a drawn line of the bank-code file, a
    // random account of 4 digits up to its length, a random branch.
    QStringList entry;
    if (!bankCodes.isEmpty()) {
        // Only a line with at least two fields is kept, which lets the country rules read fields 0
        // and 1 after a mere isEmpty test.
        const QStringList &row = bankCodes.row(bankCodes.randomIndex());
        if (row.size() >= 2)
            entry = row;
    }
    // A bank code made of letters is drawn as capitals, as the registry
    // wants it; elsewhere as digits.
    Numbers n;
    if (!entry.isEmpty())
        n.bank = entry.at(0).left(lengths.bank);
    else if (IBANGenerator::bankIsAlphabetic(code))
        n.bank = HelperClass::RandomChars(lengths.bank);
    else
        n.bank = HelperClass::RandomNumber(lengths.bank);
    // A length of 10 gives 4 to 10 digits, a length of 3 gives 1 to 3, and a length of 0 gives
    // none.
    int accountDigits = 0;
    if (lengths.account > 4)
        accountDigits = static_cast<int>(RandomSource::uniform(4, lengths.account));
    else if (lengths.account > 0)
        accountDigits = static_cast<int>(RandomSource::uniform(1, lengths.account));
    n.account = HelperClass::RandomNumber(accountDigits);
    n.branch = HelperClass::RandomNumber(lengths.branch);

    if (const CountryRule rule = countryRule(country))
        (this->*rule)(n, Context{lengths, entry, bankCodes, ukSortCodes, ieSortCodes});

    // An empty result means the parts were refused. The fallback then keeps the full length: for
    // lengths 4, 6 and 8 it is the code and 20 digits, 22 characters in all.
    const QString iban = IBANGenerator::generate_iban(code, n.bank, n.branch, n.account);
    if (!iban.isEmpty())
        return iban;
    // A bank, branch or sort code that is not alphanumeric: no check digits.
    return code + HelperClass::RandomNumber(2 + lengths.bank + lengths.branch + lengths.account);
}

QString IBANClass::CreateIBAN(const QString &country, const DataTable &worldIban, const DataTable &bankCodes,
                              const DataTable &ukSortCodes, const DataTable &ieSortCodes)
{
    // Tested before the negative setting, so these countries give N/A in either mode.
    if (countriesWithoutIban().contains(country))
        return QStringLiteral("N/A");
    const QString code = layoutCode(country);
    const QString value =
        m_negative ? NegativeIBAN(code) : RegularIBAN(country, code, worldIban, bankCodes, ukSortCodes, ieSortCodes);
    if (IBANSpaces && value != QLatin1String("N/A"))
        return IBAN_Spaces(value);
    return value;
}
