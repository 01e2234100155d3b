#pragma once

#include <QString>

// Table and column names of the SQL script. A plain identifier stands bare,
// so that the common script runs unchanged in SQLite, PostgreSQL and
// MariaDB/MySQL (whose default mode reads a double-quoted name as a text);
// any other name is double-quoted, so no name can change what the script does.
namespace SqlIdentifiers {

// True for an ASCII letter or "_" followed by ASCII letters, digits and "_",
// that is no reserved word of SQLite, PostgreSQL or MariaDB/MySQL.
bool isPlain(const QString &name);

// True when NAME, in any letter case, is reserved in one of those databases.
bool isReserved(const QString &name);

// NAME as it stands in the script: bare when plain, else between double
// quotes with inner double quotes doubled.
QString Identifier(const QString &name);

} // namespace SqlIdentifiers
