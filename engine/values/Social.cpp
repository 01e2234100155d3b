/*
 * Makes profile links from a person's names: a service's prefix followed by a handle in one of
 * eight randomly drawn forms. Each public Create method hands its service and separator to
 * create(), which fetches the transliterated words of both names, lets handle() join them and,
 * when the service's negative flag is set, lengthens the result with word chains. The two name
 * caches change inside const methods without a lock, so one object must not serve two threads at
 * once. Real_Social() goes straight to handle(), past the caches and the negative step.
 */
#include "engine/values/Social.h"

#include "config/ConfigRecord.h"
#include "config/HelperClass.h"
#include "engine/values/Mail.h"
#include "engine/values/NegativeValues.h"
#include "platform/RandomSource.h"

#include <utility>

namespace {

const QString kExtra = QStringLiteral("Extra");

} // namespace

// The record is kept by reference and must outlive this object. Separators are copied here, so a
// later change to them in the record has no effect.
Social::Social(const ConfigRecord &config, WordChain wordChain, NameWords nameWords)
    : m_config(config),
      m_wordChain(std::move(wordChain)),
      m_nameWords(nameWords ? std::move(nameWords) : NameWords(&Social::commonWords)),
      m_extraLinkedin(config.text(kExtra + QStringLiteral("Linkedin"))),
      m_extraFacebook(config.text(kExtra + QStringLiteral("Facebook"))),
      m_extraInstagram(config.text(kExtra + QStringLiteral("Instagram"))),
      m_extraPinterest(config.text(kExtra + QStringLiteral("Pinterest"))),
      m_extraX(config.text(kExtra + QStringLiteral("X"))),
      m_extraTelegram(config.text(kExtra + QStringLiteral("Telegram")))
{
}

QString Social::AddNumberSocial() { return HelperClass::RandomNumber(4); }

QStringList Social::commonWords(const QString &name, const QString &countryname)
{
    // Runs of spaces yield no empty words, and a blank name yields an empty list, which handle()
    // joins to an empty text.
    QStringList words;
    for (const QString &word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words << Mail::ReplaceChars(word, countryname);
    return words;
}

QString Social::Real_Social(const QString &thisLink, const QString &forename, const QString &lastname,
                            const QString &extra, const QString &countryname)
{
    return thisLink + handle(commonWords(forename, countryname), commonWords(lastname, countryname), extra);
}

// Remembers only the last name and country. The function `words` is not part of the key, so one
// cache must always be given the same one. The returned reference shows other words once a
// different name is asked for.
const QStringList &Social::NamePart::of(const QString &name, const QString &countryname, const NameWords &words)
{
    if (name != m_name || countryname != m_country) {
        m_name = name;
        m_country = countryname;
        m_parts = words(name, countryname);
    }
    return m_parts;
}

QString Social::handle(const QStringList &fw, const QStringList &lw, const QString &extra)
{
    // The words of a name are joined as the names are: by the separator in
    // the forms that have one, directly in the others. Only the joins the
    // drawn form needs are made; a one-word name is shared, not joined.
    const auto joined = [](const QStringList &words, const QString &separator) {
        // An empty list must go to join(), since first() needs an element.
        return words.size() == 1 ? words.first() : words.join(separator);
    };
    // The draw runs from 0 to 99, so the first four forms get 15 draws each and the last four 10
    // each; 70 of the 100 end in digits.
    const int d = RandomSource::percent();
    if (d < 15)
        return joined(fw, QString()) + joined(lw, QString());
    if (d < 30)
        return joined(fw, QString()) + joined(lw, QString()) + AddNumberSocial();
    if (d < 45)
        return joined(fw, extra) + extra + joined(lw, extra);
    if (d < 60)
        return joined(fw, extra) + extra + joined(lw, extra) + AddNumberSocial();
    if (d < 70)
        return joined(fw, QString()).left(1) + joined(lw, QString()) + AddNumberSocial();
    // The cut comes after the join, so it can span words: "J Paul" gives "JP".
    if (d < 80)
        return joined(fw, QString()).left(2) + joined(lw, QString()) + AddNumberSocial();
    if (d < 90)
        return joined(fw, QString()) + joined(lw, QString()).left(1) + AddNumberSocial();
    return joined(fw, QString()).left(2) + extra + joined(lw, extra) + AddNumberSocial();
}

// Each thread has its own services (thread_local where they are asked for):
// every link copies the prefix, and copies of one shared text have their
// reference count written by every core at once.
Social::Service::Service(const char *link, const char *stem)
    : prefix(QLatin1String(link)),
      negKey(QStringLiteral("Neg") + QLatin1String(stem)),
      maxKey(QStringLiteral("Max") + QLatin1String(stem))
{
}

QString Social::create(const Service &service, const QString &extra, const QString &countryname,
                       const QString &forename, const QString &lastname) const
{
    // Both references are in use at once, so forename and last name need a cache each.
    QString link = service.prefix
        + handle(m_forenamePart.of(forename, countryname, m_nameWords),
                 m_lastnamePart.of(lastname, countryname, m_nameWords), extra);
    if (!m_config.boolean(service.negKey))
        return link;

    // Lengthened beyond the service's maximum by a chain of words.
    if (!extra.isEmpty())
        link.append(extra.at(0));
    // The separator just added counts too: with a maximum of 30, a 10-character handle plus "."
    // leaves 19 for the chain. The request is 0 or negative when the handle already reaches the
    // maximum.
    const qint64 handleLength = link.size() - service.prefix.size();
    const qint64 maximum = m_config.integer(service.maxKey);
    if (!m_wordChain)
        return link;
    const QString chain = m_wordChain(countryname, maximum - handleLength);
    link.append(chain);
    // A chain that ends the handle at the maximum itself leaves it allowed:
    // one more chain on a side stream, after a joining "_".
    const qint64 length = link.size() - service.prefix.size();
    // At exactly 30 of 30 the joining "_" alone already exceeds the maximum. An empty chain is
    // left out, as no words would follow the "_".
    if (!chain.isEmpty() && length <= maximum) {
        const RandomSource::AsideScope aside(NegativeValues::MendSocial);
        link += QLatin1Char('_') + m_wordChain(countryname, maximum - length);
    }
    return link;
}

QString Social::CreateLinkedin(const QString &countryname, const QString &myForename, const QString &myLastname) const
{
    // The stem must match the settings' names: here it yields the keys NegLinkedin and
    // MaxLinkedin.
    static thread_local const Service service{"https://www.linkedin.com/in/", "Linkedin"};
    return create(service, m_extraLinkedin, countryname, myForename, myLastname);
}

QString Social::CreateFacebook(const QString &countryname, const QString &myForename, const QString &myLastname) const
{
    static thread_local const Service service{"https://www.facebook.com/", "Facebook"};
    return create(service, m_extraFacebook, countryname, myForename, myLastname);
}

QString Social::CreateInstagram(const QString &countryname, const QString &myForename, const QString &myLastname) const
{
    static thread_local const Service service{"https://www.instagram.com/", "Instagram"};
    return create(service, m_extraInstagram, countryname, myForename, myLastname);
}

QString Social::CreatePinterest(const QString &countryname, const QString &myForename, const QString &myLastname) const
{
    static thread_local const Service service{"https://www.pinterest.com/", "Pinterest"};
    return create(service, m_extraPinterest, countryname, myForename, myLastname);
}

QString Social::CreateX(const QString &countryname, const QString &myForename, const QString &myLastname) const
{
    static thread_local const Service service{"https://x.com/", "X"};
    return create(service, m_extraX, countryname, myForename, myLastname);
}

QString Social::CreateTelegram(const QString &countryname, const QString &myForename, const QString &myLastname) const
{
    static thread_local const Service service{"", "Telegram"};
    return create(service, m_extraTelegram, countryname, myForename, myLastname);
}
