/*
 * Converts and compares values by switching on the type tag and reading only the member that
 * belongs to it. A conversion that fails yields zero, and the optional ok pointer is what tells
 * this from a real zero.
 */
#include "config/ConfigValue.h"

#include <cmath>

QString ConfigValue::toString() const
{
    switch (m_type) {
    case Type::Text: return m_text;
    case Type::Integer: return QString::number(m_int);
    case Type::Boolean: return m_bool ? QStringLiteral("true") : QStringLiteral("false");
    // Seventeen significant digits are enough to read back the same double.
    case Type::Float: return QString::number(m_double, 'g', 17);
    case Type::Null: break;
    }
    return QString();
}

qint64 ConfigValue::toInt(bool *ok) const
{
    bool good = true;
    qint64 result = 0;
    switch (m_type) {
    case Type::Integer: result = m_int; break;
    case Type::Boolean: result = m_bool ? 1 : 0; break;
    // The upper bound is exclusive because 2^63 is one more than the largest qint64, while -2^63
    // still fits. The cast cuts towards zero: -2.9 gives -2.
    case Type::Float:
        // Only a float inside the range of qint64 has a whole-number part.
        if (std::isfinite(m_double) && m_double >= -9223372036854775808.0 && m_double < 9223372036854775808.0)
            result = static_cast<qint64>(m_double);
        else
            good = false;
        break;
    case Type::Text:
        // Only whole numbers parse: "2.5" gives 0 and not ok.
        result = m_text.trimmed().toLongLong(&good);
        if (!good)
            result = 0;
        break;
    case Type::Null: good = false; break;
    }
    if (ok)
        *ok = good;
    return result;
}

bool ConfigValue::toBool() const
{
    switch (m_type) {
    case Type::Boolean: return m_bool;
    case Type::Integer: return m_int != 0;
    case Type::Float: return m_double != 0.0;
    case Type::Text: {
        const QString t = m_text.trimmed().toLower();
        // The text "2" is false, although the integer 2 is true.
        return t == QLatin1String("true") || t == QLatin1String("1");
    }
    case Type::Null: break;
    }
    return false;
}

double ConfigValue::toDouble(bool *ok) const
{
    bool good = true;
    double result = 0.0;
    switch (m_type) {
    case Type::Float: result = m_double; break;
    // Beyond 2^53 the nearest double may differ from the integer.
    case Type::Integer: result = static_cast<double>(m_int); break;
    case Type::Boolean: result = m_bool ? 1.0 : 0.0; break;
    case Type::Text:
        result = m_text.trimmed().toDouble(&good);
        if (!good)
            result = 0.0;
        break;
    case Type::Null: good = false; break;
    }
    if (ok)
        *ok = good;
    return result;
}

bool ConfigValue::operator==(const ConfigValue &other) const
{
    // Nothing is converted for the comparison: integer 1, float 1.0 and boolean true all differ.
    if (m_type != other.m_type)
        return false;
    switch (m_type) {
    case Type::Text: return m_text == other.m_text;
    case Type::Integer: return m_int == other.m_int;
    case Type::Boolean: return m_bool == other.m_bool;
    // A NaN is unequal even to itself, and so is a record that holds one.
    case Type::Float: return m_double == other.m_double;
    case Type::Null: break;
    }
    return true;
}
