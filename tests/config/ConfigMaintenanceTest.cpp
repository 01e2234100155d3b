/*
 * Checks the upkeep of a configuration directory: turning older colon-separated list files into
 * JSON, copying and removing files by pattern, and the interactive command that resets the
 * configuration and refreshes its copies. Apart from the plain parsing of list lines, the tests
 * work in a TempConfigDir, plant files there and then look at return values, printed text and what
 * is left on disk. The command runs through CommandFixture, which prepares a stale template list,
 * a source directory and two copies. Its answers come from a string stream and are used up in
 * order, one line per prompt.
 */
#include "config/ConfigMaintenance.h"
#include "config/ConfigClass.h"
#include "config/ConfigKeys.h"
#include "tests/support/TempConfigDir.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/inotify.h>
#include <unistd.h>

#include <cmath>
#include <sstream>

namespace {

using Type = ConfigValue::Type;

// Gives the file a fixed time in 2020, so that a copy which merely got the current time can be
// told from one that kept its stamp. ReadWrite opens the file for the change without cutting its
// content. A failed assertion leaves only this helper, not the calling test.
void setOldStamp(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        file.setFileTime(QDateTime(QDate(2020, 2, 3), QTime(4, 5, 6), Qt::UTC), QFileDevice::FileModificationTime));
}

// Names in the directory itself, folders included, sorted by name. Hidden files are left out, and
// a missing directory gives an empty list.
QStringList fileNames(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// Reads a JSON file with Python's json module and prints each member as
// key=type:value, one per line, in file order.
QString pythonMembers(const QString &path)
{
    // The type is printed because a stored text "1" and a number 1 would look the same by value.
    // Using a separate parser also keeps a mistake shared by the program's own reader and writer
    // from cancelling itself out.
    const char *script = "import json,sys\n"
                         "d=json.load(open(sys.argv[1],encoding='utf-8'))\n"
                         "for k,v in d.items(): print('%s=%s:%s' % (k, type(v).__name__, v))\n";
    QProcess python;
    python.start(PELGANO_PYTHON, {"-c", script, path});
    // If Python does not start or takes longer than 30 seconds, the text is empty or cut short and
    // the comparison in the test fails.
    python.waitForFinished(30000);
    return QString::fromUtf8(python.readAllStandardOutput());
}

} // namespace

TEST(ConfigMaintenance, OlderListLinesBecomeTypedEntries)
{
    // Mixes lines that must be dropped (comments, a blank line, lines without a colon, the one
    // with # just before its colon) with lines that must become entries. The last line has no line
    // end on purpose.
    const QStringList lines = {
        "# a comment:1\n",
        "    # indented comment:1\n",
        "\n",
        "x\n",
        "LOGFile:.log\n",
        "NumberRecords:20\n",
        "JSONArray:True\n",
        "JSONEmpty:false\n",
        "IBANSpace:true\n",
        "MailPrivate:False\n",
        "SpecialNumber:YY:MM-NN\n",
        "\"XMLRoot\":\"Dataset\"\n",
        "Padded: two words \n",
        "Rate:2.5\n",
        "Grouped:1_000\n",
        "Signed: -3 \n",
        "Huge:1e3\n",
        "abcd#:skipped\n",
        "NoColonInThisLine\n",
        "NumberRecords:30\n",
        "Empty:\n",
        "tableName:Pelgano",
    };
    const ConfigRecord record = ConfigMaintenance::Convert_List_To_Dict(lines);

    struct Case
    {
        const char *key;
        ConfigValue value;
    };
    // The key ends at the first colon, so SpecialNumber keeps its second one. Text keeps its outer
    // blanks, as Padded shows, while a number is read in spite of them, as Signed shows. 1_000
    // becomes the integer 1000, but 1e3 becomes a float, and LOGFile is stored under the name
    // LogFileEnding.
    const Case cases[] = {
        {"LogFileEnding", ".log"},
        {"NumberRecords", 30},
        {"JSONArray", true},
        {"JSONEmpty", false},
        {"IBANSpace", true},
        {"MailPrivate", false},
        {"SpecialNumber", "YY:MM-NN"},
        {"XMLRoot", "Dataset"},
        {"Padded", " two words "},
        {"Rate", 2.5},
        {"Grouped", 1000},
        {"Signed", -3},
        {"Huge", 1000.0},
        {"Empty", ""},
        {"tableName", "Pelgano"},
    };
    QStringList expectedKeys;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        expectedKeys << c.key;
        ASSERT_TRUE(record.contains(c.key));
        // NumberRecords is given as 20 and later as 30: the later value wins.
        const ConfigValue stored = record.value(c.key);
        EXPECT_EQ(stored.type(), c.value.type());
        EXPECT_EQ(stored, c.value);
    }
    // Line order, a repeated key keeps its first place.
    EXPECT_EQ(record.keys(), expectedKeys);

    // Words for infinity and NaN are read as floats, whereas Truely stays text although it begins
    // like a boolean.
    const ConfigRecord special =
        ConfigMaintenance::Convert_List_To_Dict({"PosInf:inf\n", "NegInf:-Infinity\n", "NaN:nan\n", "Word:Truely\n"});
    EXPECT_TRUE(std::isinf(special.value("PosInf").toDouble()));
    EXPECT_LT(special.value("NegInf").toDouble(), 0);
    // NaN is unequal to itself, so a plain equality check could not pass here.
    EXPECT_TRUE(std::isnan(special.value("NaN").toDouble()));
    EXPECT_EQ(special.value("Word"), ConfigValue("Truely"));
}

TEST(ConfigMaintenance, ConvertsTheOlderConfigurationToJson)
{
    TempConfigDir home;
    ConfigClass storage;
    std::ostringstream out;
    ConfigMaintenance maintenance(storage, std::cin, out);
    EXPECT_FALSE(maintenance.Convert_Config_to_JSON()); // no older file yet
    // A conversion without input must not leave a JSON file behind.
    EXPECT_FALSE(QFileInfo::exists(storage.GetConfigFile()));

    // Combines CRLF line ends, a comment, a renamed key and a letter outside ASCII. A carriage
    // return left on a value would turn up in the Python output and break the comparison.
    TempConfigDir::writeBytes(home.configFile("Pelgano.config"),
                              "# Pelgano\r\nInputPath:TestData\r\nLanguage:1\r\n"
                              "JSONArray:True\r\nLOGFile:.log\r\nColumn_german:Straße\r\n");
    ASSERT_TRUE(maintenance.Convert_Config_to_JSON());
    EXPECT_EQ(pythonMembers(storage.GetConfigFile()),
              QString::fromUtf8("InputPath=str:TestData\nLanguage=int:1\nJSONArray=bool:True\n"
                                "LogFileEnding=str:.log\nColumn_german=str:Straße\n"));
}

TEST(ConfigMaintenance, ConvertsListedTemplatesInsideTheConfigurationDirectory)
{
    TempConfigDir home;
    ConfigClass storage;
    ConfigRecord config = ConfigKeys::DefaultRecord();
    // The lists run in parallel: names, file stems, included sections. First is listed twice with
    // different stems, Escape points out of the directory, and Absent has no older file.
    ConfigClass::Add_Templates_To_Config(config, {"First", "Escape", "Absent", "First"},
                                         {"alpha", "../outside", "absent", "beta"},
                                         {"Input,", "Input,", "Input,", "Output,"});
    ASSERT_TRUE(storage.SaveConfig(config).ok);
    TempConfigDir::writeBytes(home.configFile("alpha.config"),
                              "Template:First\nTemplateincluded:Input,\nInputPath:A\n");
    TempConfigDir::writeBytes(home.configFile("beta.config"),
                              "Template:First\nTemplateincluded:Output,\nNumberRecords:7\n");
    // The parent of the configuration directory, where ../outside leads. The older file really
    // exists there, so a missing outside.json shows a refusal and not just a lack of input.
    const QString outside = QFileInfo(home.configDir()).path();
    TempConfigDir::writeBytes(QDir(outside).filePath("outside.config"), "Template:Evil\n");

    std::ostringstream out;
    ConfigMaintenance maintenance(storage, std::cin, out);
    EXPECT_FALSE(maintenance.Convert_Templates_to_JSON()); // one stem refused

    const JsonFileResult alpha = storage.ReadJSON(home.configFile("alpha.json"));
    ASSERT_TRUE(alpha.ok);
    EXPECT_EQ(alpha.object.text("InputPath"), "A");
    // The second "First" converts its own file, not the first one's.
    const JsonFileResult beta = storage.ReadJSON(home.configFile("beta.json"));
    ASSERT_TRUE(beta.ok);
    EXPECT_EQ(beta.object.value("NumberRecords"), ConfigValue(7));
    EXPECT_FALSE(beta.object.contains("InputPath"));

    EXPECT_FALSE(QFileInfo::exists(home.configFile("absent.json")));
    EXPECT_FALSE(QFileInfo::exists(QDir(outside).filePath("outside.json")));
    // The refused stem has to be named in the output, so that the user can find the entry.
    EXPECT_NE(out.str().find("../outside"), std::string::npos);
}

TEST(ConfigMaintenance, ConfigDirectoriesAreFixed)
{
    TempConfigDir home;
    ConfigClass storage;
    ConfigMaintenance maintenance(storage);
    // Number 1 is the source of the command's copies, 2 and 3 are the places it copies to; any
    // other number gives an empty path.
    EXPECT_EQ(maintenance.Config_Dir(1), home.home() + "/Documents/Pelgano/ConfigData");
    EXPECT_EQ(maintenance.Config_Dir(2), home.cwd() + "/ConfigData");
    EXPECT_EQ(maintenance.Config_Dir(3), home.home() + "/Pelgano/ConfigData");
    for (int other : {0, 4, -1})
        EXPECT_TRUE(maintenance.Config_Dir(other).isEmpty());
}

TEST(ConfigMaintenance, CopyKeepsStampsAndPermissionsRemoveSparesDirectories)
{
    TempConfigDir home;
    ConfigClass storage;
    std::ostringstream out;
    ConfigMaintenance maintenance(storage, std::cin, out);
    const QString src = home.root() + "/src";
    const QString dst = home.root() + "/dst";
    TempConfigDir::writeBytes(src + "/a.json", "{}");
    TempConfigDir::writeBytes(src + "/b.txt", "text");
    TempConfigDir::writeBytes(src + "/.hidden", "h");
    setOldStamp(src + "/a.json");
    // Narrower than the usual mode of a new file, so a copy that did not take over the permissions
    // would normally differ.
    QFile::setPermissions(src + "/a.json", QFile::ReadOwner | QFile::WriteOwner);
    TempConfigDir::writeBytes(dst + "/old.json", "old");
    TempConfigDir::writeBytes(dst + "/keep/inner.json", "inner");

    // The pattern matches in dst alone: old.json goes, while inner.json one level down stays.
    EXPECT_TRUE(maintenance.Remove_ConfigDir(dst + "/*.json"));
    EXPECT_EQ(fileNames(dst), QStringList({"keep"}));
    EXPECT_EQ(out.str(), "CONFIG File to remove " + (dst + "/old.json").toStdString() + "\n");

    // Emptied before each call whose output is compared, so that the text of one call does not run
    // into the next.
    out.str("");
    // The pattern now matches the directory keep. It is announced, then reported as a problem, and
    // the result is false, but neither the directory nor its content is touched.
    EXPECT_FALSE(maintenance.Remove_ConfigDir(dst + "/*"));
    EXPECT_EQ(out.str(),
              "CONFIG File to remove " + (dst + "/keep").toStdString()
                  + "\nCONFIG FILES TO REMOVE IN DIR: " + (dst + "/*").toStdString() + " PROBLEM: Is a directory\n");
    EXPECT_TRUE(QFileInfo::exists(dst + "/keep/inner.json"));

    out.str("");
    EXPECT_TRUE(maintenance.Copy_ConfigDir(src + "/*", dst));
    // The file .hidden is not announced, since the star does not match names that begin with a
    // dot.
    EXPECT_EQ(out.str(),
              "CONFIG File to copy: " + (src + "/a.json").toStdString()
                  + "\nCONFIG File to copy: " + (src + "/b.txt").toStdString() + "\n");
    EXPECT_EQ(fileNames(dst), QStringList({"a.json", "b.txt", "keep"}));
    EXPECT_EQ(QFileInfo(dst + "/a.json").lastModified(), QFileInfo(src + "/a.json").lastModified());
    EXPECT_EQ(QFile::permissions(dst + "/a.json"), QFile::permissions(src + "/a.json"));
    EXPECT_EQ(TempConfigDir::readBytes(dst + "/b.txt"), "text");

    // Copying again overwrites; copying into a missing directory fails.
    TempConfigDir::writeBytes(src + "/b.txt", "newer");
    EXPECT_TRUE(maintenance.Copy_ConfigDir(src + "/b.txt", dst));
    EXPECT_EQ(TempConfigDir::readBytes(dst + "/b.txt"), "newer");
    out.str("");
    EXPECT_FALSE(maintenance.Copy_ConfigDir(src + "/*", home.root() + "/missing"));
    // rfind with position 0 finds the text only at the very start. So no file was announced before
    // the failure, and the system's wording after PROBLEM stays open.
    EXPECT_EQ(
        out.str().rfind("CONFIG FILES TO COPY IN DIR: " + (home.root() + "/missing").toStdString() + " PROBLEM: ", 0),
        0u);
    // The missing target is not created as a side effect.
    EXPECT_FALSE(QFileInfo::exists(home.root() + "/missing"));
}

namespace {

// A configuration directory with a stale template list and one template, a
// source directory and two copies that the command may replace.
struct CommandFixture
{
    // Members are built in this order and destroyed in reverse, so home is there before storage
    // and outlives it.
    TempConfigDir home;
    ConfigClass storage;
    QString source, copy1, copy2;

    CommandFixture()
    {
        ConfigRecord config = ConfigKeys::DefaultRecord();
        ConfigClass::Add_Templates_To_Config(config, {"Stale", "Gone"}, {"stale", "gone"}, {"Input,", "Input,"});
        // EXPECT and not ASSERT, because a fatal assertion returns a value-less return and cannot
        // be used in a constructor.
        EXPECT_TRUE(storage.SaveConfig(config).ok);
        ConfigRecord templ;
        templ.set("Template", "Real");
        templ.set("Templateincluded", "Output,");
        templ.set("NumberRecords", 5);
        // Only real exists as a template file, while the saved list names Stale and Gone. A
        // rebuilt list is thus easy to tell from the old one.
        EXPECT_TRUE(storage.SaveTemplate("real", templ).ok);

        ConfigMaintenance probe(storage);
        source = probe.Config_Dir(1);
        copy1 = probe.Config_Dir(2);
        copy2 = probe.Config_Dir(3);
        TempConfigDir::writeBytes(source + "/Pelgano.json", "{\"from\":\"source\"}");
        TempConfigDir::writeBytes(source + "/language.txt", ":/languages/de");
        // old1.json and old2.json mark copies that were left alone; in a replaced copy they are
        // gone.
        TempConfigDir::writeBytes(copy1 + "/old1.json", "{}");
        TempConfigDir::writeBytes(copy2 + "/old2.json", "{}");
    }

    // Runs the whole command on the given answers and returns all it printed. The exit code is
    // stored only if the caller passes a place for it.
    std::string run(const std::string &answers, int *code = nullptr)
    {
        std::istringstream in(answers);
        std::ostringstream out;
        const int result = ConfigMaintenance(storage, in, out).Run();
        if (code)
            *code = result;
        return out.str();
    }
};

} // namespace

TEST(ConfigMaintenance, CommandReplacesCopiesOnlyOnAnExplicitYes)
{
    struct Case
    {
        const char *answers;
        bool reset;
        bool firstReplaced;
        bool secondReplaced;
    };
    // The first answer decides on the reset, and there an empty line or the end of input counts as
    // yes. At a copy only an explicit yes counts: y, Y or yes. In the last row x declines the
    // first copy, and the y after it replaces nothing either.
    const Case cases[] = {
        {"n\n", false, false, false},
        {"N\ny\ny\n", false, false, false},
        {"\n\n", true, false, false}, // an empty answer at the copy prompt is a no
        {"", true, false, false},     // so is the end of input
        {"y\nyes\nno\n", true, true, false},
        {"Y\nY\nY\n", true, true, true},
        {"\nx\ny\n", true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answers);
        // A new fixture for each row, since a run changes the files.
        CommandFixture f;
        const QByteArray before = TempConfigDir::readBytes(f.storage.GetConfigFile());
        int code = -1;
        const std::string out = f.run(c.answers, &code);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(out.rfind("RESET CONFIG FILE? (Y/N) >", 0), 0u);

        const ConfigRecord config = f.storage.LoadConfig().record;
        if (c.reset) {
            const TemplateList list = ConfigClass::ReadTemplatesList(config);
            EXPECT_EQ(list.names, QStringList({"Real"}));
            EXPECT_EQ(list.fileStems, QStringList({"real"}));
            // The old list had two entries, numbered 000000 and 000001; the second must not
            // survive a rebuild with one template.
            EXPECT_FALSE(config.contains("Template_000001"));
            // The 304 defaults take indexes 0 to 303, so the template list begins at 304.
            EXPECT_EQ(config.keys().at(304), "Template_000000");
        } else {
            // Declining the reset leaves the file the same byte for byte, not merely equal in
            // content.
            EXPECT_EQ(TempConfigDir::readBytes(f.storage.GetConfigFile()), before);
        }
        // Sorted by character code, which puts the capital P before the small l.
        const QStringList sourceFiles = {"Pelgano.json", "language.txt"};
        EXPECT_EQ(fileNames(f.copy1), c.firstReplaced ? sourceFiles : QStringList({"old1.json"}));
        EXPECT_EQ(fileNames(f.copy2), c.secondReplaced ? sourceFiles : QStringList({"old2.json"}));
        EXPECT_EQ(fileNames(f.source), sourceFiles);
        if (c.reset) {
            const std::string announce =
                "Copying Configuration Files from: " + f.source.toStdString() + " to: " + f.copy1.toStdString() + "\n";
            // The line is printed after every reset, even when the copy is then declined.
            EXPECT_NE(out.find(announce), std::string::npos);
        }
    }
}

TEST(ConfigMaintenance, CommandNeverEmptiesACopyWithoutSomethingToPutThere)
{
    CommandFixture f;
    // With the source gone, a yes to every prompt must still leave the old files in both copies.
    QDir(f.source).removeRecursively();
    f.run("y\ny\ny\n");
    EXPECT_EQ(fileNames(f.copy1), QStringList({"old1.json"}));
    EXPECT_EQ(fileNames(f.copy2), QStringList({"old2.json"}));
}

TEST(ConfigMaintenance, CommandStopsWhenTheConfigurationCannotBeRead)
{
    CommandFixture f;
    // Valid JSON, but an array where an object is needed. The command must give up with code 1,
    // and must neither overwrite the file with defaults nor touch the copies.
    TempConfigDir::writeBytes(f.storage.GetConfigFile(), "[1]");
    int code = 0;
    const std::string out = f.run("y\ny\ny\n", &code);
    EXPECT_EQ(code, 1);
    EXPECT_NE(out.find("Error in Reading Configuration"), std::string::npos);
    EXPECT_EQ(TempConfigDir::readBytes(f.storage.GetConfigFile()), "[1]");
    EXPECT_EQ(fileNames(f.copy1), QStringList({"old1.json"}));
}

// Every file the configuration is ever replaced by holds the rebuilt list: a
// command stopped at any moment leaves the old file or the new one. Each
// write of the file makes a new one appear under its name (created or renamed
// there), which the directory's watch sees.
TEST(ConfigMaintenance, CommandWritesTheConfigurationOnceWithItsList)
{
    CommandFixture f;
    const QString configFile = f.storage.GetConfigFile();
    // Non-blocking, so that read() fails once the queue is empty and ends the loop below instead
    // of waiting.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(
        inotify_add_watch(watch, QFile::encodeName(QFileInfo(configFile).path()).constData(), IN_CREATE | IN_MOVED_TO),
        0);
    f.run("y\nn\n");
    int appeared = 0;
    // Aligned for inotify_event, because the bytes are read through a pointer to that type.
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t size; (size = ::read(watch, buffer, sizeof buffer)) > 0;) {
        // One read can deliver several events of different lengths; each is followed by len bytes
        // of name, which the step at the end skips.
        for (char *p = buffer; p < buffer + size;) {
            const auto *event = reinterpret_cast<const inotify_event *>(p);
            if (event->len > 0 && QFile::decodeName(event->name) == QFileInfo(configFile).fileName())
                ++appeared;
            p += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watch);
    // Saving the defaults first and the list afterwards would count 2, and rewriting the file in
    // place would count 0.
    EXPECT_EQ(appeared, 1);
    EXPECT_EQ(ConfigClass::ReadTemplatesList(f.storage.LoadConfig().record).names, QStringList({"Real"}));
}
