/*
 * Makes up phone numbers from a country's dialling row and its area and mobile code tables.
 * GetPhoneNumber fetches the country's code and digit bounds, then hands over to the German, the
 * US or the common layout. Each layout asks areaLine for a table row that fits the place and fills
 * up with random digits. Both lookups keep their results in the object, so a repeated country or
 * place costs no second search.
 */
#include "Phones.h"

#include "DataTables.h"
#include "HelperClass.h"
#include "RandomSource.h"

namespace {

const QString kDiallingTable = QStringLiteral("WORLD_CountryCode");
const QString kAreaCodes = QStringLiteral("AreaCodes");
const QString kMobileCodes = QStringLiteral("MobileCodes");

// Digits of a national number when the dialling-code file knows no bounds.
constexpr int kDefaultMinDigits = 7;
constexpr int kDefaultMaxDigits = 10;

// The longer text may stand on either side: "Frankfurt" fits "Frankfurt am Main" and the reverse.
// An empty text is contained in every other one, so an empty town fits the first row it is
// compared with.
bool containsEitherWay(const QString &place, const QString &town, Qt::CaseSensitivity cs)
{
    return place.contains(town, cs) || town.contains(place, cs);
}

// The subscriber number with a hyphen after its first three digits when more
// follow: a number never ends in a hyphen.
QString grouped(const QString &subscriber)
{
    if (subscriber.size() <= 3)
        return subscriber;
    return subscriber.left(3) + QLatin1Char('-') + subscriber.mid(3);
}

} // namespace

Phones::Phones(const DataTables &tables) : m_tables(tables) {}

// A max below min counts as min, so uniform is not handed a reversed range.
QString Phones::RandomPhone(int min, int max)
{
    const int length = max < min ? min : static_cast<int>(RandomSource::uniform(min, max));
    return HelperClass::RandomNumber(length);
}

// The first row whose field 3 equals the country supplies the values. The result is stored even
// when no row fits, so an unknown country is searched for only once.
const Phones::Dialling &Phones::diallingFor(const QString &countryname)
{
    auto it = m_dialling.find(countryname);
    if (it != m_dialling.end())
        return *it;

    Dialling dialling;
    const DataTable &table = m_tables.world(kDiallingTable);
    for (int i = 0; i < table.rowCount(); ++i) {
        if (table.field(i, 3) != countryname)
            continue;
        dialling.code = table.field(i, 5);
        dialling.min = table.field(i, 6).toInt();
        dialling.max = table.field(i, 7).toInt();
        // toInt gives 0 for an empty or non-numeric field, so a row without a usable minimum
        // counts as unbounded and both its bounds give way to the defaults.
        dialling.bounded = dialling.min > 0;
        break;
    }
    // A row with an empty code counts as unknown too; the layouts then leave out the "+" part.
    dialling.known = !dialling.code.isEmpty();
    if (!dialling.bounded) {
        dialling.min = kDefaultMinDigits;
        dialling.max = kDefaultMaxDigits;
    }
    // A row may give a minimum alone: 9 and 0 become 9 and 9.
    if (dialling.max < dialling.min)
        dialling.max = dialling.min;
    return *m_dialling.insert(countryname, dialling);
}

// Returns the index of the first row that fits, or -1. The columns differ by country: the US table
// has the state in field 1 and the area code in field 2, the others have the area code in field 1.
int Phones::areaLine(const QString &countryname, const QString &zip, const QString &town,
                     const QString &state)
{
    // The separator keeps neighbouring fields apart; without it "ab" and "c" would give the same
    // key as "a" and "bc".
    const QChar sep(0x1f);
    QString &key = m_areaKey;
    key.resize(0);
    key.append(countryname).append(sep).append(zip).append(sep).append(state).append(sep).append(town);
    auto it = m_areaMatch.constFind(key);
    if (it != m_areaMatch.constEnd())
        return *it;

    // Every line of the table is searched: the table holds no header and no
    // empty closing line, so its last line is a real place.
    const DataTable &table = m_tables.country(countryname, kAreaCodes);
    int found = -1;
    if (countryname == QLatin1String("DE")) {
        // Zip and name are tested row by row, so an earlier row that fits by name wins over a
        // later one that fits by zip.
        for (int i = 0; i < table.rowCount() && found < 0; ++i) {
            if (table.field(i, 2) == zip
                || containsEitherWay(table.field(i, 0), town, Qt::CaseInsensitive))
                found = i;
        }
    } else if (countryname == QLatin1String("US")) {
        for (int i = 0; i < table.rowCount() && found < 0; ++i) {
            // The state must be equal as well, because towns of the same name occur in several
            // states.
            if (table.field(i, 1) == state
                && containsEitherWay(table.field(i, 0), town, Qt::CaseSensitive))
                found = i;
        }
    } else {
        for (int i = 0; i < table.rowCount() && found < 0; ++i) {
            if (containsEitherWay(table.field(i, 0), town, Qt::CaseInsensitive))
                found = i;
        }
    }
    // A miss is stored as -1, so a place without a row is not searched for again.
    m_areaMatch.insert(key, found);
    return found;
}

QString Phones::mobilePrefix(const QString &countryname) const
{
    const DataTable &mobile = m_tables.country(countryname, kMobileCodes);
    return mobile.field(mobile.randomIndex(), 1);
}

QString Phones::germanNumber(const Dialling &dialling, const QString &zip, const QString &town)
{
    const int line = areaLine(QStringLiteral("DE"), zip, town, QString());
    QString area = line >= 0 ? m_tables.country(QStringLiteral("DE"), kAreaCodes).field(line, 1)
                             : mobilePrefix(QStringLiteral("DE"));
    if (area.isEmpty() || area == QLatin1String("0")) {
        // No prefix to be had: a made-up one keeps the number well formed.
        area = QLatin1Char('0') + QString::number(RandomSource::uniform(1, 9))
            + HelperClass::RandomNumber(2);
    }

    // The trunk "0" is not part of the national number.
    const bool trunk = area.startsWith(QLatin1Char('0'));
    // Counted before the "(0)" goes in, whose characters must not use up digits: "030" has two
    // area digits and becomes "(0)30".
    const int areaDigits = area.size() - (trunk ? 1 : 0);
    if (trunk)
        area = QStringLiteral("(0)") + area.mid(1);

    int lo = 4;
    int hi = 8;
    // With "030" and bounds of 10 to 11, lo becomes 8 and hi stays 8, so the subscriber number
    // gets eight digits.
    if (dialling.bounded) {
        lo = qMax(lo, dialling.min - areaDigits);
        hi = qMin(hi, dialling.max - areaDigits);
    }
    // The usual 4 to 8 digits and the country's bounds do not overlap, and the bounds win. Five
    // area digits with bounds of 7 to 8 give 4 and 3 at first, then 2 and 3.
    if (hi < lo) {
        lo = qMax(1, dialling.min - areaDigits);
        hi = qMax(lo, dialling.max - areaDigits);
    }
    const QString subscriber = RandomPhone(lo, hi);

    QString number;
    number.reserve(dialling.code.size() + area.size() + subscriber.size() + 3);
    if (dialling.known)
        number.append(QLatin1Char('+')).append(dialling.code).append(QLatin1Char('-'));
    number.append(area).append(QLatin1Char('-')).append(subscriber);
    return number;
}

QString Phones::usNumber(const Dialling &dialling, const QString &town, const QString &state)
{
    // The zip plays no part in the US search; left empty, it keeps one cache entry per state and
    // town.
    const int line = areaLine(QStringLiteral("US"), QString(), town, state);
    QString area = line >= 0 ? m_tables.country(QStringLiteral("US"), kAreaCodes).field(line, 2)
                             : QString();
    if (area.isEmpty())
        area = HelperClass::RandomNumber(3);
    const QString subscriber = HelperClass::RandomNumber(7);

    QString number = area + QLatin1Char('-') + subscriber.left(3) + QLatin1Char('-')
        + subscriber.mid(3);
    if (dialling.known)
        number = QLatin1Char('+') + dialling.code + QLatin1Char('-') + number;
    return number;
}

QString Phones::commonNumber(const QString &countryname, const Dialling &dialling,
                             const QString &town)
{
    const int line = areaLine(countryname, QString(), town, QString());
    QString area = line >= 0 ? m_tables.country(countryname, kAreaCodes).field(line, 1)
                             : mobilePrefix(countryname);
    // Short codes are filled up to three digits; an empty one becomes wholly random.
    while (area.size() < 3)
        area += HelperClass::RandomNumber(1);

    // The subscriber number takes at least one digit, and area code and
    // subscriber number together stay within the country's bounds.
    if (area.size() >= dialling.max)
        area.truncate(qMax(1, dialling.max - 1));
    // Three area digits and bounds of 7 to 10 leave 4 to 7 for the subscriber number.
    const int lo = qMax(1, dialling.min - int(area.size()));
    const int hi = qMax(lo, dialling.max - int(area.size()));
    const QString subscriber = RandomPhone(lo, hi);

    QString number = area + QLatin1Char('-') + grouped(subscriber);
    if (dialling.known)
        number = QLatin1Char('+') + dialling.code + QLatin1Char('-') + number;
    return number;
}

QString Phones::GetPhoneNumber(const QString &countryname, const QString &zip,
                               const QString &town, const QString &state)
{
    const Dialling &dialling = diallingFor(countryname);
    if (countryname == QLatin1String("DE"))
        return germanNumber(dialling, zip, town);
    if (countryname == QLatin1String("US"))
        return usNumber(dialling, town, state);
    return commonNumber(countryname, dialling, town);
}
