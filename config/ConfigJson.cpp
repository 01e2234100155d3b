#include "config/ConfigJson.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringDecoder>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>

namespace ConfigJson {

namespace {

constexpr char kIndent[] = "    ";

bool isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    (void)decoded;
    return !decoder.hasError();
}

// The shortest decimal digits that read back as the same float, laid out as
// the common JSON writers do: fixed notation for decimal exponents from -4 to
// 15, scientific beyond, and always recognisable as a float (1.0, not 1).
std::optional<QByteArray> floatText(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const QByteArray sci = QByteArray::number(std::fabs(value), 'e', QLocale::FloatingPointShortest);
    const int e = sci.indexOf('e');
    QByteArray digits = sci.left(e);
    digits.replace(".", "");
    const int exponent = sci.mid(e + 1).toInt();
    const int decpt = exponent + 1; // digits before the decimal point
    QByteArray out = std::signbit(value) ? QByteArray("-") : QByteArray();
    if (decpt <= -4 || decpt > 16) {
        out.append(digits.left(1));
        if (digits.size() > 1)
            out.append('.').append(digits.mid(1));
        out.append('e').append(exponent < 0 ? '-' : '+');
        const QByteArray magnitude = QByteArray::number(std::abs(exponent));
        if (magnitude.size() < 2)
            out.append('0');
        out.append(magnitude);
    } else if (decpt <= 0) {
        out.append("0.").append(QByteArray(-decpt, '0')).append(digits);
    } else if (decpt >= digits.size()) {
        out.append(digits).append(QByteArray(decpt - digits.size(), '0')).append(".0");
    } else {
        out.append(digits.left(decpt)).append('.').append(digits.mid(decpt));
    }
    return out;
}

// A text of the file as it stands: a leading U+FEFF of a key or value is part
// of it, not a byte-order mark to drop.
QString fromUtf8(const std::string &utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
}

} // namespace

QByteArray quote(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + 2);
    out.append('"');
    for (const char c : utf8) {
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out.append("\\u00");
                out.append(hex[(c >> 4) & 0xF]);
                out.append(hex[c & 0xF]);
            } else {
                out.append(c);
            }
        }
    }
    out.append('"');
    return out;
}

WriteResult write(const ConfigRecord &record)
{
    const auto &entries = record.entries();
    if (entries.isEmpty())
        return {true, QByteArrayLiteral("{}"), {}};
    QByteArray out("{\n");
    for (int i = 0; i < entries.size(); ++i) {
        const auto &entry = entries.at(i);
        out.append(kIndent);
        out.append(quote(entry.key));
        out.append(':');
        const ConfigValue &v = entry.value;
        switch (v.type()) {
        case ConfigValue::Type::Null: out.append("null"); break;
        case ConfigValue::Type::Text: out.append(quote(v.toString())); break;
        case ConfigValue::Type::Integer: out.append(QByteArray::number(v.toInt())); break;
        case ConfigValue::Type::Boolean: out.append(v.toBool() ? "true" : "false"); break;
        case ConfigValue::Type::Float: {
            const auto text = floatText(v.toDouble());
            if (!text)
                return {false,
                        {},
                        QCoreApplication::translate("ConfigJson", "The value of %1 cannot be written as JSON")
                            .arg(entry.key)};
            out.append(*text);
            break;
        }
        }
        if (i + 1 < entries.size())
            out.append(',');
        out.append('\n');
    }
    out.append('}');
    return {true, out, {}};
}

namespace {

using Json = nlohmann::json;

// Builds the record straight from the parser's events. A tree of the whole
// file would keep its keys in an ordered map whose every insertion searches
// all keys before it: a file of many keys took minutes. The record's own
// index finds a key at once, and a key that occurs twice keeps the last
// value at the place of the first, as the tree did.
class RecordBuilder : public nlohmann::json_sax<Json>
{
public:
    // The outcome once the whole text has been parsed: a syntax error goes
    // before the kind of the top-level value, which goes before the first
    // member (in record order) whose value the record cannot hold.
    ReadResult result()
    {
        if (m_syntaxError)
            return {false, {}, QCoreApplication::translate("ConfigJson", "the file is not valid JSON")};
        if (!m_object)
            return {false, {}, QCoreApplication::translate("ConfigJson", "the file does not hold a JSON object")};
        if (!m_problems.isEmpty()) {
            for (const ConfigRecord::Entry &entry : m_record.entries()) {
                const auto it = m_problems.constFind(entry.key);
                if (it != m_problems.constEnd())
                    return {false, {}, *it};
            }
        }
        return {true, std::move(m_record), {}};
    }

    bool null() override { return member(ConfigValue()); }
    bool boolean(bool value) override { return member(ConfigValue(value)); }
    bool number_integer(number_integer_t value) override { return member(ConfigValue(qint64(value))); }
    bool number_unsigned(number_unsigned_t value) override
    {
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<qint64>::max()))
            return problem(QCoreApplication::translate("ConfigJson", "the number of %1 is too large"));
        return member(ConfigValue(qint64(value)));
    }
    bool number_float(number_float_t value, const string_t &) override { return member(ConfigValue(value)); }
    bool string(string_t &value) override { return member(ConfigValue(fromUtf8(value))); }
    bool binary(binary_t &) override { return nested(); }
    bool start_object(std::size_t) override
    {
        if (m_depth == 0)
            m_object = true;
        else
            nested();
        ++m_depth;
        return true;
    }
    bool key(string_t &key) override
    {
        if (atMember())
            m_key = fromUtf8(key);
        return true;
    }
    bool end_object() override
    {
        --m_depth;
        return true;
    }
    bool start_array(std::size_t) override
    {
        nested();
        ++m_depth;
        return true;
    }
    bool end_array() override
    {
        --m_depth;
        return true;
    }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override
    {
        m_syntaxError = true;
        return false;
    }

private:
    // A value: a member of the top-level object when it stands at its level.
    bool member(const ConfigValue &value)
    {
        if (!atMember())
            return true;
        m_record.set(m_key, value);
        if (!m_problems.isEmpty())
            m_problems.remove(m_key);
        return true;
    }
    // A member whose value the record cannot hold; a later member of the
    // same key may still replace it, so the file is parsed on.
    bool problem(const QString &message)
    {
        if (!atMember())
            return true;
        m_record.set(m_key, ConfigValue());
        m_problems.insert(m_key, message.arg(m_key));
        return true;
    }
    bool atMember() const { return m_depth == 1 && m_object; }
    bool nested()
    {
        return problem(QCoreApplication::translate("ConfigJson", "the value of %1 is not a text, number or boolean"));
    }

    ConfigRecord m_record;
    QHash<QString, QString> m_problems;
    QString m_key;
    int m_depth = 0;
    bool m_object = false;
    bool m_syntaxError = false;
};

} // namespace

ReadResult read(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {false, {}, QCoreApplication::translate("ConfigJson", "the file starts with a byte-order mark")};
    if (!isValidUtf8(bytes))
        return {false, {}, QCoreApplication::translate("ConfigJson", "the file is not valid UTF-8")};
    RecordBuilder builder;
    Json::sax_parse(bytes.constBegin(), bytes.constEnd(), &builder);
    return builder.result();
}

} // namespace ConfigJson
