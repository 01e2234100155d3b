#pragma once

#include <QString>
#include <QStringList>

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

    // The name parts of the words of a name for the country (Mail::NameWords,
    // which knows the country's own transliteration table).
    using NameWords = std::function<QStringList(const QString &name, const QString &countryname)>;

    // Without nameWords the names take the common transliteration alone.
    Social(const ConfigRecord &config, WordChain wordChain, NameWords nameWords = {});

    // The established interface: these names are fixed.
    QString CreateLinkedin(const QString &countryname, const QString &myForename, const QString &myLastname) const;
    QString CreateFacebook(const QString &countryname, const QString &myForename, const QString &myLastname) const;
    QString CreateInstagram(const QString &countryname, const QString &myForename, const QString &myLastname) const;
    QString CreatePinterest(const QString &countryname, const QString &myForename, const QString &myLastname) const;
    QString CreateX(const QString &countryname, const QString &myForename, const QString &myLastname) const;
    QString CreateTelegram(const QString &countryname, const QString &myForename, const QString &myLastname) const;

    // The prefix `thisLink` followed by a handle made with the separator `extra`;
    // the names are transliterated by the rules of the country's language, and
    // the words of a name of several words are joined as the names are.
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
    // The handle from the name parts of the words of forename and last name.
    static QString handle(const QStringList &f, const QStringList &l, const QString &extra);
    static QStringList commonWords(const QString &name, const QString &countryname);
    // The name parts of one name, kept while the six services ask for them.
    class NamePart
    {
    public:
        const QStringList &of(const QString &name, const QString &countryname, const NameWords &words);

    private:
        // Empty names have no parts, so the empty start is a valid entry.
        QString m_name, m_country;
        QStringList m_parts;
    };

    const ConfigRecord &m_config;
    WordChain m_wordChain;
    NameWords m_nameWords;
    QString m_extraLinkedin;
    QString m_extraFacebook;
    QString m_extraInstagram;
    QString m_extraPinterest;
    QString m_extraX;
    QString m_extraTelegram;
    mutable NamePart m_forenamePart, m_lastnamePart;
};
