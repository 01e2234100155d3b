/*
 * Draws company and person addresses for a country from its tables, falling back to a one-line
 * placeholder when a table is empty. The Get_First_ calls store the drawn parts in the C_ members,
 * and the phone number is then made from the stored zip, town and state. Get_Company_Address and
 * Get_Address build on them and lengthen parts of the returned copy where the settings ask for it.
 * The C_ members therefore keep the unlengthened draw, and a new call overwrites them.
 */
#include "engine/values/Addresses.h"

#include "config/ConfigRecord.h"
#include "config/HelperClass.h"
#include "engine/DataTables.h"
#include "engine/values/NegativeValues.h"
#include "platform/RandomSource.h"

#include <climits>

namespace {

// A table holding no line with ";" would otherwise be drawn from forever.
constexpr int maxFurtherDraws = 100;

const DataTable &companyPlaceholder()
{
    // Built on the first call and kept, so the reference handed out stays valid. The six fields
    // stand in the order in which company rows are read.
    static const DataTable table =
        DataTable::fromRows({QStringLiteral("No Company;No Address;No Zip;No Town;No State;No Country").split(u';')});
    return table;
}

const DataTable &addressPlaceholder()
{
    // Five fields, without a company name: street comes first here, while in the company row it is
    // second.
    static const DataTable table =
        DataTable::fromRows({QStringLiteral("No Address;No Zip;No Town;No State;No Country").split(u';')});
    return table;
}

// Clamps instead of wrapping: 3000000000 becomes 2147483647, where a plain cast could turn a large
// maximum negative.
int toInt(qint64 value) { return int(qBound<qint64>(qint64(INT_MIN), value, qint64(INT_MAX))); }

// Accepts the characters 0 to 9 only, so a sign, a blank or a suffix as in "12a" makes the text no
// number, and so does an empty text.
bool isDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// A house number bound of the German layout; out-of-range digit strings
// count like the missing bound.
int houseNumber(const QString &field, int fallback)
{
    if (!isDigits(field))
        return fallback;
    // Digits alone do not ensure that the value fits: "99999999999" exceeds an int, toInt clears
    // ok and the fallback is used.
    bool ok = false;
    const int value = field.toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

Addresses::Settings Addresses::Settings::fromConfig(const ConfigRecord &config, bool phoneSelected)
{
    Settings s;
    s.negCompany = config.boolean(QStringLiteral("NegCompany"));
    s.maxCompany = toInt(config.integer(QStringLiteral("MaxCompany")));
    s.negAddress = config.boolean(QStringLiteral("NegAddress"));
    s.maxAddress = toInt(config.integer(QStringLiteral("MaxAddress")));
    s.negZip = config.boolean(QStringLiteral("NegZip"));
    s.maxZip = toInt(config.integer(QStringLiteral("MaxZip")));
    s.negTown = config.boolean(QStringLiteral("NegTown"));
    s.maxTown = toInt(config.integer(QStringLiteral("MaxTown")));
    s.phoneSelected = phoneSelected;
    return s;
}

Addresses::Addresses(const DataTables &tables, const Settings &settings, PhoneMaker phone)
    : m_tables(tables),
      m_settings(settings),
      m_phone(std::move(phone))
{
}

// Returns a reference to either the country's table or the static placeholder, so callers can draw
// from it without checking for an empty table.
const DataTable &Addresses::companyTable(const QString &country) const
{
    const DataTable &table = m_tables.country(country, QStringLiteral("Address_Company"));
    return table.isEmpty() ? companyPlaceholder() : table;
}

// Rows with a single field are skipped. On an empty result, value(n) gives an empty string for
// every field, so callers can read the fields without a size check.
QStringList Addresses::drawRowWithFields(const DataTable &table)
{
    for (int draw = 0; draw <= maxFurtherDraws; ++draw) {
        QStringList row = table.randomRow();
        if (row.size() > 1)
            return row;
    }
    return QStringList();
}

// Reads the C_ members, not parameters, so the place must be stored before the call. The check on
// m_phone matters because calling an empty std::function throws.
QString Addresses::phoneFor(const QString &country) const
{
    if (!m_settings.phoneSelected || !m_phone)
        return QString();
    return m_phone(country, C_Zip, C_Town, C_State);
}

void Addresses::lengthen(QString &part, int maximum, const std::function<QString()> &further, NegativeValues::Mend mend)
{
    // A zip code as drawn is a valid one however long it is, so one further
    // code is always joined on.
    NegativeValues::Lengthen(part, maximum, QLatin1Char('_'), further, mend, mend == NegativeValues::MendZip);
}

Addresses::Company Addresses::Get_First_Company_Address(const QString &country)
{
    C_Name.clear();
    C_Addr.clear();
    C_Zip.clear();
    C_Town.clear();
    C_State.clear();
    C_Country.clear();
    C_Phone.clear();
    const QStringList row = drawRowWithFields(companyTable(country));
    C_Name = row.value(0);
    C_Addr = row.value(1);
    C_Zip = row.value(2);
    C_Town = row.value(3);
    C_State = row.value(4);
    C_Country = row.value(5);
    C_Phone = phoneFor(country);
    return {C_Name, C_Addr, C_Zip, C_Town, C_State, C_Country, C_Phone};
}

QString Addresses::Get_First_Company_Only(const QString &country)
{
    C_Name = drawRowWithFields(companyTable(country)).value(0);
    return C_Name;
}

Addresses::Company Addresses::Get_Company_Address(const QString &country)
{
    Company company = Get_First_Company_Address(country);
    // The name comes from a second, independent draw, so it usually belongs to another row than
    // the street, zip and town. C_Name follows this draw, while the other C_ members stay with the
    // first.
    company.name = Get_First_Company_Only(country);
    const DataTable &table = companyTable(country);
    // Each call of the returned function draws a fresh row and takes one field from it. It holds
    // the table by reference and is used only within this method.
    auto furtherField = [&table](int field) {
        return [&table, field]() { return drawRowWithFields(table).value(field); };
    };
    if (m_settings.negCompany)
        lengthen(company.name, m_settings.maxCompany, furtherField(0), NegativeValues::MendCompany);
    if (m_settings.negAddress)
        lengthen(company.street, m_settings.maxAddress, furtherField(1), NegativeValues::MendStreet);
    if (m_settings.negZip)
        lengthen(company.zip, m_settings.maxZip, furtherField(2), NegativeValues::MendZip);
    if (m_settings.negTown)
        lengthen(company.town, m_settings.maxTown, furtherField(3), NegativeValues::MendTown);
    return company;
}

Addresses::AddressDraw Addresses::drawAddress(const QString &country) const
{
    AddressDraw d;
    const DataTable &own = m_tables.country(country, QStringLiteral("Address"));
    const bool placeholder = own.isEmpty();
    const QStringList row = drawRowWithFields(placeholder ? addressPlaceholder() : own);
    // The parts stay empty here, the country text included, and the house number bounds keep their
    // defaults 1 and 99.
    if (row.isEmpty())
        return d;
    // The placeholder line is in the general layout; it is read so for DE
    // too, so that every placeholder text lands in the part it names.
    if (country != QLatin1String("DE") || placeholder) {
        d.parts = {row.value(0), row.value(1), row.value(2), row.value(3), row.value(4), QString()};
        return d;
    }
    // In the German layout zip, town and street are fields 2 to 4 and the house number bounds
    // fields 5 and 6. The state stays empty.
    d.parts.zip = row.value(2);
    d.parts.town = row.value(3);
    d.parts.street = row.value(4);
    d.von = row.value(5);
    d.bis = row.value(6);
    d.parts.country = QStringLiteral("DE");
    if (d.parts.street.isEmpty())
        d.parts.street = Get_German_Streetname();
    // Each bound falls back separately: "150" with an empty upper field gives 150 and 99, a
    // reversed range that is then drawn between 99 and 150.
    d.start = houseNumber(d.von, 1);
    d.end = houseNumber(d.bis, 99);
    // A reversed range (first number above the last) is drawn from the other
    // way round rather than from an empty range.
    const qint64 house = RandomSource::uniform(qMin(d.start, d.end), qMax(d.start, d.end));
    // Street and number in one new text: the street is the table's, shared.
    QString street;
    // Room for the blank and up to 20 characters, the longest a signed 64-bit number can be.
    street.reserve(d.parts.street.size() + 21);
    street += d.parts.street;
    street += QLatin1Char(' ');
    HelperClass::AppendNumber(street, house);
    d.parts.street = std::move(street);
    return d;
}

Addresses::Address Addresses::Get_First_Address(const QString &country)
{
    const AddressDraw d = drawAddress(country);
    C_Addr = d.parts.street;
    C_Zip = d.parts.zip;
    C_Town = d.parts.town;
    C_State = d.parts.state;
    C_Country = d.parts.country;
    C_Von = d.von;
    C_Bis = d.bis;
    // The bounds are stored as read, so C_Start can be above C_End for a reversed range.
    C_Start = d.start;
    C_End = d.end;
    // Must follow the assignments above, or the number would be made for the previous record's
    // place.
    C_Phone = phoneFor(country);
    return {C_Addr, C_Zip, C_Town, C_State, C_Country, C_Phone};
}

Addresses::Address Addresses::Get_Address(const QString &country)
{
    Address address = Get_First_Address(country);
    // Further draws lengthen one part and leave the record's parts alone.
    auto further = [this, &country](QString Address::*part) {
        // Draws a whole address and keeps the one part the member pointer selects; a further
        // German street thus brings its own house number.
        return [this, &country, part]() { return drawAddress(country).parts.*part; };
    };
    if (m_settings.negAddress)
        lengthen(address.street, m_settings.maxAddress, further(&Address::street), NegativeValues::MendStreet);
    if (m_settings.negZip)
        lengthen(address.zip, m_settings.maxZip, further(&Address::zip), NegativeValues::MendZip);
    if (m_settings.negTown)
        lengthen(address.town, m_settings.maxTown, further(&Address::town), NegativeValues::MendTown);
    return address;
}

QString Addresses::Get_German_Streetname() const
{
    const DataTable &table = m_tables.country(QStringLiteral("DE"), QStringLiteral("Streetnames"));
    // A negative index means there is no line to take, and the name is then empty.
    const int index = table.randomIndex();
    return index < 0 ? QString() : table.line(index);
}
