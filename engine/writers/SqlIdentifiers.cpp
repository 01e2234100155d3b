/*
 * Decides how a table or column name is written in the SQL script, and says why a database would
 * refuse one. Identifier() asks isPlain(), which checks the characters and then, through
 * isReserved(), a set of words that is built once and only read afterwards. Refusal() stands
 * apart: Identifier() does not consult it, and quoting cures none of the faults it looks for, so a
 * caller has to ask for them itself.
 */
#include "engine/writers/SqlIdentifiers.h"

#include <QSet>
#include <QStringList>

namespace SqlIdentifiers {

namespace {

// The reserved words of SQLite (all of its keywords), PostgreSQL (reserved,
// and those that cannot name a column) and MariaDB/MySQL, in one list: a name
// that any of them reserves is quoted for all.
const char kReserved[] =
    "ABORT ACCESSIBLE ACTION ADD AFTER ALL ALTER ALWAYS ANALYSE ANALYZE AND ANY ARRAY AS ASC "
    "ASENSITIVE ASYMMETRIC ATTACH AUTHORIZATION AUTOINCREMENT BEFORE BEGIN BETWEEN BIGINT BINARY "
    "BIT BLOB BOOLEAN BOTH BY CALL CASCADE CASE CAST CHANGE CHAR CHARACTER CHECK COALESCE COLLATE "
    "COLLATION COLUMN COMMIT CONCURRENTLY CONDITION CONFLICT CONSTRAINT CONTINUE CONVERT CREATE "
    "CROSS CUBE CUME_DIST CURRENT CURRENT_CATALOG CURRENT_DATE CURRENT_ROLE CURRENT_SCHEMA "
    "CURRENT_TIME CURRENT_TIMESTAMP CURRENT_USER CURSOR DATABASE DATABASES DAY_HOUR "
    "DAY_MICROSECOND DAY_MINUTE DAY_SECOND DEC DECIMAL DECLARE DEFAULT DEFERRABLE DEFERRED DELAYED "
    "DELETE DELETE_DOMAIN_ID DENSE_RANK DESC DESCRIBE DETACH DETERMINISTIC DISTINCT DISTINCTROW DIV "
    "DO DOUBLE DO_DOMAIN_IDS DROP DUAL EACH ELSE ELSEIF EMPTY ENCLOSED END ESCAPE ESCAPED EXCEPT "
    "EXCLUDE EXCLUSIVE EXISTS EXIT EXPLAIN EXTRACT FAIL FALSE FETCH FILTER FIRST FIRST_VALUE FLOAT "
    "FLOAT4 FLOAT8 FOLLOWING FOR FORCE FOREIGN FREEZE FROM FULL FULLTEXT FUNCTION GENERAL GENERATED "
    "GET GLOB GRANT GREATEST GROUP GROUPING GROUPS HAVING HIGH_PRIORITY HOUR_MICROSECOND "
    "HOUR_MINUTE HOUR_SECOND IF IGNORE IGNORE_DOMAIN_IDS IGNORE_SERVER_IDS ILIKE IMMEDIATE IN INDEX "
    "INDEXED INFILE INITIALLY INNER INOUT INSENSITIVE INSERT INSTEAD INT INT1 INT2 INT3 INT4 INT8 "
    "INTEGER INTERSECT INTERVAL INTO IO_AFTER_GTIDS IO_BEFORE_GTIDS IS ISNULL ITERATE JOIN "
    "JSON_TABLE KEY KEYS KILL LAG LAST LAST_VALUE LATERAL LEAD LEADING LEAST LEAVE LEFT LIKE LIMIT "
    "LINEAR LINES LOAD LOCALTIME LOCALTIMESTAMP LOCK LONG LONGBLOB LONGTEXT LOOP LOW_PRIORITY "
    "MASTER_BIND MASTER_HEARTBEAT_PERIOD MASTER_SSL_VERIFY_SERVER_CERT MATCH MATERIALIZED MAXVALUE "
    "MEDIUMBLOB MEDIUMINT MEDIUMTEXT MIDDLEINT MINUTE_MICROSECOND MINUTE_SECOND MOD MODIFIES "
    "NATIONAL NATURAL NCHAR NO NONE NORMALIZE NOT NOTHING NOTNULL NO_WRITE_TO_BINLOG NTH_VALUE NTILE "
    "NULL NULLIF NULLS NUMERIC OF OFFSET ON ONLY OPTIMIZE OPTIMIZER_COSTS OPTION OPTIONALLY OR "
    "ORDER OTHERS OUT OUTER OUTFILE OVER OVERLAPS OVERLAY PAGE_CHECKSUM PARSE_VCOL_EXPR PARTITION "
    "PERCENT_RANK PLACING PLAN POSITION PRAGMA PRECEDING PRECISION PRIMARY PROCEDURE PURGE QUERY "
    "RAISE RANGE RANK READ READS READ_WRITE REAL RECURSIVE REFERENCES REF_SYSTEM_ID REGEXP REINDEX "
    "RELEASE RENAME REPEAT REPLACE REQUIRE RESIGNAL RESTRICT RETURN RETURNING REVOKE RIGHT RLIKE "
    "ROLLBACK ROW ROWNUM ROWS ROW_NUMBER SAVEPOINT SCHEMA SCHEMAS SECOND_MICROSECOND SELECT "
    "SENSITIVE SEPARATOR SESSION_USER SET SETOF SHOW SIGNAL SIMILAR SLOW SMALLINT SOME SPATIAL "
    "SPECIFIC SQL SQLEXCEPTION SQLSTATE SQLWARNING SQL_BIG_RESULT SQL_CALC_FOUND_ROWS "
    "SQL_SMALL_RESULT SSL STARTING STATS_AUTO_RECALC STATS_PERSISTENT STATS_SAMPLE_PAGES STORED "
    "STRAIGHT_JOIN SUBSTRING SYMMETRIC SYSTEM SYSTEM_USER TABLE TABLESAMPLE TEMP TEMPORARY "
    "TERMINATED THEN TIES TIME TIMESTAMP TINYBLOB TINYINT TINYTEXT TO TRAILING TRANSACTION TREAT "
    "TRIGGER TRIM TRUE UNBOUNDED UNDO UNION UNIQUE UNLOCK UNSIGNED UPDATE USAGE USE USER USING "
    "UTC_DATE UTC_TIME UTC_TIMESTAMP VACUUM VALUES VARBINARY VARCHAR VARCHARACTER VARIADIC VARYING "
    "VERBOSE VIEW VIRTUAL WHEN WHERE WHILE WINDOW WITH WITHOUT WRITE XOR YEAR_MONTH ZEROFILL";

// Built at the first call and shared by the later ones; C++ runs the setup of a local static once
// even when threads meet there. isReserved() looks names up in upper case, so a word added to
// kReserved in lower case would never match.
const QSet<QString> &reservedWords()
{
    static const QSet<QString> words = [] {
        // The list is one string joined from adjacent literals, so each line of it but the last
        // has to end in a blank. Without that, the last word of one line and the first of the next
        // would merge and neither would be found.
        const QStringList list = QString::fromLatin1(kReserved).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return QSet<QString>(list.cbegin(), list.cend());
    }();
    return words;
}

// ASCII only: QChar::isLetter() would also take "é", and a name with such a letter has to be
// quoted.
bool asciiLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

} // namespace

bool isReserved(const QString &name) { return reservedWords().contains(name.toUpper()); }

// "Name_2" passes; "2nd" fails on its first character, "first name" on its blank, and "order" only
// at the last step, as a reserved word. The test for an empty name comes first because front()
// needs a character.
bool isPlain(const QString &name)
{
    if (name.isEmpty() || !(asciiLetter(name.front()) || name.front() == QLatin1Char('_')))
        return false;
    for (const QChar c : name) {
        if (!asciiLetter(c) && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('_'))
            return false;
    }
    return !isReserved(name);
}

QString Identifier(const QString &name)
{
    if (isPlain(name))
        return name;
    // No database takes a NUL inside a name; it would end the script early.
    QString doubled = name;
    doubled.remove(QChar(0));
    // Doubled before the outer quotes are added, since those must stay single: a"b becomes "a""b".
    doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

// The text continues a sentence that starts with the name; an empty one means that no fault was
// found. The first fault wins, and the test for an empty name has to stay first, since back()
// needs a character.
QString Refusal(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("is empty, which PostgreSQL and MariaDB refuse");
    if (name.back() == QLatin1Char(' '))
        return QStringLiteral("ends in a blank, which MariaDB refuses");
    // QString holds UTF-16, where a character beyond U+FFFF is a pair of surrogates, so finding
    // one surrogate is enough.
    for (const QChar c : name) {
        if (c.isSurrogate())
            return QStringLiteral("holds a character outside the Basic Multilingual Plane, which MariaDB refuses");
    }
    // Counted in UTF-8 bytes, not characters: 63 ASCII letters pass, while 32 times "ä" makes 64
    // bytes and is reported.
    if (const qsizetype bytes = name.toUtf8().size(); bytes > MaxNameBytes)
        return QStringLiteral("is %1 bytes long; the limit is %2 bytes (PostgreSQL cuts longer names, MariaDB "
                              "refuses those of more than 64 characters)")
            .arg(bytes)
            .arg(MaxNameBytes);
    return QString();
}

} // namespace SqlIdentifiers
