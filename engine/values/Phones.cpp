#include "engine/values/Phones.h"

#include "config/HelperClass.h"
#include "engine/DataTables.h"
#include "platform/RandomSource.h"

#include <algorithm>
#include <string_view>

namespace {

const QString kDiallingTable = QStringLiteral("WORLD_CountryCode");
const QString kAreaCodes = QStringLiteral("AreaCodes");
const QString kMobileCodes = QStringLiteral("MobileCodes");

// Digits of a national number when the dialling-code file knows no bounds.
constexpr int kDefaultMinDigits = 7;
constexpr int kDefaultMaxDigits = 10;

// One text within the other: only the shorter can lie within the longer.
// The exact search goes through the standard library's, which for texts as
// short as place names costs a fraction of QStringView::contains.
bool eitherWithin(QStringView place, QStringView town, Qt::CaseSensitivity cs)
{
    const QStringView longer = place.size() >= town.size() ? place : town;
    const QStringView shorter = place.size() >= town.size() ? town : place;
    if (cs == Qt::CaseInsensitive)
        return longer.contains(shorter, cs);
    const std::u16string_view in(longer.utf16(), size_t(longer.size()));
    return in.find(std::u16string_view(shorter.utf16(), size_t(shorter.size()))) != std::u16string_view::npos;
}

// The field of a line as a view, empty where the line lacks it (the table
// keeps its texts while the run draws from it).
QStringView fieldOf(const DataTable &table, int line, int column)
{
    const QStringList &row = table.row(line);
    return column < row.size() ? QStringView(row.at(column)) : QStringView();
}

// Puts the text's case-folded units into ROOM, as QString's case-insensitive
// search folds them one by one; false (and ROOM unusable) where the text holds
// a surrogate, whose folding needs its pair.
bool foldInto(QStringView text, QString &room)
{
    room.resize(text.size());
    char16_t *out = reinterpret_cast<char16_t *>(room.data());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c < 0x80)
            *out++ = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
        else if (ch.isSurrogate())
            return false;
        else
            *out++ = char16_t(QChar::toCaseFolded(char32_t(c)));
    }
    return true;
}

// The subscriber number with a hyphen after its first three digits when more
// follow: a number never ends in a hyphen.
QString grouped(const QString &subscriber)
{
    if (subscriber.size() <= 3)
        return subscriber;
    return subscriber.left(3) + QLatin1Char('-') + subscriber.mid(3);
}

// The lowest first digit of a subscriber number where the numbering plan
// bars the others: local numbers of open plans never begin with the trunk
// digit 0, and not with 1, which opens the short service numbers; North
// American exchange codes begin with 2 to 9. Every other country draws all
// ten digits.
struct FirstDigitRule
{
    const char *country;
    int lowest;
};
constexpr FirstDigitRule kFirstDigitRules[] = {
    {"AL", 2}, {"AT", 2}, {"BA", 2}, {"BG", 2}, {"CA", 2}, {"CH", 2}, {"DE", 2},
    {"EE", 2}, {"FI", 2}, {"HR", 2}, {"HU", 2}, {"IE", 2}, {"LT", 2}, {"ME", 2},
    {"MK", 2}, {"RS", 2}, {"SE", 2}, {"SI", 2}, {"SK", 2}, {"UK", 2}, {"US", 2},
};

int lowestFirstDigit(const QString &countryname)
{
    for (const FirstDigitRule &rule : kFirstDigitRules) {
        if (HelperClass::SameText(countryname, rule.country))
            return rule.lowest;
    }
    return 0;
}

// N random digits, the first from LOWEST to 9: one draw per digit as without
// a rule, so a rule changes no later draw of the run.
QString digitsFrom(int n, int lowest)
{
    if (lowest <= 0 || n < 1)
        return HelperClass::RandomNumber(n);
    QString digits;
    digits.reserve(n);
    digits += QLatin1Char(char('0' + int(RandomSource::uniform(lowest, 9))));
    HelperClass::AppendRandomNumber(digits, n - 1);
    return digits;
}

// A subscriber number as RandomPhone draws it, its first digit from LOWEST on.
QString subscriberDigits(int min, int max, int lowest)
{
    const int length = max < min ? min : static_cast<int>(RandomSource::uniform(min, max));
    return digitsFrom(length, lowest);
}

// The national digit count a prefix line gives in its third field, 0 where it
// gives none (the country's bounds hold).
int digitsOf(const DataTable &table, int line)
{
    if (line < 0)
        return 0;
    bool ok = false;
    const int digits = table.field(line, 2).toInt(&ok);
    return ok && digits > 0 ? digits : 0;
}

} // namespace

Phones::Phones(const DataTables &tables)
    : m_tables(tables)
{
}

QString Phones::RandomPhone(int min, int max) { return subscriberDigits(min, max, 0); }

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
        dialling.bounded = dialling.min > 0;
        break;
    }
    dialling.known = !dialling.code.isEmpty();
    if (!dialling.bounded) {
        dialling.min = kDefaultMinDigits;
        dialling.max = kDefaultMaxDigits;
    }
    if (dialling.max < dialling.min)
        dialling.max = dialling.min;
    return *m_dialling.insert(countryname, dialling);
}

int Phones::areaLine(const QString &countryname, const QString &zip, const QString &town, const QString &state)
{
    // The key in its reused room, written in one piece: a look-up per record.
    const QChar sep(0x1f);
    QString &key = m_areaKey;
    key.resize(countryname.size() + zip.size() + state.size() + town.size() + 3);
    QChar *out = key.data();
    for (const QString *part : {&countryname, &zip, &state, &town}) {
        if (part != &countryname)
            *out++ = sep;
        out = std::copy(part->cbegin(), part->cend(), out);
    }
    auto it = m_areaMatch.constFind(key);
    if (it != m_areaMatch.constEnd())
        return *it;

    // Every line of the table is searched: the table holds no header and no
    // empty closing line, so its last line is a real place.
    const DataTable &table = m_tables.country(countryname, kAreaCodes);
    // Case-insensitive matches compare folded texts: the town folded once
    // here, each place once per run of this object. Folding both again for
    // every line was most of a German record's phone number.
    std::vector<FoldedPlace> &places = m_foldedPlaces[countryname];
    places.resize(size_t(table.rowCount()));
    QString foldedTown;
    const bool townPlain = foldInto(town, foldedTown);
    const auto townMatches = [&](int line) {
        FoldedPlace &place = places[size_t(line)];
        if (!place.folded) {
            place.folded = true;
            place.plain = foldInto(table.field(line, 0), place.text);
        }
        if (townPlain && place.plain)
            return eitherWithin(place.text, foldedTown, Qt::CaseSensitive);
        return eitherWithin(table.field(line, 0), town, Qt::CaseInsensitive);
    };
    int found = -1;
    if (countryname == QLatin1String("DE")) {
        for (int i = 0; i < table.rowCount() && found < 0; ++i) {
            if (fieldOf(table, i, 2) == zip || townMatches(i))
                found = i;
        }
    } else if (countryname == QLatin1String("US")) {
        for (int i = 0; i < table.rowCount() && found < 0; ++i) {
            if (fieldOf(table, i, 1) == state && eitherWithin(fieldOf(table, i, 0), town, Qt::CaseSensitive))
                found = i;
        }
    } else {
        for (int i = 0; i < table.rowCount() && found < 0; ++i) {
            if (townMatches(i))
                found = i;
        }
    }
    m_areaMatch.insert(key, found);
    return found;
}

QString Phones::mobilePrefix(const QString &countryname, int *digits) const
{
    const DataTable &mobile = m_tables.country(countryname, kMobileCodes);
    const int line = mobile.randomIndex();
    if (digits)
        *digits = digitsOf(mobile, line);
    return mobile.field(line, 1);
}

QString Phones::germanNumber(const Dialling &dialling, const QString &zip, const QString &town)
{
    const QString de = QStringLiteral("DE");
    const int line = areaLine(de, zip, town, QString());
    int digits = 0;
    QString area = line >= 0 ? m_tables.country(de, kAreaCodes).field(line, 1) : mobilePrefix(de, &digits);
    if (area.isEmpty() || area == QLatin1String("0")) {
        // No prefix to be had: a made-up one keeps the number well formed.
        // Drawn one after the other (the operands of + have no fixed order),
        // the last digits first, as the results were made.
        const QString last = HelperClass::RandomNumber(2);
        area = QLatin1Char('0') + QString::number(RandomSource::uniform(1, 9)) + last;
        digits = 0;
    }

    // The trunk "0" is not part of the national number.
    const bool trunk = area.startsWith(QLatin1Char('0'));
    const int areaDigits = area.size() - (trunk ? 1 : 0);
    if (trunk)
        area = QStringLiteral("(0)") + area.mid(1);

    int lo = 4;
    int hi = 8;
    if (digits > areaDigits) {
        // A mobile prefix whose numbers have one length.
        lo = hi = digits - areaDigits;
    } else if (dialling.bounded) {
        lo = qMax(lo, dialling.min - areaDigits);
        hi = qMin(hi, dialling.max - areaDigits);
    }
    if (hi < lo) {
        lo = qMax(1, dialling.min - areaDigits);
        hi = qMax(lo, dialling.max - areaDigits);
    }
    const QString subscriber = subscriberDigits(lo, hi, lowestFirstDigit(de));

    QString number;
    number.reserve(dialling.code.size() + area.size() + subscriber.size() + 3);
    if (dialling.known)
        number.append(QLatin1Char('+')).append(dialling.code).append(QLatin1Char('-'));
    number.append(area).append(QLatin1Char('-')).append(subscriber);
    return number;
}

QString Phones::usNumber(const Dialling &dialling, const QString &town, const QString &state)
{
    const QString us = QStringLiteral("US");
    const int lowest = lowestFirstDigit(us);
    const int line = areaLine(us, QString(), town, state);
    QString area = line >= 0 ? m_tables.country(us, kAreaCodes).field(line, 2) : QString();
    // Without a town's own code, one of the country's mobile overlay codes:
    // random digits would mostly give a code that is not in service.
    if (area.isEmpty())
        area = mobilePrefix(us, nullptr);
    if (area.isEmpty())
        area = digitsFrom(3, lowest);
    const QString subscriber = digitsFrom(7, lowest);

    QString number = area + QLatin1Char('-') + subscriber.left(3) + QLatin1Char('-') + subscriber.mid(3);
    if (dialling.known)
        number = QLatin1Char('+') + dialling.code + QLatin1Char('-') + number;
    return number;
}

QString Phones::commonNumber(const QString &countryname, const Dialling &dialling, const QString &town)
{
    const int line = areaLine(countryname, QString(), town, QString());
    int digits = 0;
    QString area;
    if (line >= 0) {
        const DataTable &areas = m_tables.country(countryname, kAreaCodes);
        area = areas.field(line, 1);
        digits = digitsOf(areas, line);
    } else {
        area = mobilePrefix(countryname, &digits);
    }
    // The first digit after the prefix may be one of the filling digits.
    const int lowest = lowestFirstDigit(countryname);
    const bool filled = area.size() < 3;
    if (filled)
        area += digitsFrom(1, lowest);
    while (area.size() < 3)
        area += HelperClass::RandomNumber(1);

    // The subscriber number takes at least one digit, and area code and
    // subscriber number together stay within the country's bounds, or have
    // the one length of the prefix's numbers where its line gives one.
    if (area.size() >= dialling.max)
        area.truncate(qMax(1, dialling.max - 1));
    int lo = qMax(1, dialling.min - int(area.size()));
    int hi = qMax(lo, dialling.max - int(area.size()));
    if (digits > 0)
        lo = hi = qMax(1, digits - int(area.size()));
    const QString subscriber = subscriberDigits(lo, hi, filled ? 0 : lowest);

    QString number = area + QLatin1Char('-') + grouped(subscriber);
    if (dialling.known)
        number = QLatin1Char('+') + dialling.code + QLatin1Char('-') + number;
    return number;
}

QString Phones::GetPhoneNumber(const QString &countryname, const QString &zip, const QString &town,
                               const QString &state)
{
    const Dialling &dialling = diallingFor(countryname);
    if (countryname == QLatin1String("DE"))
        return germanNumber(dialling, zip, town);
    if (countryname == QLatin1String("US"))
        return usNumber(dialling, town, state);
    return commonNumber(countryname, dialling, town);
}
