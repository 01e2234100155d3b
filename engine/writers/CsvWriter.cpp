// One allocation per concatenated piece.
#define QT_USE_QSTRINGBUILDER

#include "CsvWriter.h"

CsvWriter::CsvWriter(WriterContext context) : OutputWriter(QStringLiteral("CSV"), std::move(context))
{
    if (this->context().config) {
        m_delimiter = CSVDelimiter(config());
        m_quote = CSVQuote(config());
    }
}

QString CsvWriter::Field(const QString &text) const
{
    if (!m_quote.isEmpty()) {
        QString doubled = text;
        doubled.replace(m_quote, m_quote + m_quote);
        return m_quote + doubled + m_quote;
    }
    const bool needsQuotes = (!m_delimiter.isEmpty() && text.contains(m_delimiter))
                             || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\r'))
                             || text.contains(QLatin1Char('\n'))
                             // A lone empty field would leave an empty line,
                             // which readers skip: the record would be lost.
                             || (text.isEmpty() && context().columns.size() == 1);
    if (!needsQuotes)
        return text;
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

bool CsvWriter::writeHeading()
{
    QString line;
    const QVector<OutputColumn> &columns = context().columns;
    for (int i = 0; i < columns.size(); ++i) {
        if (i > 0)
            line += m_delimiter;
        line += Field(columns.at(i).title);
    }
    append(line + lineBreak());
    return true;
}

void CsvWriter::startRecord()
{
    m_line.clear();
}

bool CsvWriter::writeRecord(qint64 record)
{
    const QVector<OutputColumn> &columns = context().columns;
    for (int i = 0; i < columns.size(); ++i) {
        if (i > 0)
            m_line += m_delimiter;
        m_line += Field(fieldValue(columns.at(i), record));
    }
    return true;
}

void CsvWriter::endRecord(bool /*lastRecord*/)
{
    append(m_line + lineBreak());
}
