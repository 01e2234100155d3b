#pragma once

#include <QPair>
#include <QString>

class ConfigRecord;
class DataTable;

// The IBAN column value of one record: national bank, branch and account
// numbers adjusted per country, the IBAN built by IBANGenerator, the negative
// variant and the grouping in blocks of four.
class IBANClass
{
public:
    // Reads IBANSpace, NegIBAN, MinIBAN and MaxIBAN from the record.
    void SetConfig(const ConfigRecord &config);

    // worldIban: the WORLD_IBAN table; bankCodes: the country's BLZ table
    // (empty when the country has none); ukSortCodes / ieSortCodes: the sort-
    // code tables, read only for "UK" and "IE".
    QString CreateIBAN(const QString &country, const DataTable &worldIban,
                       const DataTable &bankCodes, const DataTable &ukSortCodes,
                       const DataTable &ieSortCodes);

    // Orders and bounds a (minimum, maximum) pair: a minimum above the maximum
    // becomes the maximum minus 1, then both are clamped to [lowest, highest].
    static QPair<qint64, qint64> MinMax(qint64 mymin, qint64 mymax, qint64 absmin, qint64 absmax);
    // One blank after every fourth character, none at the end.
    static QString IBAN_Spaces(const QString &text);
    // Hungarian bank and account numbers joined with their check digits.
    static QString calcHU(const QString &bank, const QString &account);

    struct Lengths
    {
        int bank = 0;
        int branch = 0;
        int account = 0;
    };
    // Bank, branch and account lengths of a data-set country code.
    static Lengths lengthsFor(const QString &country, const DataTable &worldIban);

private:
    const Lengths &cachedLengths(const QString &country, const DataTable &worldIban);

    bool IBANSpaces = true;
    bool m_negative = false;
    qint64 m_min = 12;
    qint64 m_max = 24;

    // The lengths of the last country asked for; records come country by country.
    const DataTable *m_lengthsTable = nullptr;
    int m_lengthsRows = -1;
    QString m_lengthsCountry;
    Lengths m_lengths;
};
