#pragma once

#include "engine/writers/OutputWriter.h"

#include <QStringList>

// XML: a root element holding one element per record, one child per field.
// Every piece after the declaration begins with the line break, so the file
// ends with the root's end tag.
class XmlOutputWriter : public OutputWriter
{
public:
    explicit XmlOutputWriter(WriterContext context);

    // The text as XML character data.
    static QString Text(const QString &text);

private:
    bool writeHeading() override;
    bool writeRecord(qint64 record) override;
    void endRecord(bool lastRecord) override;
    void writeClosing() override;

    QString m_root;
    QString m_record;
    QStringList m_names;
};
