// One allocation per concatenated piece.
#define QT_USE_QSTRINGBUILDER

#include "engine/writers/XmlOutputWriter.h"

#include "config/ConfigRecord.h"
#include "engine/writers/FieldNames.h"

#include <algorithm>

namespace {

// Writes records as an XML document: one element per column, inside a record element, inside the
// root. The heading settles the element names and opens the root and the first record; each record
// then adds only its fields. Closing one record and opening the next happens between records, and
// the last one stays open for the closing, which ends it and the root. A heading followed directly
// by the closing thus leaves one empty record element.
const QString indent = QStringLiteral("      ");

// Characters that XML 1.0 allows in a document.
bool allowedInXml(char16_t u) { return u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u != 0xFFFE && u != 0xFFFF); }

} // namespace

XmlOutputWriter::XmlOutputWriter(WriterContext context)
    : OutputWriter(QStringLiteral("XML"), std::move(context))
{
}

// Escapes for element content only: quotes pass unchanged, so the result does not suit an
// attribute value. Forbidden characters and unpaired surrogates become U+FFFD.
QString XmlOutputWriter::Text(const QString &text)
{
    // Tabs, line feeds and valid surrogate pairs also fail this test, but the loop below copies
    // them as they are.
    const bool plain = std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x20 || u == '&' || u == '<' || u == '>' || c.isSurrogate() || u >= 0xFFFE;
    });
    if (plain)
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        // Copies a valid pair whole and skips its low half; the switch would replace each half
        // separately.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        switch (u) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        // A reader turns a raw CR into LF; the reference keeps it.
        case '\r': out += QLatin1String("&#13;"); break;
        default:
            if (!allowedInXml(u) || c.isSurrogate())
                out += QChar(QChar::ReplacementCharacter);
            else
                out += c;
        }
    }
    return out;
}

bool XmlOutputWriter::writeHeading()
{
    m_root = FieldNames::XmlName(config().text(QStringLiteral("XMLRoot")));
    m_record = FieldNames::XmlName(config().text(QStringLiteral("XMLRecord")));
    // Kept parallel to the columns, because writeRecord looks names up by column index; clearing
    // stops a repeated heading from adding a second set.
    m_names.clear();
    for (const OutputColumn &column : context().columns)
        m_names.append(FieldNames::XmlName(FieldNames::FromTitle(column.title)));
    append(context().xmlDeclaration);
    append(lineBreak() + QLatin1Char('<') + m_root + QLatin1Char('>'));
    append(lineBreak() + QLatin1String("   <") + m_record + QLatin1Char('>'));
    return true;
}

bool XmlOutputWriter::writeRecord(qint64 record)
{
    const QVector<OutputColumn> &columns = context().columns;
    for (int i = 0; i < columns.size(); ++i) {
        QString value = fieldValue(columns.at(i), record);
        // Text leaves apostrophes alone, so they become acute accents here.
        value.replace(QLatin1Char('\''), QChar(0x00B4));
        const QString &name = m_names.at(i);
        append(lineBreak() + indent + QLatin1Char('<') + name + QLatin1Char('>') + Text(value) + QLatin1String("</")
               + name + QLatin1Char('>'));
    }
    return true;
}

// For three records this writes two close-and-open pairs; the heading and the closing supply the
// outer tags.
void XmlOutputWriter::endRecord(bool lastRecord)
{
    if (lastRecord)
        return;
    append(lineBreak() + indent + QLatin1String("</") + m_record + QLatin1Char('>'));
    append(lineBreak() + indent + QLatin1Char('<') + m_record + QLatin1Char('>'));
}

void XmlOutputWriter::writeClosing()
{
    append(lineBreak() + indent + QLatin1String("</") + m_record + QLatin1Char('>'));
    append(lineBreak() + QLatin1String("</") + m_root + QLatin1Char('>'));
}
