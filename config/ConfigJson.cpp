#include "config/ConfigJson.h"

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
                return {false, {}, QStringLiteral("The value of %1 cannot be written as JSON").arg(entry.key)};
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

ReadResult read(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {false, {}, QStringLiteral("the file starts with a byte-order mark")};
    if (!isValidUtf8(bytes))
        return {false, {}, QStringLiteral("the file is not valid UTF-8")};
    using Json = nlohmann::ordered_json;
    const Json doc = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (doc.is_discarded())
        return {false, {}, QStringLiteral("the file is not valid JSON")};
    if (!doc.is_object())
        return {false, {}, QStringLiteral("the file does not hold a JSON object")};
    ReadResult result;
    for (const auto &item : doc.items()) {
        const QString key = fromUtf8(item.key());
        const Json &value = item.value();
        switch (value.type()) {
        case Json::value_t::null: result.object.set(key, ConfigValue()); break;
        case Json::value_t::string:
            result.object.set(key, ConfigValue(fromUtf8(value.get_ref<const std::string &>())));
            break;
        case Json::value_t::boolean: result.object.set(key, ConfigValue(value.get<bool>())); break;
        case Json::value_t::number_integer:
            result.object.set(key, ConfigValue(static_cast<qint64>(value.get<std::int64_t>())));
            break;
        case Json::value_t::number_unsigned: {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
                return {false, {}, QStringLiteral("the number of %1 is too large").arg(key)};
            result.object.set(key, ConfigValue(static_cast<qint64>(number)));
            break;
        }
        case Json::value_t::number_float: result.object.set(key, ConfigValue(value.get<double>())); break;
        default: return {false, {}, QStringLiteral("the value of %1 is not a text, number or boolean").arg(key)};
        }
    }
    result.ok = true;
    return result;
}

} // namespace ConfigJson
