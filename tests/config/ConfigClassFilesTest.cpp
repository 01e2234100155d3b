/*
 * Covers the files ConfigClass keeps for itself, namely configuration, templates, language choice,
 * trace log and results, along with a few small text and record helpers. The tests on files set up
 * a temporary home first, so that the names ConfigClass forms lie below it, then write through the
 * class and compare the raw bytes on disk. Writes return a result with a flag and a message, and
 * loading returns a record or a message. A rule that runs through the tests is that a failed write
 * leaves the previous file as it was. Trace switch and clock are process-wide and are put back
 * after use.
 */
#include "config/ConfigClass.h"
#include "config/ConfigJson.h"
#include "config/ConfigKeys.h"
#include "config/Variables.h"
#include "platform/Clock.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempConfigDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <unistd.h>

namespace {

// Builds the smallest record that InitConfig lists as a template: it needs both Template and
// Templateincluded. The second is a list with a comma after every entry, such as "Format,Extra,".
ConfigRecord templateRecord(const QString &name, const QString &included)
{
    ConfigRecord t;
    t.set(QStringLiteral("NumberRecords"), 5);
    t.set(QStringLiteral("Template"), name);
    t.set(QStringLiteral("Templateincluded"), included);
    return t;
}

} // namespace

TEST(ConfigClassFilesTest, ConfigurationFileNames)
{
    TempConfigDir home;
    ASSERT_TRUE(home.isValid());
    ConfigClass cc;
    const QString defaultFile = home.configFile(QStringLiteral("Pelgano.json"));
    EXPECT_EQ(cc.GetConfigFile(), defaultFile);
    EXPECT_EQ(cc.GetConfigFileJSON(), defaultFile);
    // An explicit path is taken as it stands, and both getters follow it for this object.
    cc.SetConfigFile(QStringLiteral("/elsewhere/mine.json"));
    EXPECT_EQ(cc.GetConfigFile(), QStringLiteral("/elsewhere/mine.json"));
    EXPECT_EQ(cc.GetConfigFileJSON(), QStringLiteral("/elsewhere/mine.json"));
    // An empty path drops the explicit choice and brings the default name back.
    cc.SetConfigFile(QString());
    EXPECT_EQ(cc.GetConfigFile(), defaultFile);
    EXPECT_EQ(ConfigClass::GetLanguageFile(), home.configFile(QStringLiteral("language.txt")));
    EXPECT_EQ(ConfigClass::GetTemplateFileJSON(QStringLiteral("TempA")), home.configFile(QStringLiteral("TempA.json")));
    EXPECT_EQ(ConfigClass::GetConfigFileList(), home.configFile(QStringLiteral("Pelgano.config")));
    EXPECT_EQ(ConfigClass::GetTemplateFileList(QStringLiteral("TempA")),
              home.configFile(QStringLiteral("TempA.config")));
    // The log lies in the home directory itself, next to the configuration directory and not
    // inside it.
    EXPECT_EQ(cc.traceFile(), home.home() + QStringLiteral("/output.log"));
}

TEST(ConfigClassFilesTest, InitWritesTheDefaultConfigurationWithoutTemplates)
{
    TempConfigDir home;
    ConfigClass cc;
    ASSERT_TRUE(cc.InitConfig().ok);
    const QByteArray bytes = TempConfigDir::readBytes(cc.GetConfigFileJSON());
    // With no template files around, the result is byte for byte the serialised default record.
    EXPECT_EQ(bytes, ConfigJson::write(ConfigKeys::DefaultRecord()).text);
    // Writer and expectation above use the same serialiser, so a change of layout would go
    // unnoticed there. These two lines fix it: four spaces of indent, no space after the colon, no
    // line end after the last brace.
    EXPECT_TRUE(bytes.startsWith("{\n    \"InputPath\":\"TestData\",\n"));
    EXPECT_TRUE(bytes.endsWith("\n}"));

    const ConfigLoad loaded = cc.LoadConfig();
    EXPECT_TRUE(loaded.message.isEmpty());
    EXPECT_EQ(loaded.record.size(), 304);
    // First and last key show that the order survives saving and loading, which the numbering of
    // appended template keys relies on further below.
    EXPECT_EQ(loaded.record.keys().first(), QStringLiteral("InputPath"));
    EXPECT_EQ(loaded.record.keys().last(), QStringLiteral("DeliveryDate"));
    EXPECT_TRUE(loaded.record == ConfigKeys::DefaultRecord());
}

TEST(ConfigClassFilesTest, InitListsTheTemplatesOfTheDirectory)
{
    TempConfigDir home;
    ConfigClass cc;
    ASSERT_TRUE(
        cc.SaveTemplate(QStringLiteral("TempA"), templateRecord(QStringLiteral("Alpha"), QStringLiteral("Output,")))
            .ok);
    ASSERT_TRUE(cc.SaveTemplate(QStringLiteral("TempB"),
                                templateRecord(QStringLiteral("Beta"), QStringLiteral("Format,Extra,")))
                    .ok);
    // Neither of these is a template; the old configuration file holds the
    // template keys after a save from the templates window.
    ASSERT_TRUE(TempConfigDir::writeBytes(home.configFile(QStringLiteral("language.txt")), ":/languages/de"));
    // An array is valid JSON but no record, even with the right key names inside; the next file is
    // a record but lacks Templateincluded.
    ASSERT_TRUE(TempConfigDir::writeBytes(home.configFile(QStringLiteral("list.json")),
                                          "[{\"Template\":1,\"Templateincluded\":2}]"));
    ASSERT_TRUE(TempConfigDir::writeBytes(home.configFile(QStringLiteral("half.json")), "{\"Template\":\"Half\"}"));
    ASSERT_TRUE(cc.SaveConfig(templateRecord(QStringLiteral("Old"), QStringLiteral("Input,"))).ok);
    // A directory whose name ends like a template file must not disturb the search.
    ASSERT_TRUE(QDir().mkpath(home.configFile(QStringLiteral("sub.json"))));

    ConfigRecord mine;
    mine.set(QStringLiteral("Language"), 3);
    const ConfigRecord before = mine;
    ASSERT_TRUE(cc.InitConfig().ok);
    EXPECT_TRUE(mine == before);

    const ConfigLoad loaded = cc.LoadConfig();
    // 304 default keys plus three for each of the two templates found make 310.
    ASSERT_EQ(loaded.record.size(), 310);
    // Template keys follow the defaults, so everything from position 304 on belongs to them,
    // numbered from 000000 with six digits.
    QStringList tail = loaded.record.keys().mid(304);
    EXPECT_EQ(tail,
              (QStringList{QStringLiteral("Template_000000"), QStringLiteral("TempFile_000000"),
                           QStringLiteral("TempIncluded_000000"), QStringLiteral("Template_000001"),
                           QStringLiteral("TempFile_000001"), QStringLiteral("TempIncluded_000001")}));
    // The three lists run in parallel: the same index gives the name, file stem and included parts
    // of one template.
    const TemplateList list = ConfigClass::ReadTemplatesList(loaded.record);
    QStringList found;
    for (int i = 0; i < list.names.size(); ++i)
        found.append(list.names.at(i) + QLatin1Char('|') + list.fileStems.at(i) + QLatin1Char('|')
                     + list.included.at(i));
    // Sorted because the test leaves open which template is found first and gets number 000000.
    found.sort();
    EXPECT_EQ(found, (QStringList{QStringLiteral("Alpha|TempA|Output,"), QStringLiteral("Beta|TempB|Format,Extra,")}));
}

TEST(ConfigClassFilesTest, InitWithoutConfigurationDirectoryWritesNothing)
{
    TempConfigDir home;
    // InitConfig does not create the configuration directory. A missing one is an error, unlike a
    // missing result directory, which WriteResultFile makes itself.
    ASSERT_TRUE(QDir(home.configDir()).removeRecursively());
    ConfigClass cc;
    const StorageResult result = cc.InitConfig();
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(home.configDir()));
}

TEST(ConfigClassFilesTest, UnreadableConfigurationsLoadAsAnError)
{
    TempConfigDir home;
    ConfigClass cc;
    const QString file = cc.GetConfigFileJSON();
    // In turn: no content, an array, an object cut short, a valid object behind a byte-order mark,
    // and a string with a byte that UTF-8 does not allow.
    const QByteArray contents[] = {QByteArray(), QByteArray("[1,2]"), QByteArray("{\"a\":"),
                                   QByteArray("\xEF\xBB\xBF{}"), QByteArray("{\"a\":\"\xFF\"}")};
    // Asked before anything is written, so a missing file gives the same message as a damaged one.
    EXPECT_EQ(cc.LoadConfig().message, QStringLiteral("Error in Reading Configuration"));
    for (const QByteArray &content : contents) {
        ASSERT_TRUE(TempConfigDir::writeBytes(file, content));
        const ConfigLoad loaded = cc.LoadConfig();
        EXPECT_EQ(loaded.message, QStringLiteral("Error in Reading Configuration")) << content.constData();
        // No partly read record is handed out together with the error.
        EXPECT_TRUE(loaded.record.isEmpty());
    }
}

TEST(ConfigClassFilesTest, FailedWritesAreReportedAndKeepTheOldFile)
{
    TempConfigDir home;
    ConfigClass cc;
    ASSERT_TRUE(cc.InitConfig().ok);
    const QString file = cc.GetConfigFileJSON();
    const QByteArray old = TempConfigDir::readBytes(file);

    ConfigRecord unwritable = ConfigKeys::DefaultRecord();
    // JSON has no notation for NaN, so this record cannot be serialised, and the file on disk must
    // not suffer for it.
    unwritable.set(QStringLiteral("Ratio"), std::numeric_limits<double>::quiet_NaN());
    StorageResult result = cc.SaveConfig(unwritable);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_EQ(TempConfigDir::readBytes(file), old);

    if (::geteuid() != 0) { // root writes into read-only directories
        // A read-only directory forbids new entries but not writing into an existing file. The
        // expected failure therefore depends on the save creating a new file beside the old one;
        // writing in place would succeed here.
        ASSERT_TRUE(QFile::setPermissions(home.configDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        result = cc.SaveConfig(ConfigRecord());
        // Write permission returns right after the attempt, because entries of a read-only
        // directory cannot be deleted when the temporary home is cleared.
        QFile::setPermissions(home.configDir(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(TempConfigDir::readBytes(file), old);
    }

    // One path lacks its parent directory, the other is itself a directory, which the last check
    // of the test finds still in place.
    const struct
    {
        const char *desc;
        QString path;
    } targets[] = {
        {"missing directory", home.home() + QStringLiteral("/nowhere/Pelgano.json")},
        {"a directory", home.configDir()},
    };
    for (const auto &t : targets) {
        ConfigClass other;
        other.SetConfigFile(t.path);
        result = other.SaveConfig(ConfigKeys::DefaultRecord());
        EXPECT_FALSE(result.ok) << t.desc;
        EXPECT_FALSE(result.message.isEmpty()) << t.desc;
    }
    EXPECT_TRUE(QFileInfo(home.configDir()).isDir());
}

TEST(ConfigClassFilesTest, LanguageFile)
{
    TempConfigDir home;
    ConfigClass cc;
    // Without a language file the choice is English.
    EXPECT_EQ(cc.ReadLanguageFile(), QStringLiteral(":/languages/en"));
    ASSERT_TRUE(cc.WriteLanguageFile(QStringLiteral(":/languages/cz")).ok);
    // Stored without a line end. That matters, as a value followed by one is refused on reading.
    EXPECT_EQ(TempConfigDir::readBytes(ConfigClass::GetLanguageFile()), QByteArray(":/languages/cz"));
    EXPECT_EQ(cc.ReadLanguageFile(), QStringLiteral(":/languages/cz"));
    // Changed behind the object's back: the next read has to go to the file and not to a
    // remembered value.
    ASSERT_TRUE(TempConfigDir::writeBytes(ConfigClass::GetLanguageFile(), ":/languages/fr"));
    EXPECT_EQ(cc.ReadLanguageFile(), QStringLiteral(":/languages/fr"));
    // The text names a resource to load: anything but the four catalogues,
    // a line end or a path elsewhere included, falls back as a missing file.
    const QByteArray refused[] = {
        ":/languages/fr\n",
        " :/languages/de",
        ":/languages/xx",
        ":/languages/EN",
        "en",
        "/etc/passwd",
        ":/languages/../languages/en",
        QByteArray(":/languages/en\0x", 16),
        "",
    };
    // The entry with the explicit length counts 14 characters of path, the NUL and the x, 16 in
    // all. Without the length the array would stop at the NUL and hold a valid name.
    for (const QByteArray &bytes : refused) {
        ASSERT_TRUE(TempConfigDir::writeBytes(ConfigClass::GetLanguageFile(), bytes));
        EXPECT_EQ(cc.ReadLanguageFile(), QStringLiteral(":/languages/en")) << bytes.toStdString();
    }

    // With the directory gone, writing reports failure while reading still answers with the
    // fallback.
    ASSERT_TRUE(QDir(home.configDir()).removeRecursively());
    EXPECT_FALSE(cc.WriteLanguageFile(QStringLiteral(":/languages/de")).ok);
    EXPECT_EQ(cc.ReadLanguageFile(), QStringLiteral(":/languages/en"));
}

TEST(ConfigClassFilesTest, LanguageCodes)
{
    // Both functions accept a bare code or a whole resource path. Anything else, be it empty, too
    // short or in capitals, gives index 0, German; this differs from ReadLanguageFile, which falls
    // back to English. Czech goes by cz here, so cs counts as unknown.
    const struct
    {
        const char *code;
        int index;
        const char *name;
    } cases[] = {
        {"de", 0, "Deutsch"},
        {"en", 1, "English"},
        {"fr", 2, "Francais"},
        {"cz", 3, "Česky"},
        {":/languages/cz", 3, "Česky"},
        {":/languages/fr", 2, "Francais"},
        {":/languages/en", 1, "English"},
        {"cs", 0, "Deutsch"},
        {"", 0, "Deutsch"},
        {"e", 0, "Deutsch"},
        {"EN", 0, "Deutsch"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ConfigClass::ilang(QString::fromUtf8(c.code)), c.index) << c.code;
        EXPECT_EQ(ConfigClass::get_langname(QString::fromUtf8(c.code)), QString::fromUtf8(c.name)) << c.code;
    }
}

TEST(ConfigClassFilesTest, PlainTextFilesKeepTheirLineEnds)
{
    TempConfigDir home;
    ConfigClass cc;
    const QString path = home.configFile(QStringLiteral("list.config"));
    ASSERT_TRUE(TempConfigDir::writeBytes(path, "a\r\nb\rc\nd"));
    const TextFileResult read = cc.ReadFile(path);
    ASSERT_TRUE(read.ok);
    // Whatever ended a line in the file, the entry ends with a single LF. The last piece had no
    // line end and gets none.
    EXPECT_EQ(read.lines,
              (QStringList{QStringLiteral("a\n"), QStringLiteral("b\n"), QStringLiteral("c\n"), QStringLiteral("d")}));
    EXPECT_FALSE(cc.ReadFile(home.configFile(QStringLiteral("missing"))).ok);
    // FC is not valid UTF-8, so the whole read fails instead of returning a replacement character.
    ASSERT_TRUE(TempConfigDir::writeBytes(path, "M\xFCller\n"));
    EXPECT_FALSE(cc.ReadFile(path).ok);

    ASSERT_TRUE(cc.WriteFileLine(path, {QStringLiteral("x"), QStringLiteral("Čech")}).ok);
    // The literal is split because a hex escape swallows every hex digit after it, and the e and c
    // of "ech" would be taken for such digits.
    EXPECT_EQ(TempConfigDir::readBytes(path),
              QByteArray("x\n\xC4\x8C"
                         "ech\n"));
    // WriteFile adds nothing between or after the entries, whereas WriteFileLine ends each with
    // LF: x and y become "xy".
    ASSERT_TRUE(cc.WriteFile(path, {QStringLiteral("x"), QStringLiteral("y")}).ok);
    EXPECT_EQ(TempConfigDir::readBytes(path), QByteArray("xy"));
}

TEST(ConfigClassFilesTest, NumberTexts)
{
    // Blanks around the number, a sign and single underscores between digits are accepted, so
    // "1_000" passes and "1__0" does not. The integers in the table also count as floats. Infinity
    // and NaN are floats in any of the spellings tried, and hexadecimal is neither.
    const struct
    {
        const char *text;
        bool isInt;
        bool isFloat;
    } cases[] = {
        {"42", true, true},       {" -7 ", true, true},    {"+3", true, true},         {"1_000", true, true},
        {"1__0", false, false},   {"_1", false, false},    {"1_", false, false},       {"", false, false},
        {"3.5", false, true},     {".5", false, true},     {"5.", false, true},        {"1e5", false, true},
        {"-2.5E-3", false, true}, {"inf", false, true},    {"-Infinity", false, true}, {"NaN", false, true},
        {"abc", false, false},    {"1.2.3", false, false}, {"0x10", false, false},     {"e5", false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ConfigClass::is_int(QString::fromUtf8(c.text)), c.isInt) << c.text;
        EXPECT_EQ(ConfigClass::is_float(QString::fromUtf8(c.text)), c.isFloat) << c.text;
    }
    EXPECT_FALSE(ConfigClass::is_int(QString()));
    EXPECT_FALSE(ConfigClass::is_float(QString()));
}

TEST(ConfigClassFilesTest, RecordOperations)
{
    ConfigRecord record;
    ConfigClass::Config_Add(record, QStringLiteral("a"), 1);
    ConfigClass::Config_Add(record, QStringLiteral("b"), 2);
    // Adding a key that exists replaces its value but keeps its place: a stays before b and now
    // holds 3.
    ConfigClass::Config_Add(record, QStringLiteral("a"), 3);
    EXPECT_EQ(record.keys(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(record.integer(QStringLiteral("a")), 3);
    EXPECT_TRUE(ConfigClass::Config_Del(record, QStringLiteral("a")));
    // The return value tells whether there was something to delete, so the second attempt gives
    // false.
    EXPECT_FALSE(ConfigClass::Config_Del(record, QStringLiteral("a")));
    EXPECT_FALSE(ConfigClass::getValue(record, QStringLiteral("a")).has_value());
    EXPECT_EQ(ConfigClass::getValue(record, QStringLiteral("b"))->toInt(), 2);
    // Line ends are removed, not replaced by a blank, so neighbouring lines run together.
    EXPECT_EQ(ConfigClass::repEOL(QStringLiteral("a\r\nb\rc\n")), QStringLiteral("abc"));
}

TEST(ConfigClassFilesTest, ResultFilesAreWrittenByteForByte)
{
    TempConfigDir home;
    ConfigClass cc;
    // The pieces carry their own line ends, two CR LF and one LF. The writer adds and converts
    // nothing, which the comparison of bytes confirms.
    const QStringList pieces = {QStringLiteral("Name;Town\r\n"), QStringLiteral("Jörg;Plzeň\r\n"),
                                QStringLiteral("x\n")};
    // A relative result path is taken from the home directory, and both of its levels are created
    // on the way. The file name is made of the name and the ending.
    const StorageResult written = cc.WriteResultFile(pieces, QStringLiteral("Runs/Deep"), QStringLiteral("Pelgano"),
                                                     QStringLiteral("CSV"), QStringLiteral(".csv"));
    ASSERT_TRUE(written.ok) << written.message.toStdString();
    EXPECT_EQ(written.path, home.home() + QStringLiteral("/Runs/Deep/Pelgano.csv"));
    EXPECT_EQ(TempConfigDir::readBytes(written.path), QStringLiteral("Name;Town\r\nJörg;Plzeň\r\nx\n").toUtf8());

    ASSERT_TRUE(cc.AppendResultFile({QStringLiteral("more")}, QStringLiteral("Runs/Deep"), QStringLiteral("Pelgano"),
                                    QStringLiteral("CSV"), QStringLiteral(".csv"))
                    .ok);
    EXPECT_TRUE(TempConfigDir::readBytes(written.path).endsWith("x\nmore"));

    // An empty list still counts as a write: the file stays but is cut to zero bytes.
    ASSERT_TRUE(cc.WriteResultFile({}, QStringLiteral("Runs/Deep"), QStringLiteral("Pelgano"), QStringLiteral("CSV"),
                                   QStringLiteral(".csv"))
                    .ok);
    EXPECT_EQ(QFileInfo(written.path).size(), 0);

    // A result directory that cannot be made is reported, not fatal.
    ASSERT_TRUE(TempConfigDir::writeBytes(home.home() + QStringLiteral("/blocker"), "x"));
    // The blocker is an ordinary file, so no directory can be made below it. This path is absolute
    // and is not placed under the home directory a second time.
    const StorageResult failed =
        cc.WriteResultFile(pieces, home.home() + QStringLiteral("/blocker/sub"), QStringLiteral("Pelgano"),
                           QStringLiteral("CSV"), QStringLiteral(".csv"));
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.message.isEmpty());
}

TEST(ConfigClassFilesTest, TraceIsSilentUnlessSwitchedOn)
{
    TempConfigDir home;
    const QString traceFile = home.home() + QStringLiteral("/output.log");
    ConfigClass cc;
    cc.fprint(QStringLiteral("quiet"));
    // While the switch is off, not even an empty log is created.
    EXPECT_FALSE(QFileInfo::exists(traceFile));

    // A fixed time makes the stamp in front of every line predictable.
    Clock::setNow(QDateTime(QDate(2026, 5, 4), QTime(7, 8, 9)));
    Variables::fileprintok = true;
    cc.fprint(QStringLiteral("CONFIG FILES: x"));
    // A static function traces into the same log as the object: this call adds two lines, the
    // directory found and the path returned.
    ConfigClass::GetConfigPath();
    // Switch and clock outlast the test, so both are put back before the results are compared.
    Variables::fileprintok = false;
    Clock::reset();
    const QString stamp = QStringLiteral("2026/05/04 07:08:09 ");
    EXPECT_EQ(QString::fromUtf8(TempConfigDir::readBytes(traceFile)),
              stamp + QStringLiteral("CONFIG FILES: x\n") + stamp + QStringLiteral("CONFIG MAC DIRECTORY = ")
                  + home.configDir() + QStringLiteral("\n") + stamp + QStringLiteral("GET CONFIG PATH: ")
                  + home.configDir() + QStringLiteral("\n"));
}

TEST(ConfigClassFilesTest, AWriteThatFailsHalfwayKeepsTheOldFile)
{
    TempConfigDir home;
    ConfigClass cc;
    // At 200000 characters this is far above the limit of 4096 bytes set below, so the write
    // starts and then breaks off. The small record fits easily.
    const QString big(200000, QLatin1Char('x'));
    ConfigRecord large;
    large.set(QStringLiteral("Big"), big);
    ConfigRecord small;
    small.set(QStringLiteral("Small"), 1);

    const struct
    {
        const char *desc;
        QString path;
        // Gives the different writers one shape: false writes the small content, true the large
        // one. The lambdas refer to the local objects and must not outlive the test.
        std::function<StorageResult(bool large)> write;
    } writers[] = {
        {"configuration", cc.GetConfigFileJSON(), [&](bool l) { return cc.SaveConfig(l ? large : small); }},
        {"template", ConfigClass::GetTemplateFileJSON(QStringLiteral("TempA")),
         [&](bool l) { return cc.SaveTemplate(QStringLiteral("TempA"), l ? large : small); }},
        {"language", ConfigClass::GetLanguageFile(),
         [&](bool l) { return cc.WriteLanguageFile(l ? big : QStringLiteral(":/languages/de")); }},
        {"result", home.home() + QStringLiteral("/ResultData/Pelgano.csv"),
         [&](bool l) {
             return cc.WriteResultFile({l ? big : QStringLiteral("a;b\r\n")}, QStringLiteral("ResultData"),
                                       QStringLiteral("Pelgano"), QStringLiteral("CSV"), QStringLiteral(".csv"));
         }},
    };
    for (const auto &w : writers) {
        // The small write must succeed first, since it provides the old file that the failing one
        // has to spare.
        ASSERT_TRUE(w.write(false).ok) << w.desc;
        const QByteArray old = TempConfigDir::readBytes(w.path);
        // An empty old file would make the later comparison say little, as lost content could look
        // the same.
        ASSERT_FALSE(old.isEmpty()) << w.desc;
        const QDir dir(QFileInfo(w.path).path());
        // Hidden files are listed as well, because a temporary file may have a name that starts
        // with a dot.
        const QStringList filesBefore = dir.entryList(QDir::Files | QDir::Hidden);
        StorageResult result;
        {
            // The limit applies to the process, so it lives in a block of its own around the one
            // write and is not held while the results are checked.
            const FileSizeLimit limit(4096);
            ASSERT_TRUE(limit.ok());
            result = w.write(true);
        }
        EXPECT_FALSE(result.ok) << w.desc;
        EXPECT_FALSE(result.message.isEmpty()) << w.desc;
        EXPECT_EQ(TempConfigDir::readBytes(w.path), old) << w.desc;
        // No half-written temporary file is left behind.
        EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden), filesBefore) << w.desc;
    }
}
