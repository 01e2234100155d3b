#pragma once

#include "engine/DataTable.h"

#include <QHash>
#include <QString>

// The data tables of one run, by name. World-wide tables go by their file
// stem ("Countries", "WORLD_Mail"); per-country tables by country code and the
// stem after "CODE_" ("Forename" for DE_Forename, "Streetnames" for
// DE_Streetnames). A table that was never loaded reads as empty.
class DataTables
{
public:
    void setWorld(const QString &name, const DataTable &table);
    void setCountry(const QString &code, const QString &stem, const DataTable &table);

    const DataTable &world(const QString &name) const;
    const DataTable &country(const QString &code, const QString &stem) const;

    bool hasWorld(const QString &name) const { return m_world.contains(name); }
    bool hasCountry(const QString &code, const QString &stem) const;

    void clear();
    // Copies of every table that share no text with these (DataTable::detached).
    DataTables detached() const;

private:
    QHash<QString, DataTable> m_world;
    // By code, then stem: a lookup builds no key text.
    QHash<QString, QHash<QString, DataTable>> m_country;
};
