#pragma once

#include <QHash>
#include <QString>

#include <vector>

class DataTables;

// Phone numbers of a record's place: the country's dialling code, an area code
// that fits the address just drawn (or a mobile prefix, or random digits) and a
// random subscriber number, in the German, the US or the common layout.
//
// Build one object per run: dialling codes and area-code matches are cached per
// country and address.
class Phones
{
public:
    explicit Phones(const DataTables &tables);

    // The established interface: these names are fixed.

    // The phone number for the country and the zip code, town and state of the
    // address just drawn.
    QString GetPhoneNumber(const QString &countryname, const QString &zip, const QString &town, const QString &state);

    // Random decimal digits, their count drawn from min to max (min when max is
    // smaller); the empty text for a count of 0 or less.
    static QString RandomPhone(int min, int max);

private:
    struct Dialling
    {
        bool known = false;   // a dialling code to put after "+"
        bool bounded = false; // digit counts from the file (else the defaults)
        QString code;
        int min = 0;
        int max = 0;
    };

    const Dialling &diallingFor(const QString &countryname);
    // Index of the first matching area-code line, -1 without a match.
    int areaLine(const QString &countryname, const QString &zip, const QString &town, const QString &state);
    // A drawn mobile prefix; DIGITS, where given, takes the national digit
    // count of its numbers (0 where the line gives none).
    QString mobilePrefix(const QString &countryname, int *digits) const;

    QString germanNumber(const Dialling &dialling, const QString &zip, const QString &town);
    QString usNumber(const Dialling &dialling, const QString &town, const QString &state);
    QString commonNumber(const QString &countryname, const Dialling &dialling, const QString &town);

    const DataTables &m_tables;
    QHash<QString, Dialling> m_dialling;
    QHash<QString, int> m_areaMatch; // country, zip, state and town -> line
    QString m_areaKey;               // the key being looked up, its room reused
    // The place name of an area-code line, case-folded when first compared
    // (plain: it holds no surrogate, so the folded text serves).
    struct FoldedPlace
    {
        bool folded = false;
        bool plain = false;
        QString text;
    };
    QHash<QString, std::vector<FoldedPlace>> m_foldedPlaces; // per country, by line
};
