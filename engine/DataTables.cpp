/*
 * Finds tables by name, or by country code and then stem, and answers a miss with one shared empty
 * table. The references handed out lead into the hashes, so they should not be kept across a set
 * call or clear().
 */
#include "engine/DataTables.h"

namespace {
const DataTable &emptyTable()
{
    // Static, because the callers return a reference to it that must outlive the call.
    static const DataTable empty;
    return empty;
}
} // namespace

void DataTables::setWorld(const QString &name, const DataTable &table) { m_world.insert(name, table); }

void DataTables::setCountry(const QString &code, const QString &stem, const DataTable &table)
{
    // The first table of a country creates its inner hash; a stem set again replaces the earlier
    // table.
    m_country[code].insert(stem, table);
}

const DataTable &DataTables::world(const QString &name) const
{
    const auto it = m_world.constFind(name);
    return it == m_world.constEnd() ? emptyTable() : *it;
}

const DataTable &DataTables::country(const QString &code, const QString &stem) const
{
    const auto tables = m_country.constFind(code);
    if (tables == m_country.constEnd())
        return emptyTable();
    const auto it = tables->constFind(stem);
    return it == tables->constEnd() ? emptyTable() : *it;
}

bool DataTables::hasCountry(const QString &code, const QString &stem) const
{
    // Tells a table that was loaded without records from one never set, which country() answers
    // alike.
    const auto tables = m_country.constFind(code);
    return tables != m_country.constEnd() && tables->contains(stem);
}

void DataTables::clear()
{
    m_world.clear();
    m_country.clear();
}

DataTables DataTables::detached() const
{
    DataTables copy;
    for (auto it = m_world.cbegin(); it != m_world.cend(); ++it)
        copy.m_world.insert(QString(it.key().constData(), it.key().size()), it.value().detached());
    for (auto code = m_country.cbegin(); code != m_country.cend(); ++code) {
        // The keys are rebuilt from their characters too, as a copied key would still share its
        // text between threads.
        QHash<QString, DataTable> &tables = copy.m_country[QString(code.key().constData(), code.key().size())];
        for (auto it = code.value().cbegin(); it != code.value().cend(); ++it)
            tables.insert(QString(it.key().constData(), it.key().size()), it.value().detached());
    }
    return copy;
}
