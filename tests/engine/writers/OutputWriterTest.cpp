/*
 * Checks what the output formats share, whichever writer is chosen: line breaks, the run log, an
 * unknown type and a target that can't be written. The tests go through the fixture's write() with
 * a type name and look at the Result it returns: ok and error for the outcome, log and pieces for
 * what the run reported, and bytes() for the file on disk.
 */
#include "tests/engine/WriterFixture.h"

using namespace WriterFixture;

TEST(OutputWriterTest, EveryLineEndsWithTheChosenBreakByteForByte)
{
    const std::pair<const char *, QByteArray> breaks[] = {{"CR", "\r"}, {"LF", "\n"}, {"CRLF", "\r\n"}};
    RecordStore store;
    for (const char *eye : {"brown", "blue", "green"})
        store.append(column("Eye"), QString::fromLatin1(eye));
    QTemporaryDir dir;
    for (const char *type : {"CSV", "JSON", "XML", "SQL"}) {
        for (const auto &[setting, bytes] : breaks) {
            SCOPED_TRACE(std::string(type) + " " + setting);
            ConfigRecord config = formatConfig();
            config.set(QStringLiteral("LineBreak"), QString::fromLatin1(setting));
            const Result result = write(QString::fromLatin1(type), config, store, 3, QStringLiteral("Y"),
                                        ColumnTitles::SourceTexts(), dir.filePath(QStringLiteral("lines.txt")));
            ASSERT_TRUE(result.ok);
            QByteArray file = result.bytes();
            // The XML file ends with the root's end tag, every other with a break.
            EXPECT_EQ(file.endsWith(bytes), QByteArray(type) != "XML");
            // The check of the ending says nothing about breaks inside the XML file, so their
            // presence is tested separately.
            EXPECT_TRUE(file.contains(bytes));
            // Once the chosen break is taken out, a CR or LF that remains came from a different
            // one. With LF chosen, a stray CRLF would leave its CR behind; with CRLF chosen, a
            // lone LF would stay.
            file.replace(bytes, "");
            EXPECT_FALSE(file.contains('\r'));
            EXPECT_FALSE(file.contains('\n'));
        }
    }
}

TEST(OutputWriterTest, HeadlineAndLastlineWriteTheirRunLogLines)
{
    const RecordStore store = awkwardStore();
    QTemporaryDir dir;
    const QStringList titles = awkwardTitles();
    const Result result = write(QStringLiteral("CSV"), formatConfig(), store, 1, awkwardOrder, titles,
                                dir.filePath(QStringLiteral("log.csv")));
    ASSERT_TRUE(result.ok);
    QStringList expected = {QStringLiteral("Start Headline")};
    // The log numbers the titles from 1 and lists the whole title list, not just the columns that
    // awkwardOrder picks. The single record adds no line of its own.
    for (int i = 0; i < titles.size(); ++i)
        expected.append(QStringLiteral("Headline %1. %2").arg(i + 1).arg(titles.at(i)));
    expected.append(QStringLiteral("SAVE CSV"));
    EXPECT_EQ(result.log, expected);
}

TEST(OutputWriterTest, UnknownTypeWritesAnEmptyFile)
{
    const RecordStore store = awkwardStore();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.txt"));
    // Old content is put in place first, so an empty file at the end proves that the run replaced
    // it and did not merely leave the path alone.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old content");
    old.close();
    // A type without a writer counts as success: the result is ok, yet it has no pieces and no
    // bytes.
    const Result result = write(QStringLiteral("PDF"), formatConfig(), store, 4, awkwardOrder, awkwardTitles(), path);
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.pieces.isEmpty());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(result.bytes().isEmpty());
}

TEST(OutputWriterTest, UnwritableResultIsReported)
{
    const RecordStore store = awkwardStore();
    QTemporaryDir dir;
    // A directory stands where the file should go.
    const QString path = dir.filePath(QStringLiteral("taken.csv"));
    ASSERT_TRUE(QDir().mkpath(path));
    const Result result = write(QStringLiteral("CSV"), formatConfig(), store, 4, awkwardOrder, awkwardTitles(), path);
    EXPECT_FALSE(result.ok);
    // The message has to name the path, so that the user can tell which file could not be written.
    EXPECT_TRUE(result.error.contains(path)) << result.error.toStdString();
}
