/*
 * Checks the JSON output from three sides: a Python reader parses files with awkward values, exact
 * bytes pin the layout, and String() is called directly for the escapes. The file tests fill a
 * RecordStore, adjust a copy of the fixture's configuration and pass both to write(), whose Result
 * gives the outcome and the file's bytes. The reader test compares values whatever the line
 * breaks, so the layout test is the one that notices a moved blank or comma.
 */
#include "tests/engine/WriterFixture.h"

#include "engine/writers/JsonOutputWriter.h"

using namespace WriterFixture;

namespace {

// Field names the awkward titles must give, in column order.
const QStringList awkwardKeys = {"Societe__Name_", "N_importe_quel_chiffre", "KK_Gueltigkeit", "1._Stadt_&_<Ort>",
                                 "KK_Gueltigkeit_2"};

// Builds the objects the reader should find by pairing the n-th value of a row with the n-th entry
// of awkwardKeys. The two must therefore have the same column order, and a row may not be longer
// than the key list.
QJsonArray expectedObjects(bool withEmpty)
{
    QJsonArray objects;
    for (const QJsonValue &row : awkwardRecords(true, true)) {
        QJsonObject object;
        const QJsonArray fields = row.toArray();
        for (int i = 0; i < fields.size(); ++i) {
            // With JSONEmpty off an empty field has no key at all, so a null is skipped here
            // rather than stored as null.
            if (withEmpty || !fields.at(i).isNull())
                object[awkwardKeys.at(i)] = fields.at(i);
        }
        objects.append(object);
    }
    return objects;
}

// Stands in for the translation of values. It ignores its first argument, so it is applied to eye
// colours as well; these pass through unchanged because they are neither m nor w.
QString englishEye(const QString &, const QString &value)
{
    return value == QLatin1String("m") ? QStringLiteral("Mr.")
        : value == QLatin1String("w")  ? QStringLiteral("Ms.")
                                       : value;
}

} // namespace

TEST(JsonOutputWriterTest, PythonJsonReadsAwkwardValuesWithArrayAndEmptySettings)
{
    QTemporaryDir dir;
    const RecordStore store = awkwardStore();
    for (const bool array : {true, false}) {
        for (const bool empty : {true, false}) {
            SCOPED_TRACE(std::string("JSONArray ") + (array ? "on" : "off") + ", JSONEmpty " + (empty ? "on" : "off"));
            ConfigRecord config = formatConfig();
            config.set(QStringLiteral("JSONArray"), array);
            config.set(QStringLiteral("JSONEmpty"), empty);
            // The line break changes along with the array setting, so the reader meets both LF and
            // CRLF without a third loop.
            config.set(QStringLiteral("LineBreak"), array ? QStringLiteral("LF") : QStringLiteral("CRLF"));
            // Both settings go into the name, so the four combinations write four separate files.
            const QString path = dir.filePath(QStringLiteral("r_%1_%2.json").arg(array).arg(empty));
            const Result result =
                write(QStringLiteral("JSON"), config, store, awkwardRows().size(), awkwardOrder, awkwardTitles(), path);
            ASSERT_TRUE(result.ok) << result.error.toStdString();
            QJsonObject expected;
            expected[QStringLiteral("array")] = array;
            expected[QStringLiteral("records")] = expectedObjects(empty);
            expectReaderAccepts("check_json.py", path, expected);
        }
    }
}

TEST(JsonOutputWriterTest, LayoutOfRecordsAndEmptyFields)
{
    struct Case
    {
        const char *what;
        bool array, empty;
        QStringList salutations, eyes;
        QByteArray file;
    };
    // In an array a comma follows the closing brace of a record unless it is the last; without one
    // the objects are parted by a line break alone. With no records the array still holds one
    // empty object.
    const Case cases[] = {
        {"two records in an array",
         true,
         true,
         {"m", "w"},
         {"brown", "blue"},
         "[\n      {\n      \"Salutation\":\"Mr.\",\n      \"Eye\":\"brown\"\n      },\n"
         "      {\n      \"Salutation\":\"Ms.\",\n      \"Eye\":\"blue\"\n      }\n]\n"},
        {"objects follow one another without an array",
         false,
         true,
         {"m", "w"},
         {"brown", "blue"},
         "      {\n      \"Salutation\":\"Mr.\",\n      \"Eye\":\"brown\"\n      }\n"
         "      {\n      \"Salutation\":\"Ms.\",\n      \"Eye\":\"blue\"\n      }\n"},
        {"empty value as null",
         true,
         true,
         {"m"},
         {""},
         "[\n      {\n      \"Salutation\":\"Mr.\",\n      \"Eye\":null\n      }\n]\n"},
        {"empty last value left out, no comma before it",
         true,
         false,
         {"m"},
         {""},
         "[\n      {\n      \"Salutation\":\"Mr.\"\n      }\n]\n"},
        {"apostrophe as acute accent",
         true,
         true,
         {"m"},
         {"it's"},
         "[\n      {\n      \"Salutation\":\"Mr.\",\n      \"Eye\":\"it\xc2\xb4s\"\n      }\n]\n"},
        {"no records", true, true, {}, {}, "[\n      {\n      }\n]\n"},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ConfigRecord config = formatConfig();
        config.set(QStringLiteral("LineBreak"), QStringLiteral("LF"));
        config.set(QStringLiteral("JSONArray"), c.array);
        config.set(QStringLiteral("JSONEmpty"), c.empty);
        RecordStore store;
        // Salutations and eyes are read with the same index, so a case must give both lists the
        // same length.
        for (int i = 0; i < c.salutations.size(); ++i) {
            store.append(column("Salutation"), c.salutations.at(i));
            store.append(column("Eye"), c.eyes.at(i));
        }
        // The order SY picks Salutation and then Eye. The titles are the source texts, which is
        // why the keys in the expected bytes are the plain column names.
        const Result result =
            write(QStringLiteral("JSON"), config, store, c.salutations.size(), QStringLiteral("SY"),
                  ColumnTitles::SourceTexts(), dir.filePath(QStringLiteral("layout.json")), englishEye);
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(result.bytes(), c.file);
    }
}

TEST(JsonOutputWriterTest, StringsAreEscapedAsJsonRequires)
{
    // Quote, backslash and the controls with a short form get a backslash escape, while \x01 and
    // \x1f need the six-character form. The slash and é stay as they are.
    EXPECT_EQ(JsonOutputWriter::String(QStringLiteral("a\"b\\c/\n\r\t\b\f\x01\x1f é")),
              QStringLiteral("\"a\\\"b\\\\c/\\n\\r\\t\\b\\f\\u0001\\u001f é\""));
}
