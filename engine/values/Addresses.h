#pragma once

#include "engine/values/NegativeValues.h"

#include <QString>

#include <functional>

class ConfigRecord;
class DataTable;
class DataTables;

// Company and person addresses of one record: company name, street, zip,
// town, state and a country text, drawn from the per-country company and
// address tables, with the phone number made for the drawn place, and the
// negative lengthening of name, street, zip and town.
class Addresses
{
public:
    struct Settings
    {
        bool negCompany = false;
        int maxCompany = 30;
        bool negAddress = false;
        int maxAddress = 30;
        bool negZip = false;
        int maxZip = 7;
        bool negTown = false;
        int maxTown = 30;
        bool phoneSelected = false;

        static Settings fromConfig(const ConfigRecord &config, bool phoneSelected);
    };

    struct Company
    {
        QString name, street, zip, town, state, country, phone;
    };
    struct Address
    {
        QString street, zip, town, state, country, phone;
    };

    // Makes the phone number of the current draw from its zip, town and state.
    using PhoneMaker =
        std::function<QString(const QString &country, const QString &zip, const QString &town, const QString &state)>;

    Addresses(const DataTables &tables, const Settings &settings, PhoneMaker phone = {});

    // The established interface: these names are fixed.
    Company Get_Company_Address(const QString &country);
    Address Get_Address(const QString &country);
    Company Get_First_Company_Address(const QString &country);
    QString Get_First_Company_Only(const QString &country);
    Address Get_First_Address(const QString &country);
    QString Get_German_Streetname() const;

    // Parts of the current draw.
    QString C_Name, C_Addr, C_Zip, C_Town, C_State, C_Country, C_Phone;
    QString C_Von, C_Bis;
    int C_Start = 1;
    int C_End = 99;

private:
    struct AddressDraw
    {
        Address parts;
        QString von, bis;
        int start = 1;
        int end = 99;
    };

    // One person-address draw without touching the parts of the record.
    AddressDraw drawAddress(const QString &country) const;
    const DataTable &companyTable(const QString &country) const;
    // A drawn row holding at least one ";"; empty when 101 draws found none.
    static QStringList drawRowWithFields(const DataTable &table);
    QString phoneFor(const QString &country) const;
    static void lengthen(QString &part, int maximum, const std::function<QString()> &further,
                         NegativeValues::Mend mend);

    const DataTables &m_tables;
    Settings m_settings;
    PhoneMaker m_phone;
};
