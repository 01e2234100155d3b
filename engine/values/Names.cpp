/*
 * Draws a person's names, birth date, age and marital status, with deliberately invalid variants
 * where the settings ask for them. A last name carries the index of its table record, from which
 * FamilyForm finds the other forms of the same family. FamilyForm and GetBirthName test the
 * marital number against 1, so the status has to be drawn before either is called. The const
 * methods keep the last country's tables and rows in mutable members without a lock, so an object
 * must not be shared between threads.
 */
#include "engine/values/Names.h"

#include "config/ConfigRecord.h"
#include "config/HelperClass.h"
#include "config/Variables.h"
#include "engine/CombinedFields.h"
#include "engine/DataTables.h"
#include "engine/MinMax.h"
#include "engine/values/NegativeValues.h"
#include "platform/Clock.h"
#include "platform/RandomSource.h"

#include <climits>

namespace {

// The placeholders stand in when a country's name table is empty. Their row stays -1, which keeps
// FamilyForm from looking for a family.
const QString placeholderForename = QStringLiteral("No Forename");
const QString placeholderLastname = QStringLiteral("No Lastname");
const QString placeholderGender = QStringLiteral("w");

// An ordinary draw fails only for days 29 to 31 of short months, so a few
// dozen tries practically always suffice; the bound keeps the loop finite.
constexpr int maxDateDraws = 1000;

// Clamps instead of wrapping: a configured 3000000000 becomes 2147483647, not a negative number.
int toInt(qint64 value) { return int(qBound<qint64>(qint64(INT_MIN), value, qint64(INT_MAX))); }

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// Day of the year of a valid Gregorian date, as QDate::dayOfYear counts it.
int dayOfYear(int year, int month, int day)
{
    // Days before each month in a common year. 1 March is 59 + 1 = 60, and 61 in a leap year. The
    // month must be 1 to 12, as it indexes the array unchecked.
    static constexpr int before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool leap = QDate::isLeapYear(year);
    return before[month - 1] + day + (leap && month > 2 ? 1 : 0);
}

// Whole years from the birth date to today, the birthday counted by the
// day of the year.
int ageOn(const QDate &today, int year, int month, int day)
{
    // The same rule as CalculateAge, worked from the parts without building a QDate for the birth
    // date; change both together.
    int age = today.year() - year;
    if (today.dayOfYear() < dayOfYear(year, month, day))
        --age;
    return age;
}

// QDate::toString for the formats used here ("dd", "MM" and "yyyy" between
// separators) without its locale machinery; it runs once per birthday.
// The date of the parts (a valid one) in the format; a record's birthday
// is made from its parts, so the calendar need not take them apart again.
QString formatDate(int year, int month, int day, QLatin1String format)
{
    // The writer below puts down exactly four year digits, so other years are left to QDate.
    if (year < 1000 || year > 9999)
        return QDate(year, month, day).toString(format);
    // Each pattern is replaced by as many characters as it has itself, so the length of the format
    // is also the length of the result.
    QString text(format.size(), Qt::Uninitialized);
    QChar *out = text.data();
    auto digits = [&out](int value, int width) {
        // Fills from the right: for 1987 the 7 goes to out[3], then 8, 9 and 1 to the places
        // before it. Smaller values get leading zeros.
        for (int i = width - 1; i >= 0; --i) {
            out[i] = QChar(u'0' + value % 10);
            value /= 10;
        }
        out += width;
    };
    const qsizetype size = format.size();
    const char *f = format.data();
    for (qsizetype i = 0; i < size;) {
        // The index checks come before the reads, since a QLatin1String need not end in a null
        // character.
        if (i + 3 < size && f[i] == 'y' && f[i + 1] == 'y' && f[i + 2] == 'y' && f[i + 3] == 'y') {
            digits(year, 4);
            i += 4;
        } else if (i + 1 < size && f[i] == 'd' && f[i + 1] == 'd') {
            digits(day, 2);
            i += 2;
        } else if (i + 1 < size && f[i] == 'M' && f[i + 1] == 'M') {
            digits(month, 2);
            i += 2;
        } else {
            *out++ = QChar(QLatin1Char(format.at(i)));
            ++i;
        }
    }
    text.resize(out - text.constData());
    return text;
}

} // namespace

Names::Settings Names::Settings::fromConfig(const ConfigRecord &config, int outputLanguage)
{
    Settings s;
    // Two pairs with similar names: BirthdayMin and BirthdayMax bound the ages of ordinary
    // birthdays, MinBirthday and MaxBirthday those of negative ones.
    s.birthdayMin = toInt(config.integer(QStringLiteral("BirthdayMin")));
    s.birthdayMax = toInt(config.integer(QStringLiteral("BirthdayMax")));
    s.negForename = config.boolean(QStringLiteral("NegForename"));
    s.maxForename = toInt(config.integer(QStringLiteral("MaxForename")));
    s.negLastname = config.boolean(QStringLiteral("NegLastname"));
    s.maxLastname = toInt(config.integer(QStringLiteral("MaxLastname")));
    s.negBirthday = config.boolean(QStringLiteral("NegBirthday"));
    s.minBirthday = toInt(config.integer(QStringLiteral("MinBirthday")));
    s.maxBirthday = toInt(config.integer(QStringLiteral("MaxBirthday")));
    s.outputLanguage = outputLanguage;
    return s;
}

Names::Names(const DataTables &tables, const Settings &settings)
    : m_tables(tables),
      m_settings(settings)
{
}

const Names::NameTables &Names::tablesOf(const QString &countryname) const
{
    // The null test is needed besides the name: a first call with an empty country would otherwise
    // match the empty initial key and return null pointers. The kept pointers require that the
    // tables stay where they are while this object is in use.
    if (!m_own.forenames || countryname != m_own.country) {
        m_own.country = countryname;
        m_own.forenames = &m_tables.country(countryname, QStringLiteral("Forename"));
        m_own.lastnames = &m_tables.country(countryname, QStringLiteral("Lastname"));
    }
    return m_own;
}

const DataTable &Names::forenames(const QString &countryname) const { return *tablesOf(countryname).forenames; }

const DataTable &Names::lastnames(const QString &countryname) const { return *tablesOf(countryname).lastnames; }

QString Names::genderCode(const QString &field)
{
    if (field.isEmpty())
        return QStringLiteral("d");
    // Only the first letter counts, so "Male" gives "m".
    const QString first = field.left(1).toLower();
    return Variables::Genders.contains(first) ? first : QStringLiteral("d");
}

Names::Name Names::GetFirstForename(const QString &countryname) const
{
    const DataTable &table = forenames(countryname);
    if (table.isEmpty())
        return {placeholderForename, placeholderGender};
    const QStringList row = table.randomRow();
    // A record without a gender field gets the code "d"; value(0) also copes with a record that
    // has no fields at all.
    if (row.size() < 2)
        return {row.value(0), QStringLiteral("d")};
    return {row.at(0), genderCode(row.at(1))};
}

Names::Name Names::GetForename(const QString &countryname) const
{
    Name first = GetFirstForename(countryname);
    if (m_settings.negForename) {
        // Further names come from GetFirstForename, as GetForename would lengthen each of them in
        // turn. The gender remains that of the first name drawn.
        NegativeValues::Lengthen(
            first.name, m_settings.maxForename, QLatin1Char('-'),
            [this, &countryname]() { return GetFirstForename(countryname).name; }, NegativeValues::MendForename);
    }
    return first;
}

Names::Name Names::GetFirstLastname(const QString &countryname) const
{
    const DataTable &table = lastnames(countryname);
    if (table.isEmpty())
        return {placeholderLastname, placeholderGender};
    // The index is drawn rather than the row itself, because FamilyForm needs to know where the
    // name stands. The gender field is passed on unchanged, without genderCode, and FamilyForm
    // compares it exactly.
    const int index = table.randomIndex();
    const QStringList &row = table.row(index);
    if (row.size() < 2)
        return {row.value(0), QString(), index};
    return {row.at(0), row.at(1), index};
}

Names::Name Names::GetLastname(const QString &countryname) const
{
    Name first = GetFirstLastname(countryname);
    if (m_settings.negLastname) {
        // A negative last name is spoiled in one of two ways, each in half the cases: joined
        // beyond the maximum length, or given digits at the end.
        if (RandomSource::chance(50)) {
            lengthenLastname(first.name, countryname);
        } else {
            auto appendDigits = [&first](int digits) {
                for (int i = 0; i < digits; ++i)
                    first.name += QChar(u'0' + int(RandomSource::uniform(0, 9)));
            };
            const int digits = int(RandomSource::uniform(0, 6));
            appendDigits(digits);
            // No digit leaves a plain name of the table, which no check refuses.
            if (digits == 0) {
                // This second draw starts at 1, so a name on this branch ends in one to six digits
                // in every case.
                const RandomSource::AsideScope aside(NegativeValues::MendLastnameDigits);
                appendDigits(int(RandomSource::uniform(1, 6)));
            }
        }
    }
    return first;
}

void Names::lengthenLastname(QString &name, const QString &countryname) const
{
    // The callback takes plain names from GetFirstLastname; with GetLastname the negative setting
    // would lead back into this method.
    NegativeValues::Lengthen(
        name, m_settings.maxLastname, QLatin1Char('-'),
        [this, &countryname]() { return GetFirstLastname(countryname).name; }, NegativeValues::MendLastname);
}

Names::Marriage Names::marriageRule(const QString &field)
{
    // The match is exact, and an empty or unknown text counts as Changes.
    if (field == QLatin1String("kept"))
        return Marriage::Kept;
    if (field == QLatin1String("forms"))
        return Marriage::Forms;
    return Marriage::Changes;
}

bool Names::familyOf(const DataTable &table, int row, QString *married, QString *maiden) const
{
    // The family begins at the male form, at most two records before.
    for (int first = row; first >= 0 && first >= row - 2; --first) {
        // With m, w, w in records 3 to 5, a start at 5 steps back to 3 and yields record 4 as
        // married and 5 as maiden form. A third "w" in record 6 looks at 6, 5 and 4, finds no "m"
        // and has no family.
        if (table.field(first, 1) != QLatin1String("m"))
            continue;
        // A family cut off by the end of the table or by another gender is refused before either
        // output is written, so on false the caller's strings are unchanged.
        if (first + 2 >= table.rowCount() || table.field(first + 1, 1) != QLatin1String("w")
            || table.field(first + 2, 1) != QLatin1String("w"))
            return false;
        *married = table.field(first + 1, 0);
        *maiden = table.field(first + 2, 0);
        return true;
    }
    return false;
}

Names::Name Names::FamilyForm(const QString &countryname, const Name &lastname, int MaritalStatus) const
{
    const DataTable &table = lastnames(countryname);
    // The row check matters even for "w", because the placeholder has that gender too but no
    // record.
    if (lastname.gender != QLatin1String("w") || lastname.row < 0 || lastname.row >= table.rowCount())
        return lastname;
    QString married, maiden;
    if (!familyOf(table, lastname.row, &married, &maiden))
        return lastname;
    // A negative last name keeps what was appended to the first draw.
    const QString drawn = table.field(lastname.row, 0);
    // Only the drawn form at the start is exchanged, so digits or joined names behind it survive.
    // The row and gender stay those of the draw.
    Name result = lastname;
    if (result.name.startsWith(drawn))
        result.name.replace(0, drawn.size(), MaritalStatus == 1 ? maiden : married);
    // A shorter form must not bring a negative name back within its maximum.
    const qint64 maximum = m_settings.maxLastname;
    // With a maximum of 30, a name of 31 characters whose new form is two shorter drops to 29 and
    // is lengthened again. A name made negative by digits alone and still within 30 is not
    // affected.
    if (m_settings.negLastname && lastname.name.size() > maximum && result.name.size() <= maximum) {
        const RandomSource::AsideScope aside(NegativeValues::MendLastname);
        lengthenLastname(result.name, countryname);
    }
    return result;
}

QString Names::GetBirthName(const QString &countryname, const QString &gender, int MaritalStatus,
                            Marriage marriage) const
{
    // Where the surname never changes, there is no other birth name.
    if (gender != QLatin1String("w") || MaritalStatus == 1 || marriage == Marriage::Kept)
        return QStringLiteral("-");
    const DataTable &table = lastnames(countryname);
    if (table.isEmpty())
        return placeholderLastname;
    QString name;
    QString drawnGender;
    // Counts the draws that gave no usable female form. The limit keeps the loop finite for a
    // table that has none.
    for (int withGender = 0; withGender < 10;) {
        const int index = table.randomIndex();
        const QStringList &row = table.row(index);
        // A record without a gender field cannot be judged, so its name is taken at once.
        if (row.size() < 2)
            return row.value(0);
        name = row.at(0);
        drawnGender = row.at(1);
        QString married, maiden;
        // A birth name is always a maiden name: the family's maiden form.
        if (marriage == Marriage::Forms && familyOf(table, index, &married, &maiden))
            return maiden;
        if (drawnGender == QLatin1String("w"))
            return name;
        ++withGender;
    }
    // Ten lines without a female form: a woman was never born with the male
    // form, so one of the forms she can bear is drawn instead.
    if (drawnGender == QLatin1String("m")) {
        const QVector<int> &rows = womensRows(countryname, table);
        if (!rows.isEmpty()) {
            const RandomSource::AsideScope aside(NegativeValues::MendBirthname);
            name = table.field(rows.at(RandomSource::index(int(rows.size()))), 0);
        }
    }
    return name;
}

const QVector<int> &Names::womensRows(const QString &countryname, const DataTable &table) const
{
    // Both the table and the country must match. The reference is to the one shared list, which
    // the next call for another country overwrites.
    if (m_womensRows.table == &table && m_womensRows.country == countryname)
        return m_womensRows.rows;
    m_womensRows.country = countryname;
    m_womensRows.table = &table;
    m_womensRows.rows.clear();
    // The female forms; a table without any has its forms without a gender.
    for (const QLatin1String wanted : {QLatin1String("w"), QLatin1String()}) {
        // The pass for records without a gender is reached only if the first found no "w", so the
        // two groups are never mixed.
        for (int i = 0; i < table.rowCount(); ++i) {
            if (table.field(i, 1) == wanted)
                m_womensRows.rows << i;
        }
        if (!m_womensRows.rows.isEmpty())
            break;
    }
    return m_womensRows.rows;
}

Names::Birthdate Names::createBirthdate(int minages, int maxages) const
{
    const QDate today = Clock::today();
    const int y = today.year();
    Birthdate result;
    if (m_settings.negBirthday) {
        // In 2024 with a highest age of 100, k = 3 allows the years 1921 to 1924, at or beyond the
        // upper age limit. The months 13 to 23 make the date invalid whatever the day.
        const int k = int(RandomSource::uniform(0, 5));
        result.year = int(RandomSource::uniform(qint64(y) - maxages - k, qint64(y) - maxages));
        result.month = int(RandomSource::uniform(13, 23));
        result.day = int(RandomSource::uniform(31, 40));
        // No QDate can hold these parts, so the date field gets today as a valid filler and the
        // drawn values are found only in the text and the numbers.
        result.date = today;
        result.text = twoDigits(result.day) + QLatin1Char('/') + twoDigits(result.month) + QLatin1Char('/')
            + QString::number(result.year);
        return result;
    }
    for (int attempt = 0;; ++attempt) {
        // For ages 8 to 80 in 2024 this gives 1944 to 2016. All three parts are drawn anew after
        // an invalid date; trimming the day instead would make the ends of short months too
        // frequent.
        result.year = int(RandomSource::uniform(qint64(y) - maxages, qint64(y) - minages));
        result.month = int(RandomSource::uniform(1, 12));
        result.day = int(RandomSource::uniform(1, 31));
        if (QDate::isValid(result.year, result.month, result.day))
            break;
        if (attempt >= maxDateDraws) {
            // After the last failed try the year and month are kept and the day becomes the last
            // of that month, which is always a valid date.
            result.day = QDate(result.year, result.month, 1).daysInMonth();
            break;
        }
    }
    result.date = QDate(result.year, result.month, result.day);
    return result;
}

int Names::CalculateAge(const QDate &dateOfBirth)
{
    const QDate today = Clock::today();
    int age = today.year() - dateOfBirth.year();
    if (today.dayOfYear() < dateOfBirth.dayOfYear())
        --age;
    return age;
}

Names::Birthday Names::CreateBirthday(const QString &thisDataSet) const
{
    // Ages outside 0 to 200 would make birth years the calendar cannot hold;
    // a pair that stays reversed collapses so the year range is never empty.
    const QPair<int, int> bounds = m_settings.negBirthday
        ? SafeMinMax(m_settings.minBirthday, m_settings.maxBirthday, 0, 200)
        : SafeMinMax(m_settings.birthdayMin, m_settings.birthdayMax, 0, 200);
    const Birthdate date = createBirthdate(bounds.first, bounds.second);

    Birthday result;
    HelperClass::AppendNumber(result.year, date.year);
    HelperClass::AppendNumber(result.month, date.month);
    HelperClass::AppendNumber(result.day, date.day);
    // This must return before ageOn is called: the months here run from 13 to 23 and would index
    // past the twelve entries in dayOfYear. A fixed age of 1 is reported instead.
    if (m_settings.negBirthday) {
        result.age = 1;
        result.formatted = date.text;
        return result;
    }
    result.age = ageOn(Clock::today(), date.year, date.month, date.day);
    // 5 March 1987 becomes 05/03/1987 by default, 05.03.1987 for DE and CZ, 03/05/1987 for US and
    // 1987-03-05 for WORLD. A new format may use only the patterns formatDate knows, as other
    // letters are copied literally.
    QLatin1String format("dd/MM/yyyy");
    if (thisDataSet == QLatin1String("DE") || thisDataSet == QLatin1String("CZ"))
        format = QLatin1String("dd.MM.yyyy");
    else if (thisDataSet == QLatin1String("US"))
        format = QLatin1String("MM/dd/yyyy");
    else if (thisDataSet == QLatin1String("WORLD"))
        format = QLatin1String("yyyy-MM-dd");
    result.formatted = formatDate(date.year, date.month, date.day, format);
    return result;
}

Names::MaritalStatus Names::CreateMaritalStatus(int age, int language)
{
    // The order is tied to the numbers: number 1 is the first word, and FamilyForm and
    // GetBirthName rely on 1 meaning single. Under 16 only that is possible, from 16 to 18 also
    // married, and from 19 on all four.
    static const char *const words[] = {"single", "married", "widowed", "divorced"};
    MaritalStatus result;
    if (age < 16)
        result.number = 1;
    else if (age <= 18)
        result.number = int(RandomSource::uniform(1, 2));
    else
        result.number = int(RandomSource::uniform(1, 4));
    result.text = CombinedFields::Translate(QStringLiteral("MaritalStatus"),
                                            QString::fromLatin1(words[result.number - 1]), language);
    return result;
}
