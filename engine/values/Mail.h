#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class ConfigRecord;
class DataTables;

// E-mail addresses of a record's person: a local part made from the person's
// names or from a fantasy word, and either the free-mail domain or a domain of
// WORLD_Mail that fits the country and an allowed kind.
//
// Build one object per run, after the world tables are loaded: the shares and
// allowed kinds are read once here, NegMail at every call.
class Mail
{
public:
    Mail(const DataTables &tables, const ConfigRecord &config);

    // The name parts of the blank-separated words of a name, transliterated
    // by the country's own table (its Translation table, Greek by ELOT 743)
    // where the run loaded one, then as ReplaceChars does. Shared with the
    // social-network handles.
    QStringList NameWords(const QString &name, const QString &countryname) const;

    // The free-mail domain used for the free-mail share.
    static QString FreeMailDomain();

    // The established interface: these names are fixed.

    // The address (or, with NegMail, one of its malformed forms). The birth date
    // parts are decimal texts without leading zeros.
    QString CreateMail(const QString &countryname, const QString &forename, const QString &lastname,
                       const QString &birthyear, const QString &birthmonth, const QString &birthday);

    // Local part from the person's names, transliterated by the rules of the
    // country's language.
    QString Real_Mail(const QString &forename, const QString &lastname, const QString &countryname = QString()) const;
    // Local part from a fantasy word; empty when WORLD_EmailCreation holds no word.
    QString Fantasy_Mail(const QString &birthyear, const QString &birthmonth, const QString &birthday) const;

    // Name part of a name or word: lower case, apostrophes dropped
    // (O'Grady -> ogrady), transliterated into ASCII by the rules of the
    // country's language (HelperClass::ReplaceChar), blanks and punctuation
    // as "_".
    static QString ReplaceChars(const QString &name, const QString &countryname = QString());

    // "_" and four random digits.
    static QString AddNumber();
    // "_" and the birth date as digits, year first or day first.
    static QString AddBirthday(const QString &birthyear, const QString &birthmonth, const QString &birthday);

private:
    struct DomainLine
    {
        QString domain;
        bool namesOnly; // business and university domains take no fantasy names
    };

    // A country's own transliteration: letters or letter pairs and their
    // Latin letters, the longest match taken first.
    struct OwnLetters
    {
        QHash<QString, QString> letters;
        int longest = 0;
    };
    // The country's table, read once; empty letters where it has none.
    const OwnLetters &ownLetters(const QString &countryname) const;
    static QString namePart(const QString &word, const QString &countryname, const OwnLetters *own);

    // The WORLD_Mail lines that qualify for the country, found once per country.
    const QVector<DomainLine> &domainsFor(const QString &countryname);
    // A local part fit for an addr-spec: no leading, trailing or doubled dot, no
    // character outside the atom set, never empty.
    static QString SafeLocalPart(const QString &local);
    // A local part Gmail accepts: small letters, digits and single dots
    // between them, 6 to 30 characters, at least one letter.
    static QString GmailLocalPart(const QString &local);

    const DataTables &m_tables;
    int m_percentageGMail;
    int m_percentageFantasy;
    bool m_mailPrivate;
    bool m_mailUniversity;
    bool m_mailBusiness;
    bool m_negMail; // read once: a run asks for every record
    QHash<QString, QVector<DomainLine>> m_domains;
    mutable QHash<QString, OwnLetters> m_ownLetters;
};
