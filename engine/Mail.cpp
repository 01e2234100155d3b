/*
 * Answers each mail request with a constant: the methods ignore their arguments and return an
 * empty string, except FreeMailDomain, which returns one fixed domain.
 */
#include "Mail.h"

#include "ConfigRecord.h"
#include "DataTables.h"

// Neither tables nor config is read here: both percentages start at 0 and the three mail kinds
// start switched on.
Mail::Mail(const DataTables &tables, const ConfigRecord &config)
    : m_tables(tables), m_config(config), m_percentageGMail(0), m_percentageFantasy(0),
      m_mailPrivate(true), m_mailUniversity(true), m_mailBusiness(true)
{
}

QString Mail::CreateMail(const QString &, const QString &, const QString &, const QString &,
                         const QString &, const QString &)
{
    return QString();
}

QString Mail::Real_Mail(const QString &, const QString &) const { return QString(); }
QString Mail::Fantasy_Mail(const QString &, const QString &, const QString &) const { return QString(); }
QString Mail::ReplaceChars(const QString &) { return QString(); }
QString Mail::AddNumber() { return QString(); }
QString Mail::AddBirthday(const QString &, const QString &, const QString &) { return QString(); }
QString Mail::FreeMailDomain() { return QStringLiteral("gmail.com"); }
