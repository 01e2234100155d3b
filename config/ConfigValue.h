#pragma once

#include <QString>
#include <QtGlobal>

// One value of the configuration record: a text, a whole number, a boolean,
// or a float (floats only appear when a file holds them; nothing writes them).
class ConfigValue
{
public:
    enum class Type { Null, Text, Integer, Boolean, Float };

    ConfigValue() = default;
    ConfigValue(const QString &text)
        : m_type(Type::Text),
          m_text(text)
    {
    }
    ConfigValue(const char *text)
        : m_type(Type::Text),
          m_text(QString::fromUtf8(text))
    {
    }
    ConfigValue(int number)
        : m_type(Type::Integer),
          m_int(number)
    {
    }
    ConfigValue(qint64 number)
        : m_type(Type::Integer),
          m_int(number)
    {
    }
    ConfigValue(bool flag)
        : m_type(Type::Boolean),
          m_bool(flag)
    {
    }
    ConfigValue(double number)
        : m_type(Type::Float),
          m_double(number)
    {
    }

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isText() const { return m_type == Type::Text; }
    bool isInteger() const { return m_type == Type::Integer; }
    bool isBoolean() const { return m_type == Type::Boolean; }
    bool isFloat() const { return m_type == Type::Float; }

    // Text as stored; numbers in decimal; booleans as "true"/"false".
    QString toString() const;
    // Integers as stored; floats truncated (0, not ok, outside the range of
    // qint64 or not finite); texts parsed (0 when not a number).
    qint64 toInt(bool *ok = nullptr) const;
    // Booleans as stored; numbers non-zero; texts "true"/"1" (case-insensitive).
    bool toBool() const;
    double toDouble(bool *ok = nullptr) const;

    bool operator==(const ConfigValue &other) const;
    bool operator!=(const ConfigValue &other) const { return !(*this == other); }

private:
    Type m_type = Type::Null;
    QString m_text;
    qint64 m_int = 0;
    bool m_bool = false;
    double m_double = 0.0;
};
