#pragma once

#include <QDate>
#include <QString>
#include <QVector>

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
        int row = -1; // the table record of the (first) draw; -1 for a placeholder
    };

    // What marriage does to a woman's surname in a country, from the Marriage
    // field of its Countries line: she may take another name (the birth name
    // is drawn); the surname is kept for life (no other birth name); or, in a
    // language whose Lastname table gives every family as male form, married
    // female form and maiden female form in this order, the form follows her
    // marital status.
    enum class Marriage { Changes, Kept, Forms };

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
        QString text; // day/month/year, for a negative test value only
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

    // The rule of a Countries line's Marriage field.
    static Marriage marriageRule(const QString &field);

    // A woman's drawn surname in the form her marital status asks for, in a
    // country of Marriage::Forms: the maiden form while single, else the
    // married form of the same family. Any other name comes back as it is.
    Name FamilyForm(const QString &countryname, const Name &lastname, int MaritalStatus) const;

    // The gender code of a forename line's gender field: its first letter in
    // lower case when that is m, w or d, else d.
    static QString genderCode(const QString &field);

    // The established interface: these names are fixed.
    Name GetFirstForename(const QString &countryname) const;
    Name GetForename(const QString &countryname) const;
    Name GetFirstLastname(const QString &countryname) const;
    Name GetLastname(const QString &countryname) const;
    QString GetBirthName(const QString &countryname, const QString &gender, int MaritalStatus,
                         Marriage marriage = Marriage::Changes) const;

    Birthday CreateBirthday(const QString &thisDataSet) const;
    Birthdate createBirthdate(int minages, int maxages) const;
    static int CalculateAge(const QDate &dateOfBirth);
    static MaritalStatus CreateMaritalStatus(int age, int language);

private:
    // The married and the maiden form of the family of a Lastname record, by
    // the layout of Marriage::Forms; false where the record has no such family.
    bool familyOf(const DataTable &table, int row, QString *married, QString *maiden) const;
    // Joins further drawn last names on until the name is longer than the
    // maximum: the negative last name of the joined form.
    void lengthenLastname(QString &name, const QString &countryname) const;
    // The records of the table a woman can bear as her birth name, for the
    // country asked last.
    const QVector<int> &womensRows(const QString &countryname, const DataTable &table) const;
    const DataTable &forenames(const QString &countryname) const;
    const DataTable &lastnames(const QString &countryname) const;

    const DataTables &m_tables;
    Settings m_settings;
    // The name tables of the country drawn last: a record asks for them
    // several times, and one object serves one thread.
    struct NameTables
    {
        QString country;
        const DataTable *forenames = nullptr;
        const DataTable *lastnames = nullptr;
    };
    const NameTables &tablesOf(const QString &countryname) const;
    mutable NameTables m_own;
    struct WomensRows
    {
        QString country;
        const DataTable *table = nullptr;
        QVector<int> rows;
    };
    mutable WomensRows m_womensRows;
};
