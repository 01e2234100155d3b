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

// Why PostgreSQL or MariaDB would refuse a table or column name, if they do.
enum class NameFault {
    None,        // all three databases take the name
    Empty,       // PostgreSQL and MariaDB refuse it
    EndsInBlank, // MariaDB refuses it (a name of blanks only, too)
    OutsideBmp,  // MariaDB refuses a character outside the Basic Multilingual Plane
    TooLong,     // over MaxNameBytes: PostgreSQL cuts it, MariaDB refuses more than 64 characters
};

// The first of those faults NAME has, in the order above.
NameFault Fault(const QString &name);

} // namespace SqlIdentifiers
