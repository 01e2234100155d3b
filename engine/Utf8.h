#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <cstring>

// Appending text as UTF-8 without a temporary byte array: generated values
// are mostly ASCII, which is copied byte for byte.
namespace Utf8 {

// Bytes appended by one resize and a plain copy (QByteArray::append takes
// the general insert path, which costs more than short values are long).
inline void appendBytes(QByteArray &out, QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    const qsizetype start = out.size();
    out.resize(start + bytes.size());
    std::memcpy(out.data() + start, bytes.data(), size_t(bytes.size()));
}

inline void append(QByteArray &out, QStringView text)
{
    const qsizetype count = text.size();
    const char16_t *source = text.utf16();
    const qsizetype start = out.size();
    out.resize(start + count);
    char *target = out.data() + start;
    // Copy and test in one loop without an early exit, which the compiler
    // can vectorise; a text with any non-ASCII character is encoded anew.
    char16_t seen = 0;
    for (qsizetype i = 0; i < count; ++i) {
        seen |= source[i];
        target[i] = char(source[i]);
    }
    if (seen >= 0x80) {
        out.resize(start);
        out.append(text.toUtf8());
    }
}

} // namespace Utf8
