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
    qsizetype ascii = 0;
    while (ascii < count && source[ascii] < 0x80)
        ++ascii;
    if (ascii < count) {
        out.append(text.toUtf8());
        return;
    }
    const qsizetype start = out.size();
    out.resize(start + count);
    char *target = out.data() + start;
    for (qsizetype i = 0; i < count; ++i)
        target[i] = char(source[i]);
}

} // namespace Utf8
