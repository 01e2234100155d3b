#pragma once

#include "engine/ColumnCodes.h"
#include "engine/values/Addresses.h"
#include "engine/values/CreditCardGenerator.h"
#include "engine/values/HolidayClass.h"
#include "engine/values/IBANClass.h"
#include "engine/values/Mail.h"
#include "engine/values/Names.h"
#include "engine/values/Numbers.h"
#include "engine/values/PassChars.h"
#include "engine/values/Phones.h"
#include "engine/values/SimpleValues.h"
#include "engine/values/Social.h"
#include "engine/values/Words.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class ConfigRecord;
class DataTables;
class LogPart;
class RecordStore;

// Turns one record number of one country into one value per selected column.
// The person fields (forename, salutation, last name, birth name, marital
// status, mail, birthday, pattern number, social links) come from one pass
// over the person group, the place fields (country, company, address, zip,
// town, state, phone, passport, IBAN) from one pass over the place group, so
// that they describe one person and one place.
class RecordAssembly
{
public:
    using Selection = ColumnCodes::Selection;
    using LogLine = std::function<void(const QString &line)>;

    // The settings the run reads once; everything else the generators read
    // from the record themselves.
    struct Settings
    {
        int outputLanguage = 1;
        qint64 numberRecords = 0;
        qint64 startNumberSequence = 1;
        qint64 maxLongText = 0;
        int percentageFakeCC = 0;
        CreditCardGenerator::Settings card;
        QString specialNumber;
        qint64 deliveryDate = 0;
        QString fieldsComposite;
        QString fieldsComposite2;

        static Settings fromConfig(const ConfigRecord &config, int outputLanguage);
    };

    // tables: the run's tables, loaded before and left unchanged while this
    // object lives (it keeps references into them); store receives the
    // values; log gets one line per generated column (missing: nothing is
    // logged).
    RecordAssembly(const ConfigRecord &config, const DataTables &tables, RecordStore &store, const Selection &selected,
                   const Settings &settings, LogLine log = {});
    ~RecordAssembly();

    // The per-column lines go straight to this run log instead of the
    // callback: a run writes one per value, so they are built as bytes.
    void setRunLog(LogPart *log) { m_runLog = log; }

    // Prepares the character sets of the selected columns (before the first record).
    void PrepareCharacterSets();
    // Start of a country: the holiday cache goes.
    void StartCountry();

    // The established interface: these names are fixed.
    void Newline(const QString &countryname, qint64 whichline);
    void GetData(const QString &countryname, int whichcolumn, const QString &whatData, qint64 whichline);
    void Check_Others_1(const QString &countryname, const QString &whatData, int whichcolumn);
    void Check_Others_2(const QString &countryname, const QString &whatData, int whichcolumn);
    void SetValue(const QString &thisValue, const QString &myValue);
    QString GetTranslated(const QString &countryname);
    bool Check_if_Company() const;
    bool IsSelected(const QString &name) const;

    // Values of the current record, one per column (empty where not made).
    const QStringList &last() const { return m_last; }

private:
    enum Person {
        PForename,
        PSalutation,
        PLastname,
        PBirthname,
        PMaritalStatus,
        PMail,
        PBirthday,
        PAnyNumber,
        PLinkedin,
        PFacebook,
        PInstagram,
        PPinterest,
        PX,
        PTelegram,
        PersonCount
    };
    enum Place { QCountry, QCompany, QAddress, QZip, QTown, QState, QPhone, QPassport, QIBAN, PlaceCount };

    void put(int column, const QString &value);
    // The record's log lines, one per selected column.
    void logRecord(const QString &countryname, qint64 whichline);
    void makeBirthdayAndStatus(const QString &countryname);
    void fetchAddress(const QString &countryname);
    QString socialLink(int position, const QString &countryname) const;
    QString cardPart(int column);

    const ConfigRecord &m_config;
    const DataTables &m_tables;
    RecordStore &m_store;
    Selection m_selected;
    Settings m_settings;
    LogLine m_log;

    Names m_names;
    Addresses m_addresses;
    Phones m_phones;
    PassChars m_passChars;
    Words m_words;
    Mail m_mail;
    Social m_social;
    Numbers m_numbers;
    SimpleValues m_simple;
    HolidayClass m_holidays;
    IBANClass m_iban;
    // What a run needs of a country's line in the Countries table.
    struct CountryLine
    {
        QStringList names; // in the four output languages
        Names::Marriage marriage = Names::Marriage::Changes;
    };
    // The country's line; null for a code the table lacks.
    const CountryLine *countryLine(const QString &countryname);
    Names::Marriage marriage(const QString &countryname);
    QHash<QString, CountryLine> m_countries;
    // Tables a record reads, found once.
    const DataTable *m_worldCard;
    const DataTable *m_worldEye;
    const DataTable *m_worldPassport;
    const DataTable *m_worldIban;
    const DataTable *m_sortCodesUK;
    const DataTable *m_sortCodesIE;
    QString m_bankCountry; // whose bank codes m_bankCodes are
    const DataTable *m_bankCodes = nullptr;
    // The log line of every column up to the record number, for m_logCountry.
    LogPart *m_runLog = nullptr;
    QString m_logCountry;
    std::array<QByteArray, ColumnCodes::Count> m_logPrefix;
    std::vector<QByteArrayView> m_logHeads; // of the selected columns, in order

    // The group member of every column position; -1 outside the group.
    std::array<int, ColumnCodes::Count> m_personOf;
    std::array<int, ColumnCodes::Count> m_placeOf;
    // The column of every group member.
    std::array<int, PersonCount> m_personColumn{};
    std::array<int, PlaceCount> m_placeColumn{};

    // Per-record state.
    QStringList m_last;
    std::array<QString, PersonCount> m_person;
    std::array<QString, PlaceCount> m_place;
    CardTriple m_card;
    // The established interface: these names are fixed.
    bool Address_Done = false;
    QString myForename, myLastname, myBirthday, myMaritalStatus;
    QString integrity_1_salut;
    int integrity_1_age = 0;
    int integrity_1_ms = 1;
    QString integrity_1_year, integrity_1_month, integrity_1_day;
};
