#include "config/CheckConfig.h"

#include "config/ConfigClass.h"
#include "config/ConfigKeys.h"
#include "config/Variables.h"

#include <QSet>

CheckConfig::CheckConfig(void *) {}

QStringList CheckConfig::All_Config()
{
    QStringList keys = Config_Output_List();
    keys.removeAll(QStringLiteral("Dataset"));
    keys += Config_Input_List();
    keys += ConfigKeys::ColumnsFields();
    keys += Config_Format_List();
    keys += Config_Password_List();
    keys += Config_Extra_List();

    // The Company stem is optional; this list keeps its own stem order.
    static const char *const stems[] = {"Forename", "Lastname", "Address",  "Zip",        "Town",
                                        "Mail",     "Linkedin", "Facebook", "Instagram",  "Pinterest",
                                        "X",        "Telegram", "Birthday", "CreditCard", "ExpirationDate",
                                        "CVV",      "IBAN",     "Bitcoin",  "UUID",       "LongText"};
    for (const char *prefix : {"Min", "Max", "Extra", "Neg"}) {
        for (const char *stem : stems)
            keys.append(QLatin1String(prefix) + QLatin1String(stem));
    }

    for (const QString &language : Variables::language) {
        for (const QString &column : ConfigKeys::ColumnKeys())
            keys.append(column + QLatin1Char('_') + language);
    }
    return keys;
}

std::pair<bool, QStringList> CheckConfig::Check(const QString &path) const
{
    ConfigClass storage;
    storage.SetConfigFile(path);
    return CheckRecord(storage.LoadConfig().record);
}

std::pair<bool, QStringList> CheckConfig::CheckRecord(const ConfigRecord &record)
{
    const QStringList required = All_Config();

    // Nothing readable (missing, unreadable, empty, not an object, "{}")
    // lacks every required key; reporting it complete would pass a failed
    // read off as a good configuration.
    if (record.isEmpty())
        return {false, required};
    // Every record is examined, however small: a file of two keys lacks
    // nearly every setting and must not pass as complete.

    QStringList missing;
    for (const QString &key : required) {
        if (!record.contains(key))
            missing.append(key);
    }
    if (missing.isEmpty())
        return {true, {}};
    return {false, missing};
}

int CheckConfig::PrintCheck(const QString &path, std::ostream &out) const
{
    const auto [complete, missing] = Check(path);
    out << (complete ? "True" : "False") << '\n';
    for (const QString &key : missing)
        out << "KEY " << key.toStdString() << " is missing\n";
    out.flush();
    return complete ? 0 : 1;
}
