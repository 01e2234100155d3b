// One allocation per concatenated piece.
#define QT_USE_QSTRINGBUILDER

#include "engine/writers/JsonOutputWriter.h"

#include "config/ConfigRecord.h"
#include "engine/writers/FieldNames.h"

#include <algorithm>

namespace {

const QString indent = QStringLiteral("      ");

} // namespace

JsonOutputWriter::JsonOutputWriter(WriterContext context)
    : OutputWriter(QStringLiteral("JSON"), std::move(context))
{
}

QString JsonOutputWriter::String(const QString &text)
{
    static const char hex[] = "0123456789abcdef";
    // Text with nothing to escape is enclosed in one expression; only other text is rebuilt
    // character by character.
    const bool plain = std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 || c == QLatin1Char('"') || c == QLatin1Char('\\');
    });
    if (plain)
        return QLatin1Char('"') + text + QLatin1Char('"');
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\b': out += QLatin1String("\\b"); break;
        case '\f': out += QLatin1String("\\f"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default:
            if (u < 0x20) {
                out += QLatin1String("\\u00");
                out += QLatin1Char(hex[u >> 4]);
                out += QLatin1Char(hex[u & 0xF]);
            } else {
                out += c;
            }
        }
    }
    out += QLatin1Char('"');
    return out;
}

bool JsonOutputWriter::writeHeading()
{
    m_array = config().boolean(QStringLiteral("JSONArray"));
    m_empty = config().boolean(QStringLiteral("JSONEmpty"));
    QStringList names;
    for (const OutputColumn &column : context().columns)
        names.append(FieldNames::FromTitle(column.title));
    m_keys.clear();
    // Unique returns one name per column in column order, so writeRecord can look up a key by
    // column index. The keys are quoted and escaped once here, not per record.
    for (const QString &name : FieldNames::Unique(names, Qt::CaseSensitive))
        m_keys.append(String(name));
    if (m_array)
        append(QLatin1Char('[') + lineBreak());
    // Opens the object of the first record. endRecord closes it and opens the next, and
    // writeClosing closes the last one, so the three must stay in step.
    append(indent + QLatin1Char('{') + lineBreak());
    return true;
}

bool JsonOutputWriter::writeRecord(qint64 record)
{
    const QVector<OutputColumn> &columns = context().columns;
    // The comma depends on whether a later field is written, so each field
    // is appended once the next one is known.
    QString pending;
    for (int i = 0; i < columns.size(); ++i) {
        QString value = fieldValue(columns.at(i), record);
        // With m_empty set, an empty value goes on and is written as null below; otherwise its key
        // is left out of this record.
        if (value.isEmpty() && !m_empty)
            continue;
        // A further field is now certain, so the held one can take its comma. A held field is
        // never empty text, as it starts with the indent.
        if (!pending.isEmpty())
            append(pending + QLatin1Char(',') + lineBreak());
        value.replace(QLatin1Char('\''), QChar(0x00B4));
        pending = indent + m_keys.at(i) + QLatin1Char(':') + (value.isEmpty() ? QStringLiteral("null") : String(value));
    }
    // The last field goes out without a comma. If every field was skipped, nothing is held and the
    // object stays empty.
    if (!pending.isEmpty())
        append(pending + lineBreak());
    return true;
}

void JsonOutputWriter::endRecord(bool lastRecord)
{
    // After the last record no new object may be opened; writeClosing writes the brace that is
    // still due.
    if (lastRecord)
        return;
    // Only array elements are separated by commas; without the array the objects simply follow one
    // another.
    append(indent + (m_array ? QStringLiteral("},") : QStringLiteral("}")) + lineBreak());
    append(indent + QLatin1Char('{') + lineBreak());
}

void JsonOutputWriter::writeClosing()
{
    append(indent + QLatin1Char('}') + lineBreak());
    if (m_array)
        append(QLatin1Char(']') + lineBreak());
}
