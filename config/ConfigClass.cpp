/*
 * Defines the program-wide constants, passes the section lists and the column vocabulary on from
 * ConfigKeys, and holds small helpers for records and text. The constants take their values from
 * Variables, so a name or file ending is changed there. Apart from the constructor and destructor,
 * the functions here are static and keep no state of an object; the record helpers work on the
 * record the caller hands in.
 */
#include "config/ConfigClass.h"

#include "config/ConfigClassInternal.h"
#include "config/ConfigKeys.h"
#include "config/Variables.h"
#include "platform/Fernet.h"

#include <QRegularExpression>

using namespace ConfigClassDetail;

const QString ConfigClass::progName = Variables::progName;
const QString ConfigClass::progNameVersion = Variables::progName;
const QString ConfigClass::fileend_enc = Variables::fileend_enc;
const QString ConfigClass::fileend_dec = Variables::fileend_dec;
const QString ConfigClass::fileend_config = Variables::fileend_config;
const QString ConfigClass::fileend_json = Variables::fileend_json;
const QString ConfigClass::fileend_csv = Variables::CSVEnding;
const QString ConfigClass::file_JSON = Variables::progName + Variables::fileend_json;
const QString ConfigClass::file_config = Variables::progName + Variables::fileend_config;
const QString ConfigClass::file_language = Variables::file_language;
const QString ConfigClass::configPath = Variables::ConfigData;
const QString ConfigClass::cryptofile = Variables::cryptofile;
const QString ConfigClass::extforward = Variables::extforward;
const QString ConfigClass::extback = Variables::extback;
const QStringList ConfigClass::LangList = Variables::LangList;

// The trace file's path is settled once, here, while the key and the cipher start empty. The
// parent is not used and takes no ownership, so whoever creates the object also has to destroy it.
ConfigClass::ConfigClass(QObject *parent)
    : outputlog(traceFilePath())
{
    (void)parent;
}

// Defined here and not in the header because the header only declares Fernet, and destroying the
// unique_ptr to it needs the complete type.
ConfigClass::~ConfigClass() = default;

// ---------------------------------------------------------------------------
// Section key lists and the column vocabulary

QStringList ConfigClass::InputFields() { return ConfigKeys::InputFields(); }
QList<ConfigValue> ConfigClass::InputValues() { return ConfigKeys::InputValues(); }
QStringList ConfigClass::OutputFields() { return ConfigKeys::OutputFields(); }
QList<ConfigValue> ConfigClass::OutputValues() { return ConfigKeys::OutputValues(); }
QStringList ConfigClass::FormatFields() { return ConfigKeys::FormatFields(); }
QList<ConfigValue> ConfigClass::FormatValues() { return ConfigKeys::FormatValues(); }
QStringList ConfigClass::ColumnsFields() { return ConfigKeys::ColumnsFields(); }
QList<ConfigValue> ConfigClass::ColumnsValues() { return ConfigKeys::ColumnsValues(); }
QStringList ConfigClass::CNamesFields() { return ConfigKeys::CNamesFields(); }
QList<ConfigValue> ConfigClass::CNamesValues() { return ConfigKeys::CNamesValues(); }
QStringList ConfigClass::PasswordFields() { return ConfigKeys::PasswordFields(); }
QList<ConfigValue> ConfigClass::PasswordValues() { return ConfigKeys::PasswordValues(); }
QStringList ConfigClass::NegativeFields() { return ConfigKeys::NegativeFields(); }
QList<ConfigValue> ConfigClass::NegativeValues() { return ConfigKeys::NegativeValues(); }
QStringList ConfigClass::ExtraFields() { return ConfigKeys::ExtraFields(); }
QList<ConfigValue> ConfigClass::ExtraValues() { return ConfigKeys::ExtraValues(); }

const QStringList &ConfigClass::ListOfAllColumns() { return ConfigKeys::ColumnKeys(); }
// Returns a list of its own that the caller may change, where ListOfAllColumns hands out a
// reference to the shared one.
QStringList ConfigClass::ListOfAllColumns2() { return ConfigKeys::ColumnKeys(); }
const QStringList &ConfigClass::ListOfChars() { return ConfigKeys::ColumnChars(); }
const QStringList &ConfigClass::Integrity_1() { return ConfigKeys::Integrity_1(); }
const QStringList &ConfigClass::Integrity_2() { return ConfigKeys::Integrity_2(); }

// ---------------------------------------------------------------------------
// Record operations

ConfigRecord &ConfigClass::Config_Add(ConfigRecord &record, const QString &key, const ConfigValue &value)
{
    // The caller's record itself is changed; the returned reference is that same record, so calls
    // can be chained.
    record.set(key, value);
    return record;
}

bool ConfigClass::Config_Del(ConfigRecord &record, const QString &key) { return record.remove(key); }

void ConfigClass::addValue(ConfigRecord &record, const QString &key, const ConfigValue &value)
{
    record.set(key, value);
}

std::optional<ConfigValue> ConfigClass::getValue(const ConfigRecord &record, const QString &key)
{
    // Asking first keeps an absent key apart from a key that holds an empty value: only the absent
    // one gives nothing.
    if (!record.contains(key))
        return std::nullopt;
    return record.value(key);
}

QString ConfigClass::repEOL(const QString &text)
{
    QString result = text;
    // Breaks are dropped without a space in their place, so "a\r\nb" becomes "ab".
    result.remove(QLatin1Char('\r'));
    result.remove(QLatin1Char('\n'));
    return result;
}

bool ConfigClass::is_int(const QString &value)
{
    if (value.isNull())
        return false;
    // Only the spelling is checked, not the size, so forty digits pass too. Underscores may stand
    // singly between digits: "1_000" and " +7 " match, "1__0" and "_1" do not. Qt's own number
    // conversions refuse underscores, so a match does not mean that toInt succeeds.
    static const QRegularExpression pattern(QStringLiteral("^\\s*[+-]?\\d+(_\\d+)*\\s*$"));
    return pattern.match(value).hasMatch();
}

bool ConfigClass::is_float(const QString &value)
{
    if (value.isNull())
        return false;
    // Digits may be missing on one side of the point but not on both: "1.", ".5" and "1e5" match,
    // "." and "e5" do not. Whole numbers match as well, so a caller that must tell the two apart
    // asks is_int first. The sign and the spaces around also apply to inf, infinity and nan.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*[+-]?(((\\d+(_\\d+)*)(\\.(\\d+(_\\d+)*)?)?|\\.\\d+(_\\d+)*)([eE][+-]?\\d+(_\\d+)*)?"
                       "|inf|infinity|nan)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(value).hasMatch();
}
