#pragma once

#include <QString>

#include <functional>

class ConfigRecord;

// Profile links of six social networks (for Telegram the user name alone): the
// service's prefix and a handle made from the person's names. A negative handle
// is padded beyond the service's maximum length with a chain of words.
//
// Build one object per run: the separators are read once here, the negative
// flags and maxima at every call.
class Social
{
public:
    // A chain of words of the country joined by "_", at least `max` characters
    // long, transliterated; empty when no word list is available. The run hands
    // in its word-chain generator.
    using WordChain = std::function<QString(const QString &countryname, qint64 max)>;

    Social(const ConfigRecord &config, WordChain wordChain);

    QString CreateLinkedin(const QString &countryname, const QString &myForename, const QString &myLastname) const;
    QString CreateFacebook(const QString &countryname, const QString &myForename, const QString &myLastname) const;
    QString CreateInstagram(const QString &countryname, const QString &myForename, const QString &myLastname) const;
    QString CreatePinterest(const QString &countryname, const QString &myForename, const QString &myLastname) const;
    QString CreateX(const QString &countryname, const QString &myForename, const QString &myLastname) const;
    QString CreateTelegram(const QString &countryname, const QString &myForename, const QString &myLastname) const;

    // The prefix `thisLink` followed by a handle made with the separator `extra`;
    // the names are transliterated by the rules of the country's language.
    static QString Real_Social(const QString &thisLink, const QString &forename, const QString &lastname,
                               const QString &extra, const QString &countryname = QString());
    // Four random digits.
    static QString AddNumberSocial();

private:
    struct Service
    {
        Service(const char *link, const char *stem);
        QString prefix;
        QString negKey;
        QString maxKey;
    };

    QString create(const Service &service, const QString &extra, const QString &countryname, const QString &forename,
                   const QString &lastname) const;
    // The handle from the name parts f and l.
    static QString handle(const QString &f, const QString &l, const QString &extra);
    // The name part of one name, kept while the six services ask for it.
    class NamePart
    {
    public:
        const QString &of(const QString &name, const QString &countryname);

    private:
        // Empty names have empty parts, so the empty start is a valid entry.
        QString m_name, m_country, m_part;
    };

    const ConfigRecord &m_config;
    WordChain m_wordChain;
    QString m_extraLinkedin;
    QString m_extraFacebook;
    QString m_extraInstagram;
    QString m_extraPinterest;
    QString m_extraX;
    QString m_extraTelegram;
    mutable NamePart m_forenamePart, m_lastnamePart;
};
