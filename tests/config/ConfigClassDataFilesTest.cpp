/*
 * Covers the data tables that ConfigClass reads and writes, encrypted or plain, together with
 * their key file, their names and their line ends. A read finds the key file by its ending,
 * decrypts the token stored under the table's stem, decodes the result as UTF-8 and splits it into
 * lines. ReadTestFileResult tells the kinds of failure apart, while ReadTestFile returns an empty
 * list for them. Encrypting or decrypting through the object needs a key loaded beforehand. One
 * test changes the process-wide clock and trace switch and has to put both back.
 */
#include "config/ConfigClass.h"
#include "config/Variables.h"
#include "platform/Clock.h"
#include "platform/Fernet.h"
#include "tests/support/EncryptedFixture.h"
#include "tests/support/TempConfigDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

} // namespace

// A text is split at one kind of line end, not at every kind it contains. Where CR LF occurs it
// wins: "a\r\nb\nc\rd" gives two lines, the second still holding a bare LF and CR. A line end at
// the very end yields a last empty entry, whereas an empty text yields no entry at all.
TEST(ConfigClassDataFilesTest, SplitsAtTheOneLineEndTheTextUses)
{
    const struct
    {
        const char *text;
        QStringList lines;
    } cases[] = {
        {"a;b\r\nc;d\r\n", {QStringLiteral("a;b"), QStringLiteral("c;d"), QString()}},
        {"a\r\nb\nc\rd", {QStringLiteral("a"), QStringLiteral("b\nc\rd")}},
        {"a\nb\n\nc", {QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("c")}},
        {"a\rb\r", {QStringLiteral("a"), QStringLiteral("b"), QString()}},
        {"single line", {QStringLiteral("single line")}},
        {"", {}},
    };
    EncryptedFixture fixture;
    ASSERT_TRUE(fixture.isValid());
    ConfigClass cc;
    for (const auto &c : cases) {
        // Each round reuses the stem T with the same reader, so lines remembered from the round
        // before would fail the comparison.
        ASSERT_TRUE(fixture.addRaw(QStringLiteral("T"), fixture.encrypt(c.text)));
        const DataFileResult read =
            cc.ReadTestFileResult(true, QStringLiteral("T"), fixture.dir(), fixture.keyEnding());
        EXPECT_TRUE(read.ok()) << c.text << ": " << read.message.toStdString();
        EXPECT_EQ(read.lines, c.lines) << c.text;
        // The same split without key, file or decryption: if just the check above fails, the fault
        // lies in the storage path and not in the splitting.
        EXPECT_EQ(ConfigClass::SplitDataText(QString::fromUtf8(c.text)), c.lines) << c.text;
    }
}

TEST(ConfigClassDataFilesTest, ReadsTablesOfTheFixture)
{
    EncryptedFixture fixture;
    // Names outside ASCII show that the bytes are decoded as UTF-8. The three rows come back as
    // four entries, because the last row also ends with a line end.
    ASSERT_TRUE(fixture.addTable(QStringLiteral("DE_Forename"),
                                 {QStringLiteral("Name;Gender"), QStringLiteral("Jörg;m"), QStringLiteral("Čeněk;m")}));
    ConfigClass cc;
    const QStringList lines = cc.ReadTestFile(true, QStringLiteral("DE_Forename"), fixture.dir(), fixture.keyEnding());
    EXPECT_EQ(
        lines,
        (QStringList{QStringLiteral("Name;Gender"), QStringLiteral("Jörg;m"), QStringLiteral("Čeněk;m"), QString()}));
    // Empty fields are kept, so columns do not shift: "a;;b;" has three separators and therefore
    // four fields.
    EXPECT_EQ(ConfigClass::SplitLine(lines.at(1)), (QStringList{QStringLiteral("Jörg"), QStringLiteral("m")}));
    EXPECT_EQ(ConfigClass::SplitLine(QStringLiteral("a;;b;")),
              (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b"), QString()}));

    // A key file with a line end, and a token with one, still read.
    ASSERT_TRUE(TempConfigDir::writeBytes(fixture.keyFile(), fixture.key() + "\r\n"));
    ASSERT_TRUE(fixture.addRaw(QStringLiteral("Old"), fixture.encrypt("x\r\n") + "\n"));
    EXPECT_EQ(cc.ReadTestFile(true, QStringLiteral("Old"), fixture.dir(), fixture.keyEnding()),
              (QStringList{QStringLiteral("x"), QString()}));

    // The plain variant, stem + key ending, also needs the key.
    ASSERT_TRUE(TempConfigDir::writeBytes(fixture.dir() + QStringLiteral("/Plain.csv"), "p;q\r\n"));
    EXPECT_EQ(cc.ReadTestFile(false, QStringLiteral("Plain"), fixture.dir(), fixture.keyEnding()),
              (QStringList{QStringLiteral("p;q"), QString()}));
}

TEST(ConfigClassDataFilesTest, FailuresAreToldApart)
{
    EncryptedFixture fixture;
    ASSERT_TRUE(fixture.addTable(QStringLiteral("Good"), {QStringLiteral("h"), QStringLiteral("v")}));
    const QByteArray good = TempConfigDir::readBytes(fixture.dir() + QStringLiteral("/Good.enc"));
    // A Fernet token has at least 73 bytes, or 100 base64 characters, so index 60 exists. Choosing
    // between A and B guarantees a change and keeps the character legal in base64; the token still
    // decodes, but its signature no longer matches.
    QByteArray flipped = good;
    flipped[60] = flipped.at(60) == 'A' ? 'B' : 'A';
    ASSERT_TRUE(fixture.addRaw(QStringLiteral("Flipped"), flipped));
    // A well-formed token made with another key fails the same signature check, which is why it
    // shares the error of the damaged one.
    ASSERT_TRUE(fixture.addRaw(QStringLiteral("OtherKey"), Fernet(Fernet::generateKey()).encrypt("h\r\n")));
    // The file exists but holds nothing, so the error is about the token and not about a missing
    // file.
    ASSERT_TRUE(fixture.addRaw(QStringLiteral("Empty"), QByteArray()));
    // The byte FC cannot occur in UTF-8. Decryption succeeds here and only the decoding after it
    // fails, hence an error of its own.
    ASSERT_TRUE(fixture.addRaw(QStringLiteral("Latin1"), fixture.encrypt("M\xFCller\r\n")));
    // A directory with a fitting name does not count as a data file.
    ASSERT_TRUE(QDir().mkpath(fixture.dir() + QStringLiteral("/Dir.enc")));

    // The name is judged before the disk is looked at: sub/Good does not exist, yet it is reported
    // as a bad name and not as a missing file.
    const struct
    {
        const char *name;
        DataFileError error;
    } cases[] = {
        {"Missing", DataFileError::MissingFile},
        {"Dir", DataFileError::MissingFile},
        {"Flipped", DataFileError::BadToken},
        {"OtherKey", DataFileError::BadToken},
        {"Empty", DataFileError::BadToken},
        {"Latin1", DataFileError::NotText},
        {"../Good", DataFileError::BadName},
        {"sub/Good", DataFileError::BadName},
        {"", DataFileError::BadName},
    };
    ConfigClass cc;
    for (const auto &c : cases) {
        const DataFileResult read =
            cc.ReadTestFileResult(true, QString::fromUtf8(c.name), fixture.dir(), fixture.keyEnding());
        EXPECT_EQ(read.error, c.error) << c.name;
        EXPECT_TRUE(read.lines.isEmpty()) << c.name;
        EXPECT_FALSE(read.message.isEmpty()) << c.name;
        // The short form drops error and message, so a caller sees nothing but an empty list.
        EXPECT_TRUE(cc.ReadTestFile(true, QString::fromUtf8(c.name), fixture.dir(), fixture.keyEnding()).isEmpty())
            << c.name;
    }
    const DataFileResult flippedRead =
        cc.ReadTestFileResult(true, QStringLiteral("Flipped"), fixture.dir(), fixture.keyEnding());
    EXPECT_TRUE(flippedRead.message.contains(QLatin1String("Flipped")));
    EXPECT_TRUE(flippedRead.message.contains(QLatin1String("decrypted")));

    // Key problems come before any data file is read.
    ASSERT_TRUE(TempConfigDir::writeBytes(fixture.keyFile(), "not a key"));
    // The same object has already decrypted with the good key in the loop, so this also shows that
    // the key file is read again and no remembered key is used.
    EXPECT_EQ(cc.ReadTestFileResult(true, QStringLiteral("Good"), fixture.dir(), fixture.keyEnding()).error,
              DataFileError::BadKey);
    ASSERT_TRUE(QFile::remove(fixture.keyFile()));
    const DataFileResult noKey =
        cc.ReadTestFileResult(true, QStringLiteral("Good"), fixture.dir(), fixture.keyEnding());
    EXPECT_EQ(noKey.error, DataFileError::MissingKeyFile);
    EXPECT_TRUE(noKey.message.contains(QLatin1String("crypto.csv")));
    // The key file follows the configured ending.
    ASSERT_TRUE(TempConfigDir::writeBytes(fixture.dir() + QStringLiteral("/crypto.txt"), fixture.key()));
    // The ending applies to the key file alone. The table is still found as Good.enc.
    EXPECT_TRUE(cc.ReadTestFileResult(true, QStringLiteral("Good"), fixture.dir(), QStringLiteral(".txt")).ok());
}

TEST(ConfigClassDataFilesTest, PreparationRoundTripInTheInputDirectory)
{
    TempConfigDir home;
    ConfigClass cc;
    // TestData resolves to the input directory itself, while another relative path such as New/Sub
    // below ends up inside it.
    const QString input = ConfigClass::GetTestPath(QStringLiteral("TestData"));
    EXPECT_EQ(input, home.inputDir());
    ASSERT_TRUE(cc.CryptoKey_Create(input + QStringLiteral("/crypto.csv")).ok);
    // A Fernet key is 32 bytes, which base64 with padding turns into 44 characters; the exact size
    // also rules out a line end.
    EXPECT_EQ(TempConfigDir::readBytes(input + QStringLiteral("/crypto.csv")).size(), 44);
    const QStringList table = {QStringLiteral("Code;Name"), QStringLiteral("CZ;Česko")};
    ASSERT_TRUE(
        cc.WriteTestFile(true, QStringLiteral("Countries"), QStringLiteral("TestData"), QStringLiteral(".csv"), table)
            .ok);
    ASSERT_TRUE(
        cc.WriteTestFile(false, QStringLiteral("Plain"), QStringLiteral("TestData"), QStringLiteral(".csv"), table).ok);
    // Every row gets its CR LF, the last one included, which explains the extra empty entry when
    // the encrypted table is read back.
    EXPECT_EQ(TempConfigDir::readBytes(input + QStringLiteral("/Plain.csv")),
              QStringLiteral("Code;Name\r\nCZ;Česko\r\n").toUtf8());

    // A fresh object has nothing but the files to go by, so neither key nor rows can come from the
    // writer's memory.
    ConfigClass reader;
    EXPECT_EQ(
        reader.ReadTestFile(true, QStringLiteral("Countries"), QStringLiteral("TestData"), QStringLiteral(".csv")),
        table + QStringList{QString()});
    // The EXTRA variant is given the full directory, since it does not resolve relative paths.
    EXPECT_EQ(reader.ReadTestFile_EXTRA(true, QStringLiteral("Countries"), input, QStringLiteral(".csv")).lines,
              table + QStringList{QString()});
    // Failure arrives as one line of text here, so a caller testing for an empty list would miss
    // it.
    EXPECT_EQ(reader.ReadTestFile_EXTRA(true, QStringLiteral("Nope"), input, QStringLiteral(".csv")).lines,
              QStringList{QStringLiteral("NOT READABLE")});

    // Reading with a relative input path that does not exist yet creates it.
    EXPECT_TRUE(
        reader.ReadTestFile(true, QStringLiteral("Countries"), QStringLiteral("New/Sub"), QStringLiteral(".csv"))
            .isEmpty());
    EXPECT_TRUE(QFileInfo(home.inputDir() + QStringLiteral("/New/Sub")).isDir());
}

TEST(ConfigClassDataFilesTest, DataFileNamesResolveTheInputPathOrTakeItAsGiven)
{
    TempConfigDir home;
    const QString traceFile = home.home() + QStringLiteral("/output.log");
    const QString relative = QStringLiteral("Rel");
    const QString resolvedDir = home.inputDir() + QStringLiteral("/Rel");
    // Reading removes the log, so each call returns just what was traced since the one before.
    // Without the removal the traces of earlier rounds would pile up and no comparison would hold.
    const auto takeTrace = [&traceFile]() {
        const QString text = QString::fromUtf8(TempConfigDir::readBytes(traceFile));
        QFile::remove(traceFile);
        return text;
    };
    // A fixed clock makes the traces comparable; both are reset however the
    // test ends.
    const struct TraceOn
    {
        TraceOn()
        {
            Clock::setNow(QDateTime(QDate(2026, 5, 4), QTime(7, 8, 9)));
            Variables::fileprintok = true;
        }
        ~TraceOn()
        {
            Variables::fileprintok = false;
            Clock::reset();
        }
    } traceOn;
    // Records what resolving this path traces, as the pattern for the loop. Resolving also creates
    // the directory, which has to go again before the loop can tell who makes it.
    ConfigClass::GetTestPath(relative);
    const QString resolveTrace = takeTrace();
    ASSERT_TRUE(QDir(resolvedDir).removeRecursively());

    using Name = QString (*)(const QString &, const QString &);
    const struct
    {
        const char *variant;
        // A plain function pointer, so the lambdas must not capture anything. They supply the
        // ending for the two functions that take a third argument.
        Name name;
        const char *file;
        bool resolves;
    } cases[] = {
        {"GetTestFile",
         [](const QString &n, const QString &p) { return ConfigClass::GetTestFile(n, p, QStringLiteral(".txt")); },
         "DE_Town.txt", true},
        {"GetTestFileEncoded", ConfigClass::GetTestFileEncoded, "DE_Town.enc", true},
        {"GetTestFileDecoded", ConfigClass::GetTestFileDecoded, "DE_Town.dec", true},
        {"GetTestFile_EXTRA",
         [](const QString &n, const QString &p) {
             return ConfigClass::GetTestFile_EXTRA(n, p, QStringLiteral(".txt"));
         },
         "DE_Town.txt", false},
        {"GetTestFileEncoded_EXTRA", ConfigClass::GetTestFileEncoded_EXTRA, "DE_Town.enc", false},
        {"GetTestFileDecoded_EXTRA", ConfigClass::GetTestFileDecoded_EXTRA, "DE_Town.dec", false},
    };
    for (const auto &c : cases) {
        const QString file = QString::fromUtf8(c.file);
        // Resolved: below the input directory, created on use, traced as the
        // resolution is. As given: the path unchanged, nothing made or traced.
        const QString expected =
            c.resolves ? resolvedDir + QLatin1Char('/') + file : relative + QLatin1Char('/') + file;
        EXPECT_EQ(c.name(QStringLiteral("DE_Town"), relative).toStdString(), expected.toStdString()) << c.variant;
        EXPECT_EQ(QFileInfo(resolvedDir).isDir(), c.resolves) << c.variant;
        EXPECT_EQ(takeTrace().toStdString(), (c.resolves ? resolveTrace : QString()).toStdString()) << c.variant;
        // Clears the directory so that the bad stem below and the next round start without it.
        QDir(resolvedDir).removeRecursively();

        // A stem that would leave the directory names no file and resolves nothing.
        EXPECT_TRUE(c.name(QStringLiteral("../DE_Town"), relative).isEmpty()) << c.variant;
        EXPECT_FALSE(QFileInfo::exists(resolvedDir)) << c.variant;
        EXPECT_TRUE(takeTrace().isEmpty()) << c.variant;
    }
    // Equal traces would also match if both were empty; these two checks make sure that the
    // pattern really holds the resolution, from the relative path to the final directory.
    EXPECT_TRUE(resolveTrace.contains(QStringLiteral("INPUT PATH: IS NOT ABSOLUTE PATH = Rel\n")));
    EXPECT_TRUE(resolveTrace.endsWith(QStringLiteral("INPUT PATH: ") + resolvedDir + QLatin1Char('\n')));
}

// Conversion happens when the text uses LF alone or CR alone. As soon as both characters occur, in
// whatever arrangement, the bytes are stored untouched: "a\r\nb\n" keeps its bare LF.
TEST(ConfigClassDataFilesTest, EncryptFileBringsLineEndsToCrLf)
{
    EncryptedFixture fixture;
    ConfigClass cc;
    // Encrypt_File works with the key held by the object, so it has to be loaded first; the
    // keyless object at the end shows the refusal.
    ASSERT_TRUE(cc.CryptoKey_Read(fixture.keyFile()).ok());
    const struct
    {
        QByteArray in;
        QByteArray stored;
    } cases[] = {
        {"a\nb\n", "a\r\nb\r\n"}, {"a\rb\r", "a\r\nb\r\n"}, {"a\r\nb\n", "a\r\nb\n"},
        {"a\n\rb\n", "a\n\rb\n"}, {"a\nb\rc", "a\nb\rc"},   {"plain", "plain"},
    };
    const QString plain = fixture.dir() + QStringLiteral("/in.txt");
    const QString enc = fixture.dir() + QStringLiteral("/out.enc");
    const QString back = fixture.dir() + QStringLiteral("/back.txt");
    for (const auto &c : cases) {
        ASSERT_TRUE(TempConfigDir::writeBytes(plain, c.in));
        ASSERT_TRUE(cc.Encrypt_File(plain, enc).ok);
        // Decrypts with a separate Fernet object, so the stored form is checked without relying on
        // Decrypt_File.
        EXPECT_EQ(Fernet(fixture.key()).decrypt(TempConfigDir::readBytes(enc)).plain, c.stored) << c.in.constData();
        // Decrypting does not undo the conversion: "a\nb\n" returns as "a\r\nb\r\n".
        ASSERT_TRUE(cc.Decrypt_File(enc, back).ok);
        EXPECT_EQ(TempConfigDir::readBytes(back), c.stored);
    }
    // value_or turns a failed decryption into an ordinary mismatch, where reading an empty
    // optional would be undefined.
    EXPECT_EQ(cc.DecryptLine(cc.EncryptLine("line")).value_or(QByteArray()), QByteArray("line"));
    EXPECT_FALSE(cc.DecryptLine("garbage").has_value());
    ConfigClass keyless;
    EXPECT_FALSE(keyless.Encrypt_File(plain, enc).ok);
    // EncryptLine has no separate error value: without a key the result is empty.
    EXPECT_TRUE(keyless.EncryptLine("x").isEmpty());
}
