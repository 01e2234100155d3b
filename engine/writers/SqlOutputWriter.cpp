// One allocation per concatenated piece.
#define QT_USE_QSTRINGBUILDER

#include "engine/writers/SqlOutputWriter.h"

#include "config/ConfigRecord.h"
#include "engine/RecordStore.h"
#include "engine/writers/FieldNames.h"
#include "engine/writers/SqlIdentifiers.h"

#include <QHash>

#include <algorithm>

SqlOutputWriter::SqlOutputWriter(WriterContext context)
    : OutputWriter(QStringLiteral("SQL"), std::move(context))
{
}

QString SqlOutputWriter::Identifier(const QString &name) { return SqlIdentifiers::Identifier(name); }

// An empty text returns before the quoting, so that it stands as the bare word NULL and not as a
// text. Otherwise the inner quotes are doubled first and the outer ones added after: O'Brien
// becomes 'O''Brien'.
QString SqlOutputWriter::Literal(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("NULL");
    QString doubled = text;
    // No database stores a NUL in a text, and readers stop at it.
    doubled.remove(QChar(0));
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

// The fixed widths come first; any other column reads the setting "Max" plus its name, so "City"
// asks for MaxCity. Two columns have settings that do not follow their names: "CC CVV", for one,
// asks for MaxCVV. The result may be too small for the values, which is why writeHeading()
// compares it with the longest one.
qint64 SqlOutputWriter::ConfiguredWidth(const QString &columnName, const ConfigRecord &config)
{
    static const QHash<QString, qint64> fixed = {
        {QStringLiteral("Password"), 30},        {QStringLiteral("Birthname"), 30},
        {QStringLiteral("Phone"), 30},           {QStringLiteral("Eye"), 30},
        {QStringLiteral("AnyNumber"), 30},       {QStringLiteral("State"), 30},
        {QStringLiteral("Country"), 30},         {QStringLiteral("MaritalStatus"), 30},
        {QStringLiteral("Passport"), 10},        {QStringLiteral("SeqNumber"), 10},
        {QStringLiteral("DeliveryDay"), 10},     {QStringLiteral("Birthday"), 10},
        {QStringLiteral("Salutation"), 10},      {QStringLiteral("CombinedField"), 200},
        {QStringLiteral("CombinedField2"), 200},
    };
    const auto it = fixed.constFind(columnName);
    if (it != fixed.cend())
        return *it;
    QString stem = columnName;
    if (columnName == QLatin1String("CC Expiration Date"))
        stem = QStringLiteral("ExpirationDate");
    else if (columnName == QLatin1String("CC CVV"))
        stem = QStringLiteral("CVV");
    return config.integer(QStringLiteral("Max") + stem);
}

// The names come in the order of the columns, because writeHeading() and writeRecord() pair the
// two by index.
QStringList SqlOutputWriter::ColumnNames(const QVector<OutputColumn> &columns)
{
    QStringList names;
    names.reserve(columns.size());
    for (const OutputColumn &column : columns)
        names.append(FieldNames::FromTitle(column.title));
    // SQL folds the case of names, so "Name" and "name" would clash.
    return FieldNames::Unique(names, Qt::CaseInsensitive);
}

// Sets m_table and m_names even when no CREATE TABLE is wanted: startRecord() and writeRecord()
// build every INSERT from them, so this has to run before the first record.
bool SqlOutputWriter::writeHeading()
{
    m_table = Identifier(config().text(QStringLiteral("tableName")));
    const QVector<OutputColumn> &columns = context().columns;
    m_names.clear();
    for (const QString &name : ColumnNames(columns))
        m_names.append(Identifier(name));
    if (!config().boolean(QStringLiteral("inclCreateTable")))
        return true;
    QString statement = QStringLiteral("CREATE TABLE ") + m_table + QStringLiteral(" (");
    for (int i = 0; i < columns.size(); ++i) {
        if (i > 0)
            statement += QLatin1Char(',');
        // A configured width below the longest value would make a strict
        // database refuse the inserts.
        const qint64 width = std::max<qint64>(
            {ConfiguredWidth(columns.at(i).name, config()), context().values->maxLength(columns.at(i).index), 1});
        // The width is the largest of three: a configured 30 with a longest value of 42 gives
        // VARCHAR(42), and a column with neither gets 1, because PostgreSQL refuses a length of 0.
        statement += m_names.at(i) + QStringLiteral(" VARCHAR(") + QString::number(width) + QLatin1Char(')');
    }
    append(statement + QStringLiteral(");") + lineBreak());
    return true;
}

// Both halves grow side by side in writeRecord() and reach the output only in endRecord().
// Assigning them here drops the text of the record before.
void SqlOutputWriter::startRecord()
{
    m_columnPart = QStringLiteral("insert into ") + m_table + QStringLiteral(" (");
    m_valuePart = QStringLiteral("values (");
}

bool SqlOutputWriter::writeRecord(qint64 record)
{
    const QVector<OutputColumn> &columns = context().columns;
    for (int i = 0; i < columns.size(); ++i) {
        if (i > 0) {
            m_columnPart += QLatin1String(", ");
            m_valuePart += QLatin1String(", ");
        }
        QString value = fieldValue(columns.at(i), record);
        value.replace(QLatin1Char('\''), QChar(0x00B4));
        m_columnPart += m_names.at(i);
        m_valuePart += Literal(value);
    }
    return true;
}

// Each record is a whole statement, so the last one needs no other ending and the flag goes
// unused. Two columns give: insert into People (City, "Order") and on the next line: values
// ('Bonn', NULL);
void SqlOutputWriter::endRecord(bool /*lastRecord*/)
{
    append(m_columnPart + QLatin1Char(')') + lineBreak());
    append(m_valuePart + QStringLiteral(");") + lineBreak());
}
