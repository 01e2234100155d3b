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

// The longest name, in UTF-8 bytes, that PostgreSQL keeps whole (it cuts
// longer ones, so two names alike in their first bytes become one) and
// MariaDB takes.
inline constexpr qsizetype MaxNameBytes = 63;

// Why PostgreSQL or MariaDB would refuse NAME as a table or column name, or
// the empty text when all three databases take it: the empty name, one that
// ends in a blank (or is only blanks), one holding a character outside the
// Basic Multilingual Plane, one longer than MaxNameBytes. The text follows
// the name, as in "The table name "x" " + Refusal(name).
QString Refusal(const QString &name);

} // namespace SqlIdentifiers
