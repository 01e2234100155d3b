/*
 * Defines the configuration keys and their default values, section by section. Each section has
 * one function for its keys and one for its values, matched by position alone, so a key added,
 * moved or removed needs the same change in the value list. sections() ties these pairs together
 * in the order of SectionNames(). DefaultRecord() walks them to build the whole record, and
 * DefaultValue() answers for single keys from a table built once.
 */
#include "config/ConfigKeys.h"

#include "config/VarLists.h"
#include "config/Variables.h"

#include <QHash>

#include <array>

namespace {

// One row yields four keys: the Zip row gives MinZip 3, MaxZip 7, ExtraZip with its characters and
// NegZip false.
struct NegativeStem
{
    const char *stem;
    int min;
    int max;
    // Decoded as UTF-8, because the Zip row holds §, which Latin-1 decoding would turn into two
    // characters.
    const char *extra;
};

// Field stems of the negative-test keys in section order (not the column
// order: LongText before Zip, IBAN after CVV) with their default bounds and
// extra characters.
const std::array<NegativeStem, 21> negativeStems = {{
    {"Company", 1, 30, "-"},
    {"Forename", 1, 30, "-"},
    {"Lastname", 1, 30, "-"},
    {"Address", 1, 30, "-."},
    {"Town", 1, 30, "-"},
    {"Mail", 1, 50, "-._"},
    {"Linkedin", 1, 100, "-"},
    {"Facebook", 1, 30, "-"},
    {"Instagram", 1, 30, ""},
    {"Pinterest", 1, 30, "."},
    {"X", 1, 50, "._"},
    {"Telegram", 1, 100, "_"},
    {"LongText", 1, 500, "_"},
    {"Zip", 3, 7, "_ -.,;:%&$§"},
    {"Birthday", 0, 100, " "},
    {"CreditCard", 9, 17, "./-"},
    {"ExpirationDate", 5, 5, "/"},
    {"CVV", 3, 4, ""},
    {"IBAN", 12, 24, " "},
    {"Bitcoin", 25, 40, ""},
    {"UUID", 35, 35, "-"},
}};

// The order must match the four loops in NegativeValues(): bounds min and max, extra characters,
// then the switch.
const std::array<const char *, 4> negativePrefixes = {"Min", "Max", "Extra", "Neg"};

// The CNames keys language by language (German first), columns inside.
QStringList headingKeys(const QStringList &suffixes)
{
    QStringList keys;
    keys.reserve(suffixes.size() * VarLists::names.size());
    for (const QString &suffix : suffixes) {
        for (const QString &column : VarLists::names)
            keys.append(column + suffix);
    }
    return keys;
}

// Holds functions, not lists, so keys and values are fetched at the call and the table itself
// copies nothing from Variables or VarLists.
struct Section
{
    QStringList (*fields)();
    ConfigKeys::ValueList (*values)();
};

// SectionFields() uses a position in SectionNames() as an index here, so both must keep the same
// order.
const std::array<Section, 8> &sections()
{
    static const std::array<Section, 8> all = {{
        {ConfigKeys::InputFields, ConfigKeys::InputValues},
        {ConfigKeys::OutputFields, ConfigKeys::OutputValues},
        {ConfigKeys::FormatFields, ConfigKeys::FormatValues},
        {ConfigKeys::ColumnsFields, ConfigKeys::ColumnsValues},
        {ConfigKeys::CNamesFields, ConfigKeys::CNamesValues},
        {ConfigKeys::PasswordFields, ConfigKeys::PasswordValues},
        {ConfigKeys::NegativeFields, ConfigKeys::NegativeValues},
        {ConfigKeys::ExtraFields, ConfigKeys::ExtraValues},
    }};
    return all;
}

} // namespace

QStringList Config_Input_List() { return {QStringLiteral("InputPath")}; }

QStringList Config_Output_List()
{
    return {QStringLiteral("Language"),     QStringLiteral("Dataset"),    QStringLiteral("OutputPath"),
            QStringLiteral("Logfile"),      QStringLiteral("Resultfile"), QStringLiteral("NumberRecords"),
            QStringLiteral("LogFileEnding")};
}

QStringList Config_Format_List()
{
    return {QStringLiteral("CSVFile"),   QStringLiteral("JSONFile"),        QStringLiteral("XMLFile"),
            QStringLiteral("SQLFile"),   QStringLiteral("XLSXFile"),        QStringLiteral("OutputFormat"),
            QStringLiteral("Delimiter"), QStringLiteral("LineBreak"),       QStringLiteral("Quote"),
            QStringLiteral("JSONArray"), QStringLiteral("JSONEmpty"),       QStringLiteral("XMLRoot"),
            QStringLiteral("XMLRecord"), QStringLiteral("inclCreateTable"), QStringLiteral("tableName")};
}

QStringList Config_CNames_List() { return headingKeys(Variables::LangList); }

QStringList Config_Password_List()
{
    return {QStringLiteral("PasswordLower"),       QStringLiteral("PasswordUpper"), QStringLiteral("PasswordNumber"),
            QStringLiteral("PasswordSpecial"),     QStringLiteral("PasswordMin"),   QStringLiteral("PasswordMax"),
            QStringLiteral("PasswordSpecialChars")};
}

// Runs through all stems for one prefix before the next: 21 Min keys, then 21 each of Max, Extra
// and Neg, 84 in all. MinZip stands at position 13 and MaxZip at 34, counted from 0.
QStringList Config_Negative_List()
{
    QStringList keys;
    keys.reserve(int(negativePrefixes.size() * negativeStems.size()));
    for (const char *prefix : negativePrefixes) {
        for (const NegativeStem &s : negativeStems)
            keys.append(QLatin1String(prefix) + QString::fromUtf8(s.stem));
    }
    return keys;
}

QStringList Config_Extra_List()
{
    return {
        QStringLiteral("BirthdayMin"),     QStringLiteral("BirthdayMax"),         QStringLiteral("MailPrivate"),
        QStringLiteral("MailUniversity"),  QStringLiteral("MailBusiness"),        QStringLiteral("IBANSpace"),
        QStringLiteral("SpecialNumber"),   QStringLiteral("StartNumberSequence"), QStringLiteral("PercentageFantasy"),
        QStringLiteral("PercentageGMail"), QStringLiteral("PercentageFakeCC"),    QStringLiteral("DeliveryDate")};
}

QStringList Config_Columns_List() { return VarLists::names; }

QStringList Config_Chars_List() { return VarLists::chars; }

namespace ConfigKeys {

QStringList SectionNames()
{
    return {QStringLiteral("Input"),  QStringLiteral("Output"),   QStringLiteral("Format"),   QStringLiteral("Columns"),
            QStringLiteral("CNames"), QStringLiteral("Password"), QStringLiteral("Negative"), QStringLiteral("Extra")};
}

QStringList InputFields() { return Config_Input_List(); }
QStringList OutputFields() { return Config_Output_List(); }
QStringList FormatFields() { return Config_Format_List(); }
QStringList CNamesFields() { return Config_CNames_List(); }
QStringList PasswordFields() { return Config_Password_List(); }
QStringList NegativeFields() { return Config_Negative_List(); }
QStringList ExtraFields() { return Config_Extra_List(); }

// The three keys after the column names have their defaults appended in the same order at the end
// of ColumnsValues().
QStringList ColumnsFields()
{
    QStringList keys = VarLists::names;
    keys << QStringLiteral("FieldsComposite") << QStringLiteral("FieldsComposite2") << QStringLiteral("ColumnOrder");
    return keys;
}

ValueList InputValues() { return {Variables::TestData}; }

// In the order of Config_Output_List(): Language is 0, NumberRecords 20 and LogFileEnding .log.
ValueList OutputValues()
{
    return {0, "DE;FR;UK;US;CZ", Variables::ResultData, Variables::progName, Variables::progName, 20, ".log"};
}

// The type of a value counts as well as its place, since the JSON form keeps texts and booleans
// apart: Quote is the text No, while JSONArray and JSONEmpty are the boolean true.
ValueList FormatValues()
{
    return {".csv", ".json", ".xml", ".sql",    ".xlsx",  "CSV", "SEMICOLON",        "CRLF",
            "No",   true,    true,   "Dataset", "Record", true,  Variables::progName};
}

// Forename and Lastname start as true, the other columns as false. FieldsComposite,
// FieldsComposite2 and ColumnOrder then get SFL, ZT and SFL.
ValueList ColumnsValues()
{
    ValueList values;
    values.reserve(VarLists::names.size() + 3);
    for (const QString &column : VarLists::names)
        values.append(column == QLatin1String("Forename") || column == QLatin1String("Lastname"));
    values << ConfigValue("SFL") << ConfigValue("ZT") << ConfigValue("SFL");
    return values;
}

// Makes as many empty texts as headingKeys() makes keys, languages times columns; as all are
// equal, their order does not matter.
ValueList CNamesValues() { return ValueList(Variables::LangList.size() * VarLists::names.size(), ConfigValue("")); }

ValueList PasswordValues() { return {true, true, true, true, 8, 15, "!#$%&()*+./?@[]^_{|}~"}; }

// Four passes over the same rows, one per prefix, repeat the order of Config_Negative_List(). A
// single pass adding all four values of a row would give MinForename the upper bound of Company.
ValueList NegativeValues()
{
    ValueList values;
    values.reserve(int(negativePrefixes.size() * negativeStems.size()));
    for (const NegativeStem &s : negativeStems)
        values.append(s.min);
    for (const NegativeStem &s : negativeStems)
        values.append(s.max);
    for (const NegativeStem &s : negativeStems)
        values.append(QString::fromUtf8(s.extra));
    for (std::size_t i = 0; i < negativeStems.size(); ++i)
        values.append(false);
    return values;
}

// Matches the twelve keys of Config_Extra_List(): BirthdayMin 8, BirthdayMax 80, four switches,
// the SpecialNumber pattern, then StartNumberSequence 1, the percentages 25, 50 and 25, and
// DeliveryDate 10.
ValueList ExtraValues() { return {8, 80, true, true, true, true, "YYMMDD-FL-NNN.UUU/XXX-UNX", 1, 25, 50, 25, 10}; }

QStringList SectionFields(const QString &section)
{
    const int at = SectionNames().indexOf(section);
    // An unknown section, or one spelled in another case, gives an empty list.
    return at < 0 ? QStringList() : sections().at(std::size_t(at)).fields();
}

// Sets the keys in section order, building every value anew on each call.
ConfigRecord DefaultRecord()
{
    ConfigRecord record;
    for (const Section &section : sections()) {
        const QStringList keys = section.fields();
        const ValueList values = section.values();
        // The key count drives the loop: each section must supply at least as many values as keys,
        // or at() would read beyond the end, while surplus values would go unnoticed.
        for (int i = 0; i < keys.size(); ++i)
            record.set(keys.at(i), values.at(i));
    }
    return record;
}

// The table is filled on the first call and then kept, so later changes to Variables do not show
// here, though DefaultRecord() would pick them up. An unknown key gives a default-constructed
// ConfigValue.
ConfigValue DefaultValue(const QString &key)
{
    static const QHash<QString, ConfigValue> defaults = [] {
        QHash<QString, ConfigValue> hash;
        const ConfigRecord record = DefaultRecord();
        for (const ConfigRecord::Entry &entry : record.entries())
            hash.insert(entry.key, entry.value);
        return hash;
    }();
    return defaults.value(key);
}

// These return references to the shared lists, without a copy; unlike ColumnsFields(),
// ColumnKeys() lacks the three extra keys.
const QStringList &ColumnKeys() { return VarLists::names; }
const QStringList &ColumnChars() { return VarLists::chars; }
const QStringList &Integrity_1() { return VarLists::integrity_1; }
const QStringList &Integrity_2() { return VarLists::integrity_2; }

} // namespace ConfigKeys
