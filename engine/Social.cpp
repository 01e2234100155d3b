/*
 * Holds a configuration and a WordChain, and answers each of its text methods with a null QString,
 * whatever the arguments.
 */
#include "Social.h"

#include "ConfigRecord.h"

#include <utility>

// The chain is taken by value and moved into the member, which spares a second copy; the parameter
// must not be read after that.
Social::Social(const ConfigRecord &config, WordChain wordChain)
    : m_config(config), m_wordChain(std::move(wordChain))
{
}

QString Social::CreateLinkedin(const QString &, const QString &, const QString &) const { return QString(); }
QString Social::CreateFacebook(const QString &, const QString &, const QString &) const { return QString(); }
QString Social::CreateInstagram(const QString &, const QString &, const QString &) const { return QString(); }
QString Social::CreatePinterest(const QString &, const QString &, const QString &) const { return QString(); }
QString Social::CreateX(const QString &, const QString &, const QString &) const { return QString(); }
QString Social::CreateTelegram(const QString &, const QString &, const QString &) const { return QString(); }
QString Social::Real_Social(const QString &, const QString &, const QString &, const QString &) { return QString(); }
QString Social::AddNumberSocial() { return QString(); }
