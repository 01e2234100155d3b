#pragma once

#include <QDate>
#include <QString>

class ConfigRecord;
class DataTable;
class DataTables;

// Person names, birthdays and marital status of one run: a forename with its
// gender code, a last name with its last-name gender, a birth name, a birth
// date with age and country format, and a marital status that fits the age.
class Names
{
public:
    struct Settings
    {
        int birthdayMin = 8;
        int birthdayMax = 80;
        bool negForename = false;
        int maxForename = 30;
        bool negLastname = false;
        int maxLastname = 30;
        bool negBirthday = false;
        int minBirthday = 0;
        int maxBirthday = 100;
        int outputLanguage = 1;

        static Settings fromConfig(const ConfigRecord &config, int outputLanguage);
    };

    struct Name
    {
        QString name;
        QString gender;
    };

    struct Birthday
    {
        int age = 0;
        QString year;
        QString month;
        QString day;
        QString formatted;
    };

    struct Birthdate
    {
        QDate date;
        QString text; // day/month/year
        int year = 0;
        int month = 0;
        int day = 0;
    };

    struct MaritalStatus
    {
        int number = 1;
        QString text;
    };

    Names(const DataTables &tables, const Settings &settings);

    Name GetFirstForename(const QString &countryname) const;
    Name GetForename(const QString &countryname) const;
    Name GetFirstLastname(const QString &countryname) const;
    Name GetLastname(const QString &countryname) const;
    QString GetBirthName(const QString &countryname, const QString &gender, int MaritalStatus) const;

    Birthday CreateBirthday(const QString &thisDataSet) const;
    Birthdate createBirthdate(int minages, int maxages) const;
    static int CalculateAge(const QDate &dateOfBirth);
    static MaritalStatus CreateMaritalStatus(int age, int language);

    // The gender code of a forename line's gender field: its first letter in
    // lower case when that is m, w or d, else d.
    static QString genderCode(const QString &field);

private:
    const DataTable &forenames(const QString &countryname) const;
    const DataTable &lastnames(const QString &countryname) const;

    const DataTables &m_tables;
    Settings m_settings;
};
