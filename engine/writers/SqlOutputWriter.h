#pragma once

#include "engine/writers/OutputWriter.h"

#include <QStringList>

// SQL script: an optional CREATE TABLE, then one INSERT per record, written
// over two lines. Plain names stand bare, others are quoted identifiers
// (SqlIdentifiers), and values are string literals, so no name or value can
// change what the script does.
class SqlOutputWriter : public OutputWriter
{
public:
    explicit SqlOutputWriter(WriterContext context);

    // The name as the script writes it (SqlIdentifiers::Identifier).
    static QString Identifier(const QString &name);
    // A string literal; the empty text is NULL.
    static QString Literal(const QString &text);
    // The width a column's VARCHAR gets before the values are looked at.
    static qint64 ConfiguredWidth(const QString &columnName, const ConfigRecord &config);
    // The column names of the script before quoting: the field names of the
    // titles, made unique regardless of letter case.
    static QStringList ColumnNames(const QVector<OutputColumn> &columns);

private:
    bool writeHeading() override;
    void startRecord() override;
    bool writeRecord(qint64 record) override;
    void endRecord(bool lastRecord) override;

    QString m_table;
    QStringList m_names; // as written
    QString m_columnPart;
    QString m_valuePart;
};
