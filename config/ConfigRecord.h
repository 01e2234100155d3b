#pragma once

#include "config/ConfigValue.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// The configuration record: a flat map from key to value that keeps insertion
// order. A changed value keeps its place; a new key is appended.
class ConfigRecord
{
public:
    struct Entry
    {
        QString key;
        ConfigValue value;
    };

    bool isEmpty() const { return m_entries.isEmpty(); }
    int size() const { return m_entries.size(); }
    bool contains(const QString &key) const { return m_index.contains(key); }

    // The stored value; for a key the record lacks, the default that a fresh
    // configuration holds for it (a Null value for a key no default knows), so a
    // consumer never reads garbage from an incomplete file.
    ConfigValue value(const QString &key) const;
    QString text(const QString &key) const { return value(key).toString(); }
    qint64 integer(const QString &key) const { return value(key).toInt(); }
    bool boolean(const QString &key) const { return value(key).toBool(); }

    void set(const QString &key, const ConfigValue &value);
    bool remove(const QString &key);
    void clear();

    QStringList keys() const;
    const QVector<Entry> &entries() const { return m_entries; }

    bool operator==(const ConfigRecord &other) const;
    bool operator!=(const ConfigRecord &other) const { return !(*this == other); }

private:
    QVector<Entry> m_entries;
    QHash<QString, int> m_index;
};
