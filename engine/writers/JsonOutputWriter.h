#pragma once

#include "engine/writers/OutputWriter.h"

#include <QStringList>

// JSON: one object per record, six blanks before every line but the array
// brackets. Without JSONArray the objects simply follow one another.
class JsonOutputWriter : public OutputWriter
{
public:
    explicit JsonOutputWriter(WriterContext context);

    // The text as a JSON string, quotation marks included.
    static QString String(const QString &text);

private:
    bool writeHeading() override;
    bool writeRecord(qint64 record) override;
    void endRecord(bool lastRecord) override;
    void writeClosing() override;

    bool m_array = true;
    bool m_empty = true;
    QStringList m_keys; // per column, already quoted
};
