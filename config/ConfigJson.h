#pragma once

#include "config/ConfigRecord.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The JSON form of configuration and template files. The writer produces
// the exact layout the stored files have (four-space indentation, "key":value,
// non-ASCII raw, insertion order, no line end at the end); the reader takes
// one flat object and keeps texts, integers, floats and booleans apart.
namespace ConfigJson {

struct WriteResult
{
    bool ok = false;
    QByteArray text;
    QString message; // why the record cannot be written
};

struct ReadResult
{
    bool ok = false;
    ConfigRecord object;
    QString message;
};

WriteResult write(const ConfigRecord &record);
// Fails on a byte-order mark, invalid UTF-8, a syntax error, a top-level
// value that is not an object and on nested arrays or objects.
ReadResult read(const QByteArray &bytes);

// The JSON string form of a text: quotes, backslash and control characters
// escaped, everything else raw.
QByteArray quote(const QString &text);

// The JSON form of a float as the writer lays it out (1.0, 1e+18); nothing
// for a value that is not finite.
std::optional<QByteArray> floatText(double value);

} // namespace ConfigJson
