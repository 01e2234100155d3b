#pragma once

#include "engine/writers/OutputWriter.h"

#include <QByteArrayView>
#include <QVector>

#include <vector>

// CSV: one line per record, the chosen delimiter between fields. A chosen
// quote character encloses every field and is doubled inside; without one,
// only a field that a reader would otherwise split is put in double quotes.
class CsvWriter : public OutputWriter
{
public:
    explicit CsvWriter(WriterContext context);

private:
    bool writeHeading() override;
    void startRecord() override;
    bool writeRecord(qint64 record) override;
    void endRecord(bool lastRecord) override;
    // The one quoting rule: the field's UTF-8 as it stands in the line,
    // appended to it.
    void appendField(QByteArray &line, QByteArrayView text) const;
    // True when the text holds the delimiter, a double quote or a line
    // break: without quotes a reader would split it.
    bool splitsALine(QByteArrayView text) const;

    QByteArray m_delimiterUtf8;
    QByteArray m_quoteUtf8;
    QByteArray m_lineBreakUtf8;
    QByteArray m_line;
    // The fields of the record being written, and the rooms of its
    // translated texts, one per column.
    QVector<QByteArrayView> m_fields;
    std::vector<QByteArray> m_scratches;
};
