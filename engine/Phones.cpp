#include "Phones.h"

#include "DataTables.h"

Phones::Phones(const DataTables &tables) : m_tables(tables) {}

QString Phones::GetPhoneNumber(const QString &, const QString &, const QString &, const QString &)
{
    return QString();
}

QString Phones::RandomPhone(int, int) { return QString(); }
