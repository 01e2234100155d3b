/*
 * Makes one record at a time and appends its values to the record store. Newline empties the state
 * of the last record, logs the record, then asks GetData for the selected columns in column order.
 * Person and place columns belong to two groups: the first one asked for runs a pass that makes
 * its whole group, and later columns read the fields it left, so name, birthday and address fit
 * together. The other columns are drawn singly. put records each value in m_last too, from which
 * the combined fields are built.
 */
#include "engine/run/RecordAssembly.h"

#include "config/ConfigRecord.h"
#include "config/Languages.h"
#include "config/LogPart.h"
#include "config/VarLists.h"
#include "engine/ColumnCodes.h"
#include "engine/CombinedFields.h"
#include "engine/DataTables.h"
#include "engine/RecordStore.h"

#include <climits>

namespace {

// Clamps instead of wrapping: 3000000000 becomes 2147483647, where a plain cast would give a
// negative number.
int toInt(qint64 value) { return int(qBound<qint64>(qint64(INT_MIN), value, qint64(INT_MAX))); }

// Lines of the Countries table: code, then the German, English, French and
// Czech names, then what marriage does to a woman's surname.
constexpr int countryNameFields = 4;
// Index of the marriage rule in a row: the code is at 0, the four names at 1 to 4.
constexpr int marriageField = 5;

} // namespace

// Reads the settings that stay the same for all records once, so making a record needs no look-up
// for them. Only the fake-card percentage is narrowed to int, with clamping; the other numbers
// keep their 64 bits.
RecordAssembly::Settings RecordAssembly::Settings::fromConfig(const ConfigRecord &config, int outputLanguage)
{
    Settings s;
    s.outputLanguage = outputLanguage;
    s.numberRecords = config.integer(QStringLiteral("NumberRecords"));
    s.startNumberSequence = config.integer(QStringLiteral("StartNumberSequence"));
    s.maxLongText = config.integer(QStringLiteral("MaxLongText"));
    s.percentageFakeCC = toInt(config.integer(QStringLiteral("PercentageFakeCC")));
    s.card = CreditCardGenerator::Settings::fromConfig(config);
    s.specialNumber = config.text(QStringLiteral("SpecialNumber"));
    s.deliveryDate = config.integer(QStringLiteral("DeliveryDate"));
    s.fieldsComposite = config.text(QStringLiteral("FieldsComposite"));
    s.fieldsComposite2 = config.text(QStringLiteral("FieldsComposite2"));
    return s;
}

// The callbacks capture this, so they hold for this object at this address only. The table members
// are pointers into the given tables, which must therefore outlive this object and stay unchanged
// while it works.
RecordAssembly::RecordAssembly(const ConfigRecord &config, const DataTables &tables, RecordStore &store,
                               const Selection &selected, const Settings &settings, LogLine log)
    : m_config(config),
      m_tables(tables),
      m_store(store),
      m_selected(selected),
      m_settings(settings),
      m_log(std::move(log)),
      m_names(tables, Names::Settings::fromConfig(config, settings.outputLanguage)),
      m_addresses(tables, Addresses::Settings::fromConfig(config, selected[ColumnCodes::Phone]),
                  [this](const QString &country, const QString &zip, const QString &town, const QString &state) {
                      // Lets the address generator ask for a phone number that suits the zip, town
                      // and state it has just chosen. It runs when an address is drawn, not during
                      // construction.
                      return m_phones.GetPhoneNumber(country, zip, town, state);
                  }),
      m_phones(tables),
      m_mail(tables, config),
      m_social(
          config, [this](const QString &country, qint64 max) { return m_words.CreateWordlist(m_tables, country, max); },
          [this](const QString &name, const QString &country) { return m_mail.NameWords(name, country); }),
      m_numbers([this](QChar classLetter) { return m_passChars.RandomChar(classLetter); }),
      // Looked up once: the tables do not change while records are made.
      m_worldCard(&tables.world(QStringLiteral("WORLD_CreditCard"))),
      m_worldEye(&tables.world(QStringLiteral("WORLD_Eye"))),
      m_worldPassport(&tables.world(QStringLiteral("WORLD_Passport"))),
      m_worldIban(&tables.world(QStringLiteral("WORLD_IBAN"))),
      m_sortCodesUK(&tables.country(QStringLiteral("UK"), QStringLiteral("SORTCODES"))),
      m_sortCodesIE(&tables.country(QStringLiteral("IE"), QStringLiteral("SORTCODES")))
{
    // -1 marks a column outside the group; GetData, which tests for 0 and above, then goes on to
    // the next group or to its switch.
    m_personOf.fill(-1);
    m_placeOf.fill(-1);
    for (int i = 0; i < PersonCount; ++i) {
        // Position i here is the P constant the person pass switches on, so the order of
        // VarLists::integrity_1 and those constants must agree. Each name must also be a known
        // column, because its index is used at once as an array position. The place list below
        // follows the same rule.
        m_personColumn[size_t(i)] = ColumnCodes::indexOfName(VarLists::integrity_1.at(i));
        m_personOf[size_t(m_personColumn[size_t(i)])] = i;
    }
    for (int i = 0; i < PlaceCount; ++i) {
        m_placeColumn[size_t(i)] = ColumnCodes::indexOfName(VarLists::integrity_2.at(i));
        m_placeOf[size_t(m_placeColumn[size_t(i)])] = i;
    }
    // One empty entry for each column, so that put can assign by column index without growing the
    // list.
    for (int i = 0; i < ColumnCodes::Count; ++i) {
        m_last << QString();
    }
    m_iban.SetConfig(config);
    m_words.Reset();
}

RecordAssembly::~RecordAssembly() = default;

// Builds the character sets of the selected columns only. The constructor does not call it, so it
// has to run before the first Newline, whose passwords, passports and the like are drawn from
// m_passChars.
void RecordAssembly::PrepareCharacterSets()
{
    if (m_selected[ColumnCodes::Bitcoin])
        m_passChars.SetBitcoinChars();
    if (m_selected[ColumnCodes::UUID])
        m_passChars.SetUUIDChars();
    if (m_selected[ColumnCodes::Passport])
        m_passChars.SetMeUpChars();
    if (m_selected[ColumnCodes::Password]) {
        // Each flag counts only when it holds boolean true.
        auto flag = [this](const char *key) {
            const ConfigValue value = m_config.value(QString::fromLatin1(key));
            return value.isBoolean() && value.toBool();
        };
        m_passChars.SetPasswordChars(flag("PasswordLower"), flag("PasswordUpper"), flag("PasswordNumber"),
                                     flag("PasswordSpecial"), m_config.text(QStringLiteral("PasswordSpecialChars")));
    }
    m_holidays.ClearYear();
}

// To be called when the records move on to another country: delivery days are asked for by
// country, and the holiday year kept for the last one must not carry over.
void RecordAssembly::StartCountry() { m_holidays.ClearYear(); }

// An unknown name has a negative index and counts as not selected; the test comes before the cast
// to size_t, which would turn it into a huge index.
bool RecordAssembly::IsSelected(const QString &name) const
{
    const int column = ColumnCodes::indexOfName(name);
    return column >= 0 && m_selected[size_t(column)];
}

// Selecting the company column decides more than that column: fetchAddress then takes the whole
// address from a company instead of a private one.
bool RecordAssembly::Check_if_Company() const { return m_selected[ColumnCodes::Company]; }

// Every value goes through here, so that the store and m_last agree. A value appended to the store
// alone would be missing from the combined fields.
void RecordAssembly::put(int column, const QString &value)
{
    m_store.append(column, value);
    m_last[column] = value;
}

// Makes one complete record. The clearing must come first, since a field that is not empty counts
// as already made and would be repeated from the record before.
void RecordAssembly::Newline(const QString &countryname, qint64 whichline)
{
    for (QString &value : m_last)
        value.clear();
    for (QString &value : m_person)
        value.clear();
    for (QString &value : m_place)
        value.clear();
    m_card = CardTriple();
    // Makes the next fetchAddress draw again. Until then the C_ members of m_addresses still hold
    // the address of the previous record.
    Address_Done = false;
    myForename.clear();
    myLastname.clear();
    myBirthday.clear();
    myMaritalStatus.clear();

    // The record's log lines first, one per selected column: no generator
    // writes to the log, so they stand in the log as if written one by one.
    if (m_runLog || m_log)
        logRecord(countryname, whichline);
    // The column order matters: a combined field reads m_last, so it finds the columns with a
    // lower index filled and those with a higher one still empty.
    for (int i = 0; i < ColumnCodes::Count; ++i) {
        if (m_selected[size_t(i)])
            GetData(countryname, i, VarLists::names.at(i), whichline);
    }
}

// Writes one line per selected column. The part before the number is built once per country and
// reused: for DE and column 4 it is "C=DE I=4 NAME=", the column's name and " LINE=", and record
// 12 only adds "12".
void RecordAssembly::logRecord(const QString &countryname, qint64 whichline)
{
    // The empty test covers the first call, when no heads exist yet whatever the country is.
    if (countryname != m_logCountry || m_logHeads.empty()) {
        m_logCountry = countryname;
        m_logHeads.clear();
        for (int column = 0; column < ColumnCodes::Count; ++column) {
            QByteArray &prefix = m_logPrefix[size_t(column)];
            prefix.clear();
            if (!m_selected[size_t(column)])
                continue;
            prefix = "C=" + countryname.toUtf8() + " I=" + QByteArray::number(column)
                + " NAME=" + VarLists::names.at(column).toUtf8() + " LINE=";
            m_logHeads.push_back(prefix);
        }
    }
    // The record number once for all its lines, without a temporary.
    char digits[24];
    // The digits are written from the back: 305 stores 5, then 0, then 3, and p ends on the 3. The
    // longest qint64 takes 19 digits and a sign, which 24 characters hold.
    char *const end = digits + sizeof digits;
    char *p = end;
    const bool negative = whichline < 0;
    // Negates in unsigned arithmetic, because the lowest qint64 has no positive counterpart and
    // negating it as signed would overflow. For -7 this gives 7.
    quint64 rest = negative ? quint64(0) - quint64(whichline) : quint64(whichline);
    // The test stands at the end so that 0 still yields one digit.
    do {
        *--p = char('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative)
        *--p = '-';
    const QByteArrayView number(p, end - p);
    // The run log takes all lines in one call and has precedence; the callback gets them one by
    // one only when there is no run log.
    if (m_runLog) {
        m_runLog->WriteLogLines(m_logHeads.data(), qsizetype(m_logHeads.size()), number);
        return;
    }
    for (const QByteArrayView head : m_logHeads)
        m_log(QString::fromUtf8(head.toByteArray().append(number)));
}

// Number, expiry date and CVV come from one draw, so the three columns of a record describe the
// same card. The first of them to be asked for draws it. Any column other than the first two is
// answered with the CVV, so callers pass only these three.
QString RecordAssembly::cardPart(int column)
{
    const QString *own = column == ColumnCodes::CreditCard ? &m_card.number
        : column == ColumnCodes::CCExpirationDate          ? &m_card.expiry
                                                           : &m_card.cvv;
    if (own->isEmpty()) {
        // own points into m_card, so assigning the new card also fills the string that is returned
        // below.
        m_card = CreditCardGenerator::GetCreditCard(*m_worldCard, m_settings.card, m_settings.percentageFakeCC);
    }
    return *own;
}

// Routes a column to its source: the person group, the place group or a generator of its own.
// Whatever the route, the value ends in put.
void RecordAssembly::GetData(const QString &countryname, int whichcolumn, const QString &whatData, qint64 whichline)
{
    if (whichcolumn < 0 || whichcolumn >= ColumnCodes::Count)
        return;
    const int person = m_personOf[size_t(whichcolumn)];
    if (person >= 0) {
        // With forename and last name both selected, the pass for the first also fills the second,
        // which is then just put. An empty field means not made yet, or made without a result, and
        // starts another pass.
        if (!m_person[size_t(person)].isEmpty())
            put(whichcolumn, m_person[size_t(person)]);
        else
            Check_Others_1(countryname, whatData, whichcolumn);
        return;
    }
    const int place = m_placeOf[size_t(whichcolumn)];
    if (place >= 0) {
        if (!m_place[size_t(place)].isEmpty())
            put(whichcolumn, m_place[size_t(place)]);
        else
            Check_Others_2(countryname, whatData, whichcolumn);
        return;
    }

    QString value;
    switch (whichcolumn) {
    case ColumnCodes::CreditCard:
    case ColumnCodes::CCExpirationDate:
    case ColumnCodes::CCCVV: value = cardPart(whichcolumn); break;
    case ColumnCodes::SeqNumber:
        value = SimpleValues::CreateSeqNumber(whichline, m_settings.startNumberSequence, m_settings.numberRecords);
        break;
    case ColumnCodes::Password: value = SimpleValues::CreatePassword(m_passChars, m_config); break;
    case ColumnCodes::Eye: value = m_simple.CreateEyeColour(*m_worldEye, m_settings.outputLanguage); break;
    case ColumnCodes::DeliveryDay: value = m_holidays.Get_DeliveryDay(countryname, m_settings.deliveryDate); break;
    case ColumnCodes::CombinedField:
        value = CombinedFields::Get_CombinedField(m_last, m_settings.fieldsComposite, m_settings.outputLanguage);
        break;
    case ColumnCodes::CombinedField2:
        value = CombinedFields::Get_CombinedField2(m_last, m_settings.fieldsComposite2);
        break;
    case ColumnCodes::LongText:
        value = m_words.CreateLongText(m_tables, countryname, m_settings.maxLongText, m_config);
        break;
    case ColumnCodes::Bitcoin: value = SimpleValues::CreateBitcoin(m_passChars, m_config); break;
    case ColumnCodes::UUID: value = SimpleValues::CreateUUID(m_passChars, m_config); break;
    default: break;
    }
    // An empty value is put as well, so the column still gets its entry for this record and stays
    // level with the others in the store.
    put(whichcolumn, value);
}

// Presets a field of the person group; names outside that group are ignored. The value reaches the
// store only when its column is asked for, and it lasts until the next Newline clears it.
void RecordAssembly::SetValue(const QString &thisValue, const QString &myValue)
{
    const int column = ColumnCodes::indexOfName(thisValue);
    const int person = column >= 0 ? m_personOf[size_t(column)] : -1;
    if (person >= 0)
        m_person[size_t(person)] = myValue;
}

// Several steps need these values, in varying order, so whichever comes first draws them and the
// rest find them filled. The text members serve as the marks for that; the numbers are not cleared
// between records but overwritten with the new birthday.
void RecordAssembly::makeBirthdayAndStatus(const QString &countryname)
{
    if (myBirthday.isEmpty()) {
        const Names::Birthday birthday = m_names.CreateBirthday(countryname);
        integrity_1_age = birthday.age;
        integrity_1_year = birthday.year;
        integrity_1_month = birthday.month;
        integrity_1_day = birthday.day;
        myBirthday = birthday.formatted;
    }
    if (myMaritalStatus.isEmpty()) {
        // Needs the age from the birthday above, so the two blocks cannot change places.
        const Names::MaritalStatus status = Names::CreateMaritalStatus(integrity_1_age, m_settings.outputLanguage);
        integrity_1_ms = status.number;
        myMaritalStatus = status.text;
    }
}

// Builds the link from the names drawn for this record, so it must run after the forename and last
// name steps. A position that is no link gives an empty text.
QString RecordAssembly::socialLink(int position, const QString &countryname) const
{
    switch (position) {
    case PLinkedin: return m_social.CreateLinkedin(countryname, myForename, myLastname);
    case PFacebook: return m_social.CreateFacebook(countryname, myForename, myLastname);
    case PInstagram: return m_social.CreateInstagram(countryname, myForename, myLastname);
    case PPinterest: return m_social.CreatePinterest(countryname, myForename, myLastname);
    case PX: return m_social.CreateX(countryname, myForename, myLastname);
    case PTelegram: return m_social.CreateTelegram(countryname, myForename, myLastname);
    default: return QString();
    }
}

// Walks through the whole person group, keeping the core fields that are filled and making the
// missing ones, but puts only the requested column. Later positions build on earlier ones: the
// surname is matched to the salutation the forename brought, and mail, pattern number and links
// use names and birthday. Reordering the group would feed them values that are not there yet.
void RecordAssembly::Check_Others_1(const QString &countryname, const QString &whatData, int whichcolumn)
{
    Q_UNUSED(whatData) // the requested field is known by its column
    for (int pos = 0; pos < PersonCount; ++pos) {
        QString &field = m_person[size_t(pos)];
        const int column = m_personColumn[size_t(pos)];
        // Mail, pattern number and links are drawn anew on every pass; no
        // other field shows them, so they are made only for their own column.
        const bool shown = m_selected[size_t(column)];
        switch (pos) {
        case PForename:
            if (field.isEmpty()) {
                const Names::Name forename = m_names.GetForename(countryname);
                field = forename.name;
                myForename = forename.name;
                m_person[PSalutation] = forename.gender; // SetValue("Salutation", ...) without the name look-up
                integrity_1_salut = forename.gender;
            }
            break;
        case PLastname:
            if (field.isEmpty()) {
                // Draws until the surname suits the salutation: for "m", a "w" form is passed over
                // and one without gender is taken. The limit of ten keeps a table without a
                // fitting name from looping forever; the field then stays empty.
                for (int draw = 0; draw < 10; ++draw) {
                    const Names::Name lastname = m_names.GetLastname(countryname);
                    myLastname = lastname.name;
                    // A person of gender "d" may bear either form of a
                    // gendered surname; demanding a "d" form would leave the
                    // last name empty in every language that inflects it.
                    if (lastname.gender.isEmpty() || lastname.gender == m_person[PSalutation]
                        || m_person[PSalutation] == QLatin1String("d")) {
                        field = lastname.name;
                        // A woman's form follows her marital status: made
                        // here, as the birth name would make it next.
                        if (lastname.gender == QLatin1String("w") && marriage(countryname) == Names::Marriage::Forms) {
                            // The form depends on the marital status, so birthday and status are
                            // drawn ahead of their own positions, which later find them filled.
                            // The test above looks at the surname's gender, so a person of gender
                            // "d" with a "w" surname comes here too.
                            makeBirthdayAndStatus(countryname);
                            field = m_names.FamilyForm(countryname, lastname, integrity_1_ms).name;
                            // Mail, pattern number and links read myLastname, so it must follow
                            // the inflected form to match the last name shown.
                            myLastname = field;
                        }
                        break;
                    }
                }
            }
            break;
        case PBirthname:
            if (field.isEmpty()) {
                makeBirthdayAndStatus(countryname);
                field = m_names.GetBirthName(countryname, integrity_1_salut, integrity_1_ms, marriage(countryname));
            }
            break;
        case PMaritalStatus:
            if (field.isEmpty()) {
                makeBirthdayAndStatus(countryname);
                field = myMaritalStatus;
                // Birthday has no step of its own. It is set here from the same draw whose age led
                // to the marital status.
                m_person[PBirthday] = myBirthday;
            }
            break;
        case PMail:
            if (shown) {
                field = m_mail.CreateMail(countryname, myForename, myLastname, integrity_1_year, integrity_1_month,
                                          integrity_1_day);
            }
            break;
        case PAnyNumber:
            if (shown) {
                field =
                    m_numbers.CreateAnyNumber(m_settings.specialNumber, countryname, m_person[PSalutation], myForename,
                                              myLastname, integrity_1_year, integrity_1_month, integrity_1_day);
            }
            break;
        case PLinkedin:
        case PFacebook:
        case PInstagram:
        case PPinterest:
        case PX:
        case PTelegram:
            if (shown)
                field = socialLink(pos, countryname);
            break;
        default: // Salutation and Birthday are set by the steps above.
            break;
        }
        // The loop goes on after the put, so that the fields behind the requested one are ready
        // for their columns.
        if (column == whichcolumn)
            put(whichcolumn, field);
    }
}

// Draws one address per record and leaves its parts in the C_ members, from which the place fields
// are copied. Repeated calls within a record change nothing.
void RecordAssembly::fetchAddress(const QString &countryname)
{
    if (Address_Done)
        return;
    // Set before the draw and independent of its result, so an address with empty parts is not
    // replaced by another one halfway through the record.
    Address_Done = true;
    if (Check_if_Company()) {
        const Addresses::Company company = m_addresses.Get_Company_Address(countryname);
        m_addresses.C_Name = company.name;
        m_addresses.C_Addr = company.street;
        m_addresses.C_Zip = company.zip;
        m_addresses.C_Town = company.town;
        m_addresses.C_State = company.state;
        m_addresses.C_Country = company.country;
        m_addresses.C_Phone = company.phone;
    } else {
        const Addresses::Address address = m_addresses.Get_Address(countryname);
        m_addresses.C_Addr = address.street;
        m_addresses.C_Zip = address.zip;
        m_addresses.C_Town = address.town;
        m_addresses.C_State = address.state;
        m_addresses.C_Country = address.country;
        m_addresses.C_Phone = address.phone;
    }
}

// Refills the place fields on each pass, without the test for empty that the person pass makes.
// Street, zip and town still stay the same, because fetchAddress draws once per record. So a
// record whose state is empty can start a second pass for that column and keep its address.
void RecordAssembly::Check_Others_2(const QString &countryname, const QString &whatData, int whichcolumn)
{
    Q_UNUSED(whatData)
    for (int pos = 0; pos < PlaceCount; ++pos) {
        QString &field = m_place[size_t(pos)];
        switch (pos) {
        case QCountry: field = GetTranslated(countryname); break;
        case QCompany:
            if (Check_if_Company()) {
                fetchAddress(countryname);
                field = m_addresses.C_Name;
            }
            break;
        case QAddress:
            fetchAddress(countryname);
            field = m_addresses.C_Addr;
            break;
        // Zip, town, state and phone are only copied, so the address or company position must come
        // before them in the group.
        case QZip: field = m_addresses.C_Zip; break;
        case QTown: field = m_addresses.C_Town; break;
        case QState: field = m_addresses.C_State; break;
        case QPhone: field = m_addresses.C_Phone; break;
        case QPassport:
            // Drawn anew on every pass; only its own column shows it.
            if (m_selected[ColumnCodes::Passport]) {
                field = SimpleValues::CreatePassport(m_passChars, countryname, *m_worldPassport);
            }
            break;
        case QIBAN:
            if (m_selected[ColumnCodes::IBAN]) {
                // Looks the bank codes up again only when the country changes, so a run of records
                // for one country costs one look-up.
                if (countryname != m_bankCountry) {
                    m_bankCountry = countryname;
                    m_bankCodes = &m_tables.country(countryname, QStringLiteral("BLZ"));
                }
                field = m_iban.CreateIBAN(countryname, *m_worldIban, *m_bankCodes, *m_sortCodesUK, *m_sortCodesIE);
            } else {
                field.clear();
            }
            break;
        default: break;
        }
        if (m_placeColumn[size_t(pos)] == whichcolumn)
            put(whichcolumn, field);
    }
}

// Reads the Countries table on first use and answers from the map afterwards. Returns nullptr for
// a code the table lacks, which both callers handle. The map is not changed once it holds entries,
// so the returned pointer stays valid.
const RecordAssembly::CountryLine *RecordAssembly::countryLine(const QString &countryname)
{
    if (m_countries.isEmpty()) {
        const DataTable &countries = m_tables.world(QStringLiteral("Countries"));
        for (int i = 0; i < countries.rowCount(); ++i) {
            const QStringList &row = countries.row(i);
            // If a code occurs twice, its first row counts; empty rows are skipped before their
            // first field is read.
            if (row.isEmpty() || m_countries.contains(row.at(0)))
                continue;
            CountryLine line;
            // value() gives an empty text past the end of a short row, so names has four entries
            // in any case and GetTranslated can index it. A row with only two names leaves the
            // French and Czech ones empty.
            for (int n = 1; n <= countryNameFields; ++n)
                line.names << row.value(n);
            line.marriage = Names::marriageRule(row.value(marriageField));
            m_countries.insert(row.at(0), line);
        }
    }
    const auto it = m_countries.constFind(countryname);
    return it == m_countries.constEnd() ? nullptr : &*it;
}

// A country without a line in the table is treated as one where marriage changes the surname.
Names::Marriage RecordAssembly::marriage(const QString &countryname)
{
    const CountryLine *line = countryLine(countryname);
    return line ? line->marriage : Names::Marriage::Changes;
}

// An unknown country keeps the text it came with. Otherwise outputIndex has to give 0 to 3, the
// order in which the table lists German, English, French and Czech.
QString RecordAssembly::GetTranslated(const QString &countryname)
{
    const CountryLine *line = countryLine(countryname);
    if (!line)
        return countryname;
    return line->names.at(Languages::outputIndex(m_settings.outputLanguage));
}
