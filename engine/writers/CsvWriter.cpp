#include "engine/writers/CsvWriter.h"

#include "engine/Utf8.h"

#include <cstring>

CsvWriter::CsvWriter(WriterContext context)
    : OutputWriter(QStringLiteral("CSV"), std::move(context))
{
    if (this->context().config) {
        m_delimiterUtf8 = CSVDelimiter(config()).toUtf8();
        m_quoteUtf8 = CSVQuote(config()).toUtf8();
    }
    m_lineBreakUtf8 = lineBreak().toUtf8();
}

bool CsvWriter::writeHeading()
{
    QByteArray line;
    const QVector<OutputColumn> &columns = context().columns;
    for (int i = 0; i < columns.size(); ++i) {
        if (i > 0)
            Utf8::appendBytes(line, m_delimiterUtf8);
        appendField(line, columns.at(i).title.toUtf8());
    }
    Utf8::appendBytes(line, m_lineBreakUtf8);
    appendUtf8(line);
    return true;
}

bool CsvWriter::splitsALine(QByteArrayView text) const
{
    // One pass over the bytes for a delimiter of one character, the common
    // one: a search for each character cost more than most fields are long.
    // Without an early exit the compiler can vectorise the loop.
    const QByteArrayView delimiter = m_delimiterUtf8;
    const char single = delimiter.size() == 1 ? delimiter.front() : '"';
    bool found = false;
    for (const char c : text)
        found |= (c == single) | (c == '"') | (c == '\r') | (c == '\n');
    return found || (delimiter.size() > 1 && text.contains(delimiter));
}

void CsvWriter::appendField(QByteArray &line, QByteArrayView text) const
{
    // Delimiters and quote characters are ASCII, so their bytes never occur
    // inside a multi-byte character.
    const QByteArrayView quote = m_quoteUtf8;
    if (quote.isEmpty()) {
        const bool needsQuotes = splitsALine(text)
            // A lone empty field would leave an empty line,
            // which readers skip: the record would be lost.
            || (text.isEmpty() && context().columns.size() == 1);
        if (!needsQuotes) {
            Utf8::appendBytes(line, text);
            return;
        }
    }
    const QByteArrayView enclosing = quote.isEmpty() ? QByteArrayView("\"") : quote;
    if (enclosing.size() == 1 && !text.contains(enclosing.front())) {
        // The common field: nothing to double, one resize for all of it.
        const qsizetype start = line.size();
        line.resize(start + text.size() + 2);
        char *out = line.data() + start;
        *out++ = enclosing.front();
        if (!text.isEmpty())
            std::memcpy(out, text.data(), size_t(text.size()));
        out[text.size()] = enclosing.front();
        return;
    }
    Utf8::appendBytes(line, enclosing);
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(enclosing); at >= 0; at = text.indexOf(enclosing, from)) {
        Utf8::appendBytes(line, text.sliced(from, at + enclosing.size() - from));
        Utf8::appendBytes(line, enclosing);
        from = at + enclosing.size();
    }
    Utf8::appendBytes(line, text.sliced(from));
    Utf8::appendBytes(line, enclosing);
}

void CsvWriter::startRecord()
{
    m_line.resize(0); // keeps the room
}

bool CsvWriter::writeRecord(qint64 record)
{
    const QVector<OutputColumn> &columns = context().columns;
    const qsizetype count = columns.size();
    // Every field's text first (each translated one in a room of its own),
    // so that a record whose fields only need enclosing is written with one
    // resize: the common record of a run.
    m_fields.resize(count);
    if (qsizetype(m_scratches.size()) < count)
        m_scratches.resize(size_t(count));
    const qsizetype quote = m_quoteUtf8.size() == 1 ? 1 : 0;
    bool enclosedOnly = quote == 1;
    qsizetype bytes = (count > 0 ? count - 1 : 0) * m_delimiterUtf8.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArrayView text = fieldUtf8(columns.at(i), record, m_scratches[size_t(i)]);
        m_fields[i] = text;
        bytes += text.size() + 2 * quote;
        enclosedOnly = enclosedOnly && !text.contains(m_quoteUtf8.front());
    }
    if (!enclosedOnly) {
        for (qsizetype i = 0; i < count; ++i) {
            if (i > 0)
                Utf8::appendBytes(m_line, m_delimiterUtf8);
            appendField(m_line, m_fields.at(i));
        }
        return true;
    }
    const qsizetype start = m_line.size();
    m_line.resize(start + bytes);
    char *out = m_line.data() + start;
    const char q = m_quoteUtf8.front();
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0) {
            std::memcpy(out, m_delimiterUtf8.constData(), size_t(m_delimiterUtf8.size()));
            out += m_delimiterUtf8.size();
        }
        const QByteArrayView text = m_fields.at(i);
        *out++ = q;
        if (!text.isEmpty())
            std::memcpy(out, text.data(), size_t(text.size()));
        out += text.size();
        *out++ = q;
    }
    return true;
}

void CsvWriter::endRecord(bool /*lastRecord*/)
{
    Utf8::appendBytes(m_line, m_lineBreakUtf8);
    appendUtf8(m_line);
}
