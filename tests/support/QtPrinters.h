#pragma once

// How a failed comparison shows the Qt types and the configuration value:
// as text, not as the bytes of the object. Every test source gets these
// through the build (a forced include), so gtest finds them wherever it
// prints one of these types.

#include "config/ConfigValue.h"

#include <QString>
#include <QStringList>

#include <ostream>

// A text in double quotes, UTF-8, with quotes, backslashes and control
// characters escaped so that two texts that differ only there still differ.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': *os << "\\\""; break;
        case '\\': *os << "\\\\"; break;
        case '\n': *os << "\\n"; break;
        case '\r': *os << "\\r"; break;
        case '\t': *os << "\\t"; break;
        default:
            if (c.unicode() < 0x20 || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) {
                static const char hex[] = "0123456789abcdef";
                *os << "\\u" << hex[(c.unicode() >> 12) & 0xF] << hex[(c.unicode() >> 8) & 0xF]
                    << hex[(c.unicode() >> 4) & 0xF] << hex[c.unicode() & 0xF];
            } else {
                *os << QString(c).toStdString();
            }
        }
    }
    *os << '"';
}

inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        *os << (i ? ", " : " ");
        PrintTo(list.at(i), os);
    }
    *os << (list.isEmpty() ? "}" : " }");
}

// The kind beside the value: the text "88" and the number 88 differ.
inline void PrintTo(const ConfigValue &value, std::ostream *os)
{
    switch (value.type()) {
    case ConfigValue::Type::Null: *os << "null"; break;
    case ConfigValue::Type::Text:
        *os << "text ";
        PrintTo(value.toString(), os);
        break;
    case ConfigValue::Type::Integer: *os << "integer " << value.toInt(); break;
    case ConfigValue::Type::Boolean: *os << "boolean " << (value.toBool() ? "true" : "false"); break;
    case ConfigValue::Type::Float: *os << "float " << QString::number(value.toDouble(), 'g', 17).toStdString(); break;
    }
}
