/*
 * Pins down the default configuration record: which keys it holds, in what order, and with which
 * types and values. The tests take the record or its section lists from ConfigKeys and compare
 * them with each other and with tables written out here. The sections follow one another without
 * gaps, so the index of a key is the sum of the sizes of the sections before it plus its place in
 * its own. A key that is added, moved or renamed therefore has to be entered in several tests,
 * with the counts changed to match.
 */
#include "config/ConfigKeys.h"
#include "config/VarLists.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

using Type = ConfigValue::Type;

// One row per section: how many keys it holds and which two stand at its ends. That catches a key
// lost, added or moved across a section border; the order between the ends is compared key by key
// in the last test.
struct SectionCase
{
    const char *name;
    int size;
    const char *first;
    const char *last;
};

} // namespace

TEST(ConfigKeys, DefaultRecordHoldsTheSectionsInOrder)
{
    const ConfigRecord record = ConfigKeys::DefaultRecord();
    const QStringList keys = record.keys();
    // 304 is 1 + 7 + 15 + 38 + 140 + 7 + 84 + 12, the sizes in the table below. A mismatch ends
    // the test here, so first() and last() are not reached with an empty list.
    ASSERT_EQ(keys.size(), 304);
    EXPECT_EQ(keys.first(), "InputPath");
    EXPECT_EQ(keys.last(), "DeliveryDate");
    // A set drops duplicates, so 304 members again means that no key occurs twice, within a
    // section or across two.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 304);

    // Columns is 35 columns plus three settings, CNames is 35 columns times four languages, and
    // Negative is 21 stems times four prefixes.
    const SectionCase cases[] = {
        {"Input", 1, "InputPath", "InputPath"},          {"Output", 7, "Language", "LogFileEnding"},
        {"Format", 15, "CSVFile", "tableName"},          {"Columns", 38, "Company", "ColumnOrder"},
        {"CNames", 140, "Company_german", "UUID_czech"}, {"Password", 7, "PasswordLower", "PasswordSpecialChars"},
        {"Negative", 84, "MinCompany", "NegUUID"},       {"Extra", 12, "BirthdayMin", "DeliveryDate"},
    };
    QStringList joined;
    for (const SectionCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList fields = ConfigKeys::SectionFields(c.name);
        ASSERT_EQ(fields.size(), c.size);
        EXPECT_EQ(fields.first(), c.first);
        EXPECT_EQ(fields.last(), c.last);
        joined += fields;
    }
    EXPECT_EQ(ConfigKeys::SectionNames(),
              QStringList({"Input", "Output", "Format", "Columns", "CNames", "Password", "Negative", "Extra"}));
    // The rows stand in the order of SectionNames, so their fields joined must give the keys of
    // the record exactly, with nothing between or after the sections.
    EXPECT_EQ(keys, joined);
    // A name that is no section gives an empty list.
    EXPECT_TRUE(ConfigKeys::SectionFields("Templates").isEmpty());
}

TEST(ConfigKeys, ValuesRunParallelToFields)
{
    const QList<QPair<QStringList, ConfigKeys::ValueList>> pairs = {
        {ConfigKeys::InputFields(), ConfigKeys::InputValues()},
        {ConfigKeys::OutputFields(), ConfigKeys::OutputValues()},
        {ConfigKeys::FormatFields(), ConfigKeys::FormatValues()},
        {ConfigKeys::ColumnsFields(), ConfigKeys::ColumnsValues()},
        {ConfigKeys::CNamesFields(), ConfigKeys::CNamesValues()},
        {ConfigKeys::PasswordFields(), ConfigKeys::PasswordValues()},
        {ConfigKeys::NegativeFields(), ConfigKeys::NegativeValues()},
        {ConfigKeys::ExtraFields(), ConfigKeys::ExtraValues()},
    };
    for (const auto &p : pairs) {
        // The pairs carry no section name, so the first field labels a failure; this needs every
        // field list to be non-empty.
        SCOPED_TRACE(p.first.first().toStdString());
        // Fields and values are two separate lists linked by nothing but the index, so unequal
        // lengths would leave a key without a value or a value without a key.
        EXPECT_EQ(p.first.size(), p.second.size());
    }
    EXPECT_EQ(Config_Input_List(), ConfigKeys::InputFields());
    EXPECT_EQ(Config_Negative_List(), ConfigKeys::NegativeFields());
    // The free function yields the 35 column names alone; ColumnsFields adds three settings at
    // indexes 35 to 37.
    EXPECT_EQ(Config_Columns_List(), ConfigKeys::ColumnsFields().mid(0, 35));
    EXPECT_EQ(ConfigKeys::ColumnsFields().mid(35), QStringList({"FieldsComposite", "FieldsComposite2", "ColumnOrder"}));
}

TEST(ConfigKeys, DefaultsHaveTheirExactValuesAndTypes)
{
    struct Case
    {
        const char *key;
        ConfigValue value;
    };
    // A sample from all eight sections. The literal fixes the expected type: 20 is an integer,
    // true a boolean, and ".log" text.
    const Case cases[] = {
        {"InputPath", "TestData"},
        {"Language", 0},
        {"Dataset", "DE;FR;UK;US;CZ"},
        {"OutputPath", "ResultData"},
        {"Logfile", "Pelgano"},
        {"Resultfile", "Pelgano"},
        {"NumberRecords", 20},
        {"LogFileEnding", ".log"},
        {"CSVFile", ".csv"},
        {"XLSXFile", ".xlsx"},
        {"OutputFormat", "CSV"},
        {"Delimiter", "SEMICOLON"},
        {"LineBreak", "CRLF"},
        {"Quote", "No"},
        {"JSONArray", true},
        {"JSONEmpty", true},
        {"XMLRoot", "Dataset"},
        {"XMLRecord", "Record"},
        {"inclCreateTable", true},
        {"tableName", "Pelgano"},
        {"Company", false},
        {"Salutation", false},
        {"Forename", true},
        {"Lastname", true},
        {"UUID", false},
        {"FieldsComposite", "SFL"},
        {"FieldsComposite2", "ZT"},
        {"ColumnOrder", "SFL"},
        {"Company_english", ""},
        {"CC CVV_german", ""},
        {"CC Expiration Date_french", ""},
        {"PasswordLower", true},
        {"PasswordMin", 8},
        {"PasswordMax", 15},
        {"PasswordSpecialChars", "!#$%&()*+./?@[]^_{|}~"},
        {"MinCompany", 1},
        {"MaxLinkedin", 100},
        {"ExtraInstagram", ""},
        {"ExtraLongText", "_"},
        {"MaxLongText", 500},
        {"ExtraZip", "_ -.,;:%&$§"},
        {"MinZip", 3},
        {"MinBirthday", 0},
        {"MaxBirthday", 100},
        {"ExtraBirthday", " "},
        {"ExtraIBAN", " "},
        {"MinExpirationDate", 5},
        {"MaxExpirationDate", 5},
        {"MinUUID", 35},
        {"MaxUUID", 35},
        {"MinBitcoin", 25},
        {"MaxBitcoin", 40},
        {"NegCompany", false},
        {"NegUUID", false},
        {"BirthdayMin", 8},
        {"BirthdayMax", 80},
        {"MailBusiness", true},
        {"IBANSpace", true},
        {"SpecialNumber", "YYMMDD-FL-NNN.UUU/XXX-UNX"},
        {"StartNumberSequence", 1},
        {"PercentageFantasy", 25},
        {"PercentageGMail", 50},
        {"PercentageFakeCC", 25},
        {"DeliveryDate", 10},
    };
    const ConfigRecord record = ConfigKeys::DefaultRecord();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(record.contains(c.key));
        // Takes the entry as stored, by its index, because text() and integer() fall back to the
        // default for an absent key and could hide a gap. The assertion before it keeps indexOf
        // from giving -1, which at() does not accept.
        const ConfigValue stored = record.entries().at(record.keys().indexOf(c.key)).value;
        // Compared on its own so that a failure tells a wrong type from a wrong value.
        EXPECT_EQ(stored.type(), c.value.type());
        EXPECT_EQ(stored, c.value);
        EXPECT_EQ(ConfigKeys::DefaultValue(c.key), c.value);
    }
    // size() counts UTF-16 units. The section sign is one unit but two bytes in UTF-8, so a
    // default decoded byte by byte would have 12 units instead of 11.
    EXPECT_EQ(record.text("ExtraZip").size(), 11);
    EXPECT_EQ(record.text("PasswordSpecialChars").size(), 21);
}

TEST(ConfigKeys, TypesFollowTheKeyKinds)
{
    const ConfigRecord record = ConfigKeys::DefaultRecord();
    for (const ConfigRecord::Entry &e : record.entries()) {
        SCOPED_TRACE(e.key.toStdString());
        // Text stands for every key that no rule below catches, such as InputPath. A new integer
        // or boolean key outside the naming rules fails here until it is added to one of the two
        // lists.
        Type expected = Type::Text;
        // Prefixes are looked for at the start of the key only: MinZip is an integer by rule,
        // while PasswordMin and BirthdayMax merely end that way and have to be listed by name.
        if (e.key.startsWith("Neg") || VarLists::names.contains(e.key))
            expected = Type::Boolean;
        else if (e.key.startsWith("Min") || e.key.startsWith("Max"))
            expected = Type::Integer;
        else if (e.key.startsWith("Extra") || e.key.contains('_'))
            expected = Type::Text;
        else if (QStringList({"Language", "NumberRecords", "PasswordMin", "PasswordMax", "BirthdayMin", "BirthdayMax",
                              "StartNumberSequence", "PercentageFantasy", "PercentageGMail", "PercentageFakeCC",
                              "DeliveryDate"})
                     .contains(e.key))
            expected = Type::Integer;
        else if (QStringList({"JSONArray", "JSONEmpty", "inclCreateTable", "PasswordLower", "PasswordUpper",
                              "PasswordNumber", "PasswordSpecial", "MailPrivate", "MailUniversity", "MailBusiness",
                              "IBANSpace"})
                     .contains(e.key))
            expected = Type::Boolean;
        EXPECT_EQ(e.value.type(), expected);
    }
}

TEST(ConfigKeys, HeadingAndNegativeKeysFollowTheirBuildOrder)
{
    const QStringList cnames = Config_CNames_List();
    // Headings are built language by language with all 35 columns inside each, so the German ones
    // fill indexes 0 to 34 and Company_english is at 35.
    EXPECT_EQ(cnames.mid(0, 2), QStringList({"Company_german", "Salutation_german"}));
    EXPECT_EQ(cnames.at(35), "Company_english");
    EXPECT_EQ(cnames.mid(138), QStringList({"Bitcoin_czech", "UUID_czech"}));
    EXPECT_TRUE(cnames.contains("CC CVV_czech"));

    const QStringList negative = Config_Negative_List();
    EXPECT_EQ(negative.mid(0, 2), QStringList({"MinCompany", "MinForename"}));
    EXPECT_EQ(negative.mid(82), QStringList({"NegBitcoin", "NegUUID"}));
    // Stems: LongText before Zip, IBAN right after CVV.
    EXPECT_EQ(negative.mid(12, 2), QStringList({"MinLongText", "MinZip"}));
    EXPECT_EQ(negative.mid(17, 2), QStringList({"MinCVV", "MinIBAN"}));
    // Negative keys run prefix by prefix, Min, Max, Extra, Neg, over the same 21 stems. Stem i
    // under prefix p is at 21 times p plus i: MaxCompany at 21, ExtraCompany at 42, and NegUUID at
    // 63 + 20 = 83.
    EXPECT_EQ(negative.at(21), "MaxCompany");
    EXPECT_EQ(negative.at(42), "ExtraCompany");
    EXPECT_EQ(negative.at(63), "NegCompany");

    const ConfigRecord record = ConfigKeys::DefaultRecord();
    // 61 keys stand before the headings, so the first has index 61 and the first English one 61 +
    // 35 = 96.
    EXPECT_EQ(record.keys().at(1 + 7 + 15 + 38), "Company_german");
    EXPECT_EQ(record.keys().indexOf("Company_english"), 1 + 7 + 15 + 38 + 35);
}

TEST(ConfigKeys, DefaultValueCoversEveryKeyAndNothingElse)
{
    const ConfigRecord record = ConfigKeys::DefaultRecord();
    for (const ConfigRecord::Entry &e : record.entries())
        EXPECT_EQ(ConfigKeys::DefaultValue(e.key), e.value) << e.key.toStdString();
    // Near misses must give a null value: the lookup is case-sensitive, an entry of the template
    // list has no default, and a heading needs its language after the underscore.
    for (const char *unknown : {"", "inputpath", "Template_000000", "Template", "CC CVV_"})
        EXPECT_TRUE(ConfigKeys::DefaultValue(unknown).isNull()) << unknown;

    // A record that lacks a key yields the fresh default for it.
    ConfigRecord partial;
    partial.set("InputPath", "/data");
    EXPECT_EQ(partial.text("InputPath"), "/data");
    EXPECT_EQ(partial.integer("NumberRecords"), 20);
    EXPECT_EQ(partial.text("ColumnOrder"), "SFL");
    // Reading a default does not store it; the key still counts as absent afterwards.
    EXPECT_FALSE(partial.contains("NumberRecords"));
}

// Every key of the record with the default it ships with, written out here
// from the table of settings rather than taken from the code that builds the
// record: a default changed by mistake (a separator, a bound, a flag) fails.
TEST(ConfigKeys, EveryDefaultIsTheShippedOne)
{
    // The order counts as much as the values, because the loop at the end compares by index. This
    // block covers Input, Output and Format, 23 keys.
    QList<QPair<QString, ConfigValue>> expected = {
        {"InputPath", "TestData"},    {"Language", 0},           {"Dataset", "DE;FR;UK;US;CZ"},
        {"OutputPath", "ResultData"}, {"Logfile", "Pelgano"},    {"Resultfile", "Pelgano"},
        {"NumberRecords", 20},        {"LogFileEnding", ".log"}, {"CSVFile", ".csv"},
        {"JSONFile", ".json"},        {"XMLFile", ".xml"},       {"SQLFile", ".sql"},
        {"XLSXFile", ".xlsx"},        {"OutputFormat", "CSV"},   {"Delimiter", "SEMICOLON"},
        {"LineBreak", "CRLF"},        {"Quote", "No"},           {"JSONArray", true},
        {"JSONEmpty", true},          {"XMLRoot", "Dataset"},    {"XMLRecord", "Record"},
        {"inclCreateTable", true},    {"tableName", "Pelgano"},
    };
    // The comparison yields a bool, so each column gets a boolean default: true for Forename and
    // Lastname, false for the other 33.
    for (const QString &column : VarLists::names)
        expected.append({column, column == "Forename" || column == "Lastname"});
    expected.append({{"FieldsComposite", "SFL"}, {"FieldsComposite2", "ZT"}, {"ColumnOrder", "SFL"}});
    // The language has to be the outer loop. With the loops swapped, Company_english would be
    // expected at index 62 instead of 96.
    for (const char *language : {"german", "english", "french", "czech"}) {
        for (const QString &column : VarLists::names)
            expected.append({column + '_' + language, ""});
    }
    expected.append({{"PasswordLower", true},
                     {"PasswordUpper", true},
                     {"PasswordNumber", true},
                     {"PasswordSpecial", true},
                     {"PasswordMin", 8},
                     {"PasswordMax", 15},
                     {"PasswordSpecialChars", "!#$%&()*+./?@[]^_{|}~"}});
    // Each row feeds four keys. Zip, for example, gives MinZip 3, MaxZip 7, ExtraZip with its
    // characters, and NegZip false.
    const struct
    {
        const char *stem;
        int min, max;
        const char *extra;
    } stems[] = {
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
    };
    // Four passes instead of one loop, so that all Min keys come before the first Max key. A
    // single loop would put MaxCompany at place 1 of the section, not at 21.
    for (const auto &s : stems)
        expected.append({QStringLiteral("Min") + s.stem, s.min});
    for (const auto &s : stems)
        expected.append({QStringLiteral("Max") + s.stem, s.max});
    for (const auto &s : stems)
        expected.append({QStringLiteral("Extra") + s.stem, QString::fromUtf8(s.extra)});
    for (const auto &s : stems)
        expected.append({QStringLiteral("Neg") + s.stem, false});
    expected.append({{"BirthdayMin", 8},
                     {"BirthdayMax", 80},
                     {"MailPrivate", true},
                     {"MailUniversity", true},
                     {"MailBusiness", true},
                     {"IBANSpace", true},
                     {"SpecialNumber", "YYMMDD-FL-NNN.UUU/XXX-UNX"},
                     {"StartNumberSequence", 1},
                     {"PercentageFantasy", 25},
                     {"PercentageGMail", 50},
                     {"PercentageFakeCC", 25},
                     {"DeliveryDate", 10}});

    const ConfigRecord record = ConfigKeys::DefaultRecord();
    // Ends the test on unequal sizes, so at(i) below stays inside both lists.
    ASSERT_EQ(record.entries().size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const ConfigRecord::Entry &entry = record.entries().at(i);
        SCOPED_TRACE(expected.at(i).first.toStdString());
        EXPECT_EQ(entry.key, expected.at(i).first);
        EXPECT_EQ(entry.value.type(), expected.at(i).second.type());
        EXPECT_EQ(entry.value, expected.at(i).second);
    }
}
