/*
 * Writes small record stores as XML through the fixture and checks the result from two sides. A
 * Python reader confirms the names and values it parses, while a byte comparison fixes the layout
 * that a parser would not notice. The replacement of characters is checked on
 * XmlOutputWriter::Text alone, without a file.
 */
#include "tests/engine/WriterFixture.h"

#include "engine/writers/XmlOutputWriter.h"

using namespace WriterFixture;

TEST(XmlOutputWriterTest, PythonXmlReadsAwkwardValuesAndNames)
{
    struct Case
    {
        QString root, record, validRoot, validRecord;
    };
    // An XML name can hold neither spaces nor angle brackets and cannot begin with a digit. So
    // "1st<record>" gains a leading underscore and has both brackets replaced: "_1st_record_".
    const Case cases[] = {
        {"Dataset", "Record", "Dataset", "Record"},
        {"my data", "1st<record>", "my_data", "_1st_record_"},
    };
    QTemporaryDir dir;
    const RecordStore store = awkwardStore();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.root.toStdString());
        ConfigRecord config = formatConfig();
        config.set(QStringLiteral("XMLRoot"), c.root);
        config.set(QStringLiteral("XMLRecord"), c.record);
        const QString path = dir.filePath(QStringLiteral("r_%1.xml").arg(c.validRoot));
        const Result result =
            write(QStringLiteral("XML"), config, store, awkwardRows().size(), awkwardOrder, awkwardTitles(), path);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        QJsonObject expected;
        expected[QStringLiteral("root")] = c.validRoot;
        expected[QStringLiteral("record")] = c.validRecord;
        // Two columns share the name KK_Gueltigkeit: equal names stay equal and are not numbered
        // apart.
        expected[QStringLiteral("fields")] = strings(
            {"Societe__Name_", "N_importe_quel_chiffre", "KK_Gueltigkeit", "_1._Stadt____Ort_", "KK_Gueltigkeit"});
        expected[QStringLiteral("rows")] = awkwardRecords(false, true);
        expectReaderAccepts("check_xml.py", path, expected);
    }
}

TEST(XmlOutputWriterTest, LayoutOfDeclarationRecordsAndEnd)
{
    struct Case
    {
        const char *what;
        QStringList eyes;
        QByteArray file;
    };
    // Lines end in CRLF, with none after the closing root tag. An empty value keeps its pair of
    // tags, and a store without records still gives one empty Record element.
    const Case cases[] = {
        {"two records",
         {"brown", ""},
         "<?xml version = '1.0' encoding = 'UTF-8' ?>\r\n<Dataset>\r\n   <Record>"
         "\r\n      <Eye>brown</Eye>\r\n      </Record>\r\n      <Record>"
         "\r\n      <Eye></Eye>\r\n      </Record>\r\n</Dataset>"},
        {"no records",
         {},
         "<?xml version = '1.0' encoding = 'UTF-8' ?>\r\n<Dataset>\r\n   <Record>"
         "\r\n      </Record>\r\n</Dataset>"},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RecordStore store;
        for (const QString &eye : c.eyes)
            store.append(column("Eye"), eye);
        const Result result = write(QStringLiteral("XML"), formatConfig(), store, c.eyes.size(), QStringLiteral("Y"),
                                    ColumnTitles::SourceTexts(), dir.filePath(QStringLiteral("layout.xml")));
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(result.bytes(), c.file);
    }
}

TEST(XmlOutputWriterTest, CharactersXmlCannotCarryAreReplaced)
{
    // The literal is split because "\x01b" would be read as one longer hex escape. XML 1.0 forbids
    // U+0001 but allows the tab.
    EXPECT_EQ(XmlOutputWriter::Text(QStringLiteral("a\x01"
                                                   "b\tc")),
              QStringLiteral("a\uFFFDb\tc"));
}
