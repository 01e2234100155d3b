/*
 * Pins the bytes ConfigJson writes and what it accepts when reading. Records go through write and
 * are compared with literal text, with Python's json module, and with what read makes of them
 * again. The reading tests cover number types, repeated keys, refused input and the limits of the
 * number range. Both directions report failure through an ok flag and a message, so a test checks
 * ok before it relies on the text or the object.
 */
#include "config/ConfigJson.h"
#include "config/ConfigKeys.h"

#include <gtest/gtest.h>

#include <limits>

#include <QProcess>

namespace {

// Takes the literal's bytes as they are, up to the first zero byte. Control characters in expected
// text are therefore spelled as JSON escapes.
QByteArray utf8(const char *text) { return QByteArray(text); }

// Python's json module writes this layout with indent=4 and the separators
// "," and ":"; an independent check of our writer's bytes.
bool pythonWritesTheSame(const QByteArray &ours, QString *detail)
{
    QProcess python;
    python.start(
        QStringLiteral(PELGANO_PYTHON),
        {QStringLiteral("-c"),
         QStringLiteral("import json,sys\n"
                        "data=sys.stdin.buffer.read()\n"
                        "obj=json.loads(data.decode('utf-8'))\n"
                        "out=json.dumps(obj,indent=4,separators=(',',':'),ensure_ascii=False).encode('utf-8')\n"
                        "sys.exit(0 if out==data else 1)\n")});
    // Without an interpreter the check fails instead of being skipped, and detail stays empty.
    if (!python.waitForStarted())
        return false;
    python.write(ours);
    // The script reads its input to the end, so without closing the channel it would wait forever.
    python.closeWriteChannel();
    python.waitForFinished(30000);
    *detail = QString::fromUtf8(python.readAllStandardError());
    return python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

} // namespace

TEST(ConfigJsonTest, WritesTheExactLayout)
{
    ConfigRecord record;
    record.set(QStringLiteral("InputPath"), QStringLiteral("TestData"));
    record.set(QStringLiteral("Language"), 0);
    record.set(QStringLiteral("JSONArray"), true);
    record.set(QStringLiteral("inclCreateTable"), false);
    record.set(QStringLiteral("Ratio"), 0.25);
    // A whole float keeps its .0, since a plain 3 would be read back as an integer.
    record.set(QStringLiteral("Whole"), 3.0);
    // A default-made ConfigValue is the null value, and its key is still written.
    record.set(QStringLiteral("Nothing"), ConfigValue());
    record.set(QStringLiteral("CC CVV_czech"), QStringLiteral("Číslo Größe"));
    record.set(QStringLiteral("Escapes"), QStringLiteral("a\"b\\c\bd\fe\nf\rg\th\x01i/"));
    const QByteArray expected = utf8("{\n"
                                     "    \"InputPath\":\"TestData\",\n"
                                     "    \"Language\":0,\n"
                                     "    \"JSONArray\":true,\n"
                                     "    \"inclCreateTable\":false,\n"
                                     "    \"Ratio\":0.25,\n"
                                     "    \"Whole\":3.0,\n"
                                     "    \"Nothing\":null,\n"
                                     "    \"CC CVV_czech\":\"Číslo Größe\",\n"
                                     "    \"Escapes\":\"a\\\"b\\\\c\\bd\\fe\\nf\\rg\\th\\u0001i/\"\n"
                                     "}");
    const ConfigJson::WriteResult written = ConfigJson::write(record);
    ASSERT_TRUE(written.ok);
    EXPECT_EQ(written.text, expected);
    QString detail;
    EXPECT_TRUE(pythonWritesTheSame(written.text, &detail)) << detail.toStdString();

    // An empty record has no line break between the braces.
    EXPECT_EQ(ConfigJson::write(ConfigRecord()).text, QByteArray("{}"));
}

TEST(ConfigJsonTest, DefaultConfigurationBytes)
{
    const ConfigJson::WriteResult written = ConfigJson::write(ConfigKeys::DefaultRecord());
    ASSERT_TRUE(written.ok);
    EXPECT_TRUE(written.text.startsWith("{\n    \"InputPath\":\"TestData\",\n    \"Language\":0,\n"));
    // The text ends at the closing brace, with no newline after it.
    EXPECT_TRUE(written.text.endsWith("\n    \"DeliveryDate\":10\n}"));
    EXPECT_TRUE(written.text.contains("\n    \"ExtraZip\":\"_ -.,;:%&$\xC2\xA7\",\n"));
    QString detail;
    EXPECT_TRUE(pythonWritesTheSame(written.text, &detail)) << detail.toStdString();
}

TEST(ConfigJsonTest, NonFiniteFloatsCannotBeWritten)
{
    ConfigRecord record;
    // JSON has no notation for infinity, so the writer has to refuse the record instead of
    // producing text that other readers reject.
    record.set(QStringLiteral("x"), std::numeric_limits<double>::infinity());
    const ConfigJson::WriteResult written = ConfigJson::write(record);
    EXPECT_FALSE(written.ok);
    EXPECT_FALSE(written.message.isEmpty());
}

TEST(ConfigJsonTest, RoundTripKeepsOrderAndTypes)
{
    ConfigRecord record = ConfigKeys::DefaultRecord();
    record.set(QStringLiteral("Ratio"), 1.5);
    // This is 2^53 + 1, the first whole number a double cannot hold. A reader or writer that went
    // through double would return 9007199254740992.
    record.set(QStringLiteral("Huge"), qint64(9007199254740993));
    record.set(QStringLiteral("Negative"), -42);
    record.set(QStringLiteral("Company_czech"), QStringLiteral("Čeněk & Söhne \"GmbH\"\n"));
    const ConfigJson::ReadResult read = ConfigJson::read(ConfigJson::write(record).text);
    ASSERT_TRUE(read.ok) << read.message.toStdString();
    // The order is part of the result: keys() must give the same list, not just the same set.
    EXPECT_EQ(read.object.keys(), record.keys());
    EXPECT_TRUE(read.object == record);
}

TEST(ConfigJsonTest, ReaderKeepsIntegersFloatsAndBooleansApart)
{
    // The notation decides the type, not the value: 1 is an integer, 1.0 and 1e3 are floats
    // although they are whole, and -0 has neither point nor exponent and so stays an integer.
    const ConfigJson::ReadResult read =
        ConfigJson::read("{\"a\": 1, \"b\": 1.0, \"c\": true, \"d\": \"1\", \"e\": 1e3, \"f\": null, \"g\": -0}");
    ASSERT_TRUE(read.ok) << read.message.toStdString();
    const auto &r = read.object;
    EXPECT_EQ(r.value(QStringLiteral("a")).type(), ConfigValue::Type::Integer);
    EXPECT_EQ(r.value(QStringLiteral("b")).type(), ConfigValue::Type::Float);
    EXPECT_EQ(r.value(QStringLiteral("c")).type(), ConfigValue::Type::Boolean);
    EXPECT_EQ(r.value(QStringLiteral("d")).type(), ConfigValue::Type::Text);
    EXPECT_EQ(r.value(QStringLiteral("e")).type(), ConfigValue::Type::Float);
    EXPECT_EQ(r.value(QStringLiteral("e")).toDouble(), 1000.0);
    // A null is an entry of its own and must not be dropped as if the key were absent.
    EXPECT_TRUE(r.contains(QStringLiteral("f")));
    EXPECT_EQ(r.value(QStringLiteral("f")).type(), ConfigValue::Type::Null);
    EXPECT_EQ(r.value(QStringLiteral("g")).type(), ConfigValue::Type::Integer);
}

TEST(ConfigJsonTest, DuplicateKeyKeepsLastValueAtFirstPlace)
{
    // The second a overwrites the 1 with 3 but keeps its place before b, so the keys read a, b and
    // not b, a.
    const ConfigJson::ReadResult read = ConfigJson::read("{\"a\":1,\"b\":2,\"a\":3}");
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.object.keys(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(read.object.integer(QStringLiteral("a")), 3);

    // The last value decides also when an earlier or later one is nested.
    const ConfigJson::ReadResult replaced = ConfigJson::read(R"({"a":[1,{"x":2}],"b":2,"a":"t"})");
    ASSERT_TRUE(replaced.ok) << replaced.message.toStdString();
    EXPECT_EQ(replaced.object.keys(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(replaced.object.text(QStringLiteral("a")), QStringLiteral("t"));
    // The reverse case: the first a is a plain number, but the last one is an object, so the read
    // fails.
    EXPECT_FALSE(ConfigJson::read(R"({"a":1,"b":2,"a":{"x":1}})").ok);
}

TEST(ConfigJsonTest, ManyKeysKeepTheirOrderAndLastValues)
{
    // Large enough that a reader searching every earlier key on each insert
    // stalls; every hundredth key comes back at the end with a new value.
    const int keys = 100000;
    QByteArray text("{");
    for (int i = 0; i < keys; ++i)
        text += "\"k" + QByteArray::number(i) + "\":" + QByteArray::number(i) + ',';
    for (int i = 0; i < keys; i += 100)
        text += "\"k" + QByteArray::number(i) + "\":\"again\",";
    // Removes the comma after the last pair, which the reader would refuse as a syntax error.
    text.chop(1);
    text += '}';
    const ConfigJson::ReadResult read = ConfigJson::read(text);
    ASSERT_TRUE(read.ok) << read.message.toStdString();
    // ASSERT, because the loop below indexes entries() and must not run past a shorter list.
    ASSERT_EQ(read.object.size(), keys);
    // The step of 997 shares no factor with 100, so the samples are mostly keys that occur once.
    // Two of the repeated ones are met, 0 and 99700, and these must hold the text again at their
    // first place.
    for (int i = 0; i < keys; i += 997) {
        const ConfigRecord::Entry &entry = read.object.entries().at(i);
        EXPECT_EQ(entry.key, QStringLiteral("k%1").arg(i));
        EXPECT_EQ(entry.value, i % 100 == 0 ? ConfigValue("again") : ConfigValue(qint64(i))) << i;
    }
}

TEST(ConfigJsonTest, RejectsWhatIsNotOneFlatObject)
{
    // The byte cases rest on UTF-8 rules: \xC3 opens a two-byte sequence that \x28 cannot
    // continue, \x80 cannot begin one, and \xFC is a Latin-1 letter. The number
    // 18446744073709551615 would fit an unsigned 64-bit integer but not the signed one used here.
    const struct
    {
        const char *desc;
        QByteArray bytes;
    } cases[] = {
        {"empty file", QByteArray()},
        {"byte-order mark", QByteArray("\xEF\xBB\xBF{\"a\":1}")},
        {"invalid UTF-8 in a string", QByteArray("{\"a\":\"\xC3\x28\"}")},
        {"lone continuation byte", QByteArray("{\"a\":\"\x80\"}")},
        {"Latin-1 text", QByteArray("{\"a\":\"M\xFCller\"}")},
        {"array", QByteArray("[1,2]")},
        {"text", QByteArray("\"x\"")},
        {"number", QByteArray("42")},
        {"null", QByteArray("null")},
        {"syntax error", QByteArray("{\"a\":1,}")},
        {"trailing garbage", QByteArray("{\"a\":1} x")},
        {"two objects", QByteArray("{}{}")},
        {"nested object", QByteArray("{\"a\":{\"b\":1}}")},
        {"nested array", QByteArray("{\"a\":[1]}")},
        {"number beyond 64 bits", QByteArray("{\"a\":18446744073709551615}")},
    };
    for (const auto &c : cases) {
        const ConfigJson::ReadResult read = ConfigJson::read(c.bytes);
        EXPECT_FALSE(read.ok) << c.desc;
        // Some cases fail only after a good pair, such as the one with trailing garbage. What was
        // read until then must not be handed out.
        EXPECT_TRUE(read.object.isEmpty()) << c.desc;
        EXPECT_FALSE(read.message.isEmpty()) << c.desc;
    }
    EXPECT_TRUE(ConfigJson::read("{}").ok);
    // Whitespace around the object is allowed, and so is a correct two-byte character.
    EXPECT_TRUE(ConfigJson::read(" \r\n{\"a\":\"\xC4\x8C\"}\n").ok);
}

TEST(ConfigJsonTest, NumbersBeyondTheRangeAreNamedAsWritten)
{
    const QString whole = QStringLiteral(", is out of range: a whole number lies between -9223372036854775808 and "
                                         "9223372036854775807");
    // The message quotes the number as the file has it, 1e400 and not infinity, and names its key.
    // The first and third values lie one step outside the signed range; the second is 2^64. An
    // exponent makes a number a float, so 1e400 is measured against the range of double.
    const struct
    {
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"{\"a\":9223372036854775808}", QStringLiteral("the number of a, 9223372036854775808") + whole},
        {"{\"a\":18446744073709551616}", QStringLiteral("the number of a, 18446744073709551616") + whole},
        {"{\"a\":-9223372036854775809}", QStringLiteral("the number of a, -9223372036854775809") + whole},
        {"{\"a\":1, \"b\":1e400}",
         QStringLiteral("the number of b, 1e400, is out of range: a number lies between -1.7976931348623157e+308 and "
                        "1.7976931348623157e+308")},
    };
    for (const auto &c : cases) {
        const ConfigJson::ReadResult read = ConfigJson::read(c.bytes);
        EXPECT_FALSE(read.ok) << c.bytes.constData();
        EXPECT_EQ(read.message, c.message);
    }
    // The edges themselves and whole floats within 64 bits are read.
    const ConfigJson::ReadResult edges =
        ConfigJson::read("{\"min\":-9223372036854775808, \"max\":9223372036854775807, \"f\":1e18}");
    ASSERT_TRUE(edges.ok) << edges.message.toStdString();
    EXPECT_EQ(edges.object.value(QStringLiteral("min")), ConfigValue(std::numeric_limits<qint64>::min()));
    EXPECT_EQ(edges.object.value(QStringLiteral("max")), ConfigValue(std::numeric_limits<qint64>::max()));
    // 1e18 would fit a 64-bit integer, yet it stays a float because of its exponent.
    EXPECT_EQ(edges.object.value(QStringLiteral("f")), ConfigValue(1e18));
}

TEST(ConfigJsonTest, FloatsInTheShortestFormThatReadsBack)
{
    // Chosen around the points where the notation changes and at the ends of the range: 5e-324 is
    // the smallest positive double, and 1/3 needs many digits. The position in the array becomes
    // the key, so new values belong at the end, or the keys checked below shift.
    const double values[] = {1e15,
                             1e16,
                             1e17,
                             123456789012345678.0,
                             0.0001,
                             0.00001,
                             1.5e-7,
                             0.1,
                             1 / 3.0,
                             -0.0,
                             5e-324,
                             1.7976931348623157e308,
                             1234567890123456.0,
                             2.5,
                             -100.0};
    ConfigRecord record;
    for (int i = 0; i < int(std::size(values)); ++i)
        record.set(QStringLiteral("f%1").arg(i), values[i]);
    const ConfigJson::WriteResult written = ConfigJson::write(record);
    ASSERT_TRUE(written.ok);
    // Plain notation reaches up to 1e15 and exponents begin at 1e16; among small numbers 0.00001
    // already has one. The comma in each pattern makes sure that no further digits follow.
    EXPECT_TRUE(written.text.contains("\"f0\":1000000000000000.0,"));
    EXPECT_TRUE(written.text.contains("\"f1\":1e+16,"));
    EXPECT_TRUE(written.text.contains("\"f5\":1e-05,"));
    EXPECT_TRUE(written.text.contains("\"f9\":-0.0,"));
    QString detail;
    EXPECT_TRUE(pythonWritesTheSame(written.text, &detail)) << detail.toStdString() << written.text.constData();
    const ConfigJson::ReadResult read = ConfigJson::read(written.text);
    ASSERT_TRUE(read.ok);
    for (int i = 0; i < int(std::size(values)); ++i) {
        const ConfigValue v = read.object.value(QStringLiteral("f%1").arg(i));
        // Whole values such as -100.0 must come back as floats too, which rests on the .0 or the
        // exponent in the text.
        EXPECT_TRUE(v.isFloat()) << i;
        // An exact comparison is right here, as the written form must give back the same double.
        // It takes -0.0 and 0.0 as equal, so the sign is pinned by the text check on f9.
        EXPECT_EQ(v.toDouble(), values[i]) << i;
    }
}
