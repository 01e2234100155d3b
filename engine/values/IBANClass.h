#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class ConfigRecord;
class DataTable;

// The IBAN column value of one record: national bank, branch and account
// numbers taken from the country's tables, the IBAN built by IBANGenerator
// (which also writes the national check digits), the negative variant and
// the grouping in blocks of four.
class IBANClass
{
public:
    struct Lengths
    {
        int bank = 0;
        int branch = 0;
        int account = 0;
    };
    // Bank, branch and account lengths of a data-set country code: those of
    // its WORLD_IBAN line, else the runs of its IBAN layout.
    static Lengths lengthsFor(const QString &country, const DataTable &worldIban);
    // The IBAN country code of a data-set code ("GB" for "UK").
    static QString layoutCode(const QString &country);

    // A sort code and the bank code of its bank.
    struct SortCodeBank
    {
        QString sortCode;
        QString bankCode;
    };
    // The sort codes (field 1) whose bank has a bank code: the bank-code line
    // whose branch field is that sort code, else the first one whose bank name
    // (field 3) is the sort code's bank (field 2).
    static QVector<SortCodeBank> SortCodeBanks(const DataTable &sortCodes, const DataTable &bankCodes);

    // The established interface: these names are fixed.

    // Reads IBANSpace, NegIBAN, MinIBAN and MaxIBAN from the record.
    void SetConfig(const ConfigRecord &config);

    // worldIban: the WORLD_IBAN table; bankCodes: the country's BLZ table
    // (empty when the country has none); ukSortCodes / ieSortCodes: the sort-
    // code tables, read only for "UK" and "IE".
    QString CreateIBAN(const QString &country, const DataTable &worldIban, const DataTable &bankCodes,
                       const DataTable &ukSortCodes, const DataTable &ieSortCodes);

    // Orders and bounds a (minimum, maximum) pair: a minimum above the maximum
    // becomes the maximum minus 1, then both are clamped to [lowest, highest].
    static QPair<qint64, qint64> MinMax(qint64 mymin, qint64 mymax, qint64 absmin, qint64 absmax);
    // One blank after every fourth character, none at the end.
    static QString IBAN_Spaces(const QString &text);
    // Hungarian bank and account numbers joined with their check digits.
    static QString calcHU(const QString &bank, const QString &account);

private:
    struct Numbers
    {
        QString bank;
        QString branch;
        QString account;
    };
    struct Context
    {
        const Lengths &lengths;
        const QStringList &entry; // the drawn bank-code line; empty without one
        const DataTable &bankCodes;
        const DataTable &ukSortCodes;
        const DataTable &ieSortCodes;
    };
    using CountryRule = void (IBANClass::*)(Numbers &, const Context &);
    // The rule that adjusts the base numbers of a data-set country, or null.
    static CountryRule countryRule(const QString &country);

    // The country rules, one per row of the table in countryRule.
    void turkishNumbers(Numbers &n, const Context &c);
    void bankAndBranchFromEntry(Numbers &n, const Context &c);
    void britishNumbers(Numbers &n, const Context &c);
    void irishNumbers(Numbers &n, const Context &c);
    void italianNumbers(Numbers &n, const Context &c);
    void portugueseNumbers(Numbers &n, const Context &c);
    void greekNumbers(Numbers &n, const Context &c);
    void latvianNumbers(Numbers &n, const Context &c);
    // A sort code drawn with the bank code of its bank (UK and IE).
    void sortCodeNumbers(Numbers &n, const Context &c, const DataTable &sortCodes);

    QString NegativeIBAN(const QString &code) const;
    QString RegularIBAN(const QString &country, const QString &code, const DataTable &worldIban,
                        const DataTable &bankCodes, const DataTable &ukSortCodes, const DataTable &ieSortCodes);
    const Lengths &cachedLengths(const QString &country, const DataTable &worldIban);
    const QVector<SortCodeBank> &cachedSortCodeBanks(const DataTable &sortCodes, const DataTable &bankCodes);

    bool m_negative = false;
    qint64 m_min = 12;
    qint64 m_max = 24;

    // The lengths of the last country asked for; records come country by country.
    const DataTable *m_lengthsTable = nullptr;
    int m_lengthsRows = -1;
    QString m_lengthsCountry;
    Lengths m_lengths;

    // The sort codes with bank codes of the last pair of tables.
    const DataTable *m_sortTable = nullptr;
    int m_sortRows = -1;
    const DataTable *m_bankTable = nullptr;
    int m_bankRows = -1;
    QVector<SortCodeBank> m_sortCodeBanks;

    // The established interface: this name is fixed.
    bool IBANSpaces = true;
};
