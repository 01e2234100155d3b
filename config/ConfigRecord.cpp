/*
 * Keeps the entries in a vector for their order and a hash from each key to its position there, so
 * lookups need no search. Every change must update both. Reading an absent key asks ConfigKeys for
 * the default and does not add it.
 */
#include "config/ConfigRecord.h"

#include "config/ConfigKeys.h"

ConfigValue ConfigRecord::value(const QString &key) const
{
    const auto it = m_index.constFind(key);
    if (it != m_index.constEnd())
        return m_entries.at(*it).value;
    return ConfigKeys::DefaultValue(key);
}

void ConfigRecord::set(const QString &key, const ConfigValue &value)
{
    const auto it = m_index.constFind(key);
    if (it != m_index.constEnd()) {
        m_entries[*it].value = value;
        return;
    }
    // The size before the append is the new entry's position.
    m_index.insert(key, m_entries.size());
    m_entries.append(Entry{key, value});
}

bool ConfigRecord::remove(const QString &key)
{
    const auto it = m_index.constFind(key);
    if (it == m_index.constEnd())
        return false;
    const int pos = *it;
    m_entries.remove(pos);
    m_index.erase(it);
    // Entries behind the gap moved down by one: removing position 1 turns 2 into 1.
    for (auto i = m_index.begin(); i != m_index.end(); ++i) {
        if (*i > pos)
            --*i;
    }
    return true;
}

void ConfigRecord::clear()
{
    m_entries.clear();
    m_index.clear();
}

QStringList ConfigRecord::keys() const
{
    QStringList result;
    result.reserve(m_entries.size());
    for (const Entry &e : m_entries)
        result.append(e.key);
    return result;
}

bool ConfigRecord::operator==(const ConfigRecord &other) const
{
    if (m_entries.size() != other.m_entries.size())
        return false;
    // Order counts: the same pairs in another order are unequal.
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].key != other.m_entries[i].key || m_entries[i].value != other.m_entries[i].value)
            return false;
    }
    return true;
}
