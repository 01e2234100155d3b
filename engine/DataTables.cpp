#include "DataTables.h"

namespace {
const DataTable &emptyTable()
{
    static const DataTable empty;
    return empty;
}
} // namespace

QString DataTables::countryKey(const QString &code, const QString &stem)
{
    return code + QLatin1Char('_') + stem;
}

void DataTables::setWorld(const QString &name, const DataTable &table)
{
    m_world.insert(name, table);
}

void DataTables::setCountry(const QString &code, const QString &stem, const DataTable &table)
{
    m_country.insert(countryKey(code, stem), table);
}

const DataTable &DataTables::world(const QString &name) const
{
    const auto it = m_world.constFind(name);
    return it == m_world.constEnd() ? emptyTable() : *it;
}

const DataTable &DataTables::country(const QString &code, const QString &stem) const
{
    const auto it = m_country.constFind(countryKey(code, stem));
    return it == m_country.constEnd() ? emptyTable() : *it;
}

bool DataTables::hasCountry(const QString &code, const QString &stem) const
{
    return m_country.contains(countryKey(code, stem));
}

void DataTables::clear()
{
    m_world.clear();
    m_country.clear();
}
