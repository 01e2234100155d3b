/*
 * Tests how ConfigClass stores templates: each is a JSON file of its own, while the configuration
 * record lists them as numbered triples of name, file stem and included groups. The first tests
 * work on records in memory; the later ones write real files in a temporary directory and read
 * them back to check what reached the disk. The main subjects are selection by row, the scan for
 * template files, the refusal of stems that leave the directory, and saves based on a record that
 * is older than the file. The order of keys counts in several checks, because the tests compare
 * whole key lists.
 */
#include "config/ConfigClass.h"
#include "config/ConfigKeys.h"
#include "config/ConfigMaintenance.h"
#include "tests/support/TempConfigDir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// Sets the three keys of one list entry under a shared index. With withIncluded false the third
// key is left out altogether, which is not the same as an empty value: the entry is then
// incomplete and ends the list.
void addTriple(ConfigRecord &record, int index, const QString &name, const QString &stem, const QString &included,
               bool withIncluded = true)
{
    record.set(ConfigClass::TemplateIndexKey(QStringLiteral("Template_"), index), name);
    record.set(ConfigClass::TemplateIndexKey(QStringLiteral("TempFile_"), index), stem);
    if (withIncluded)
        record.set(ConfigClass::TemplateIndexKey(QStringLiteral("TempIncluded_"), index), included);
}

// Carries both Template and Templateincluded, the pair that isTemplate asks for. NumberRecords
// serves as a marker, so a test can tell by its number which file was loaded.
ConfigRecord makeTemplate(const QString &name, int records)
{
    ConfigRecord t;
    t.set(QStringLiteral("NumberRecords"), records);
    t.set(QStringLiteral("Template"), name);
    t.set(QStringLiteral("Templateincluded"), QStringLiteral("Output,"));
    return t;
}

QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *s : list)
        out.append(QString::fromUtf8(s));
    return out;
}

} // namespace

TEST(TemplateStorageTest, IndexKeysAreSixDigits)
{
    EXPECT_EQ(ConfigClass::TemplateIndexKey(QStringLiteral("Template_"), 0), QStringLiteral("Template_000000"));
    EXPECT_EQ(ConfigClass::TemplateIndexKey(QStringLiteral("TempFile_"), 42), QStringLiteral("TempFile_000042"));
    // Six digits are a minimum width, not a limit: 42 is padded to 000042, while 1234567 keeps its
    // seven digits.
    EXPECT_EQ(ConfigClass::TemplateIndexKey(QStringLiteral("TempIncluded_"), 1234567),
              QStringLiteral("TempIncluded_1234567"));
}

TEST(TemplateStorageTest, ListReadingStopsAtTheFirstIncompleteTriple)
{
    // In gap, index 2 is missing, so reading ends before it reaches the complete entry 3. In
    // partial, index 2 has a name and a stem but no included key. Both therefore read as the
    // entries 0 and 1, and the three lists stay equally long.
    ConfigRecord gap;
    addTriple(gap, 0, QStringLiteral("A"), QStringLiteral("TA"), QStringLiteral("Input,"));
    addTriple(gap, 1, QStringLiteral("B"), QStringLiteral("TB"), QStringLiteral("Output,"));
    addTriple(gap, 3, QStringLiteral("D"), QStringLiteral("TD"), QStringLiteral("Extra,"));
    ConfigRecord partial;
    addTriple(partial, 0, QStringLiteral("A"), QStringLiteral("TA"), QStringLiteral("Input,"));
    addTriple(partial, 1, QStringLiteral("B"), QStringLiteral("TB"), QStringLiteral("Output,"));
    addTriple(partial, 2, QStringLiteral("C"), QStringLiteral("TC"), QString(), false);
    for (const ConfigRecord *record : {&gap, &partial}) {
        const TemplateList list = ConfigClass::ReadTemplatesList(*record);
        EXPECT_EQ(list.names, names({"A", "B"}));
        EXPECT_EQ(list.fileStems, names({"TA", "TB"}));
        EXPECT_EQ(list.included, names({"Input,", "Output,"}));
    }

    // Deletion walks the indexes as reading does: it removes 0 and 1, stops at the missing 2 and
    // leaves the keys of entry 3 in the record.
    ConfigClass::Delete_Templates_From_Config(gap);
    EXPECT_EQ(gap.keys(), names({"Template_000003", "TempFile_000003", "TempIncluded_000003"}));
    EXPECT_TRUE(ConfigClass::ReadTemplatesList(ConfigRecord()).names.isEmpty());
}

TEST(TemplateStorageTest, AddingReplacesInPlaceAndAppendsNewTriples)
{
    ConfigRecord record;
    record.set(QStringLiteral("InputPath"), QStringLiteral("TestData"));
    addTriple(record, 0, QStringLiteral("Old"), QStringLiteral("TOld"), QStringLiteral("Input,"));
    record.set(QStringLiteral("Later"), 1);
    // Index 0 exists, so its three values are overwritten where they stand, ahead of Later. Index
    // 1 is new, so its keys go to the end. The list of names sets the number of entries, here two,
    // although included holds one value.
    ConfigClass::Add_Templates_To_Config(record, names({"New", "Two"}), names({"TNew", "TTwo"}), names({"Output,"}));
    EXPECT_EQ(record.keys(),
              names({"InputPath", "Template_000000", "TempFile_000000", "TempIncluded_000000", "Later",
                     "Template_000001", "TempFile_000001", "TempIncluded_000001"}));
    EXPECT_EQ(record.text(QStringLiteral("Template_000000")), QStringLiteral("New"));
    EXPECT_EQ(record.text(QStringLiteral("TempIncluded_000001")), QString()); // shorter list reads as empty
}

TEST(TemplateStorageTest, TemplateTest)
{
    ConfigRecord both;
    both.set(QStringLiteral("Template"), QStringLiteral("x"));
    both.set(QStringLiteral("Templateincluded"), QStringLiteral("Input,"));
    ConfigRecord one;
    one.set(QStringLiteral("Template"), QStringLiteral("x"));
    EXPECT_TRUE(ConfigClass::isTemplate(both));
    EXPECT_FALSE(ConfigClass::isTemplate(one));
    EXPECT_FALSE(ConfigClass::isTemplate(ConfigRecord()));
}

TEST(TemplateStorageTest, ChooseOptionLoad)
{
    // Two files hold templates of the same name and differ in NumberRecords, 1 and 2, so a lookup
    // by name alone could not tell them apart.
    TempConfigDir home;
    ConfigClass cc;
    ASSERT_TRUE(cc.SaveTemplate(QStringLiteral("TFirst"), makeTemplate(QStringLiteral("Same"), 1)).ok);
    ASSERT_TRUE(cc.SaveTemplate(QStringLiteral("TSecond"), makeTemplate(QStringLiteral("Same"), 2)).ok);
    // The three lists run in parallel, one row per index. Rows 0 and 1 share a name, row 2 has a
    // stem without a file, and row 3 has an empty stem.
    const QStringList n = names({"Same", "Same", "Gone", "Blank"});
    const QStringList f = names({"TFirst", "TSecond", "TGone", ""});
    const QStringList i = names({"Output,", "Format,", "Extra,", "Input,"});

    // No row, two different rows and a row past the end of the four entries are answered alike: no
    // selection, row -1 and empty fields.
    for (const QList<int> &rows : {QList<int>{}, QList<int>{0, 1}, QList<int>{7}}) {
        const TemplateChoice c = cc.ChooseOptionLoad(rows, n, f, i);
        EXPECT_EQ(c.message, QStringLiteral("No template selected"));
        EXPECT_FALSE(c.ok);
        EXPECT_EQ(c.row, -1);
        EXPECT_TRUE(c.fileStem.isEmpty() && c.name.isEmpty() && c.included.isEmpty());
    }

    // Each entry of a repeated name loads its own file, so a later save
    // under the held stem writes that template back where it came from.
    TemplateChoice c = cc.ChooseOptionLoad(QList<int>{1}, n, f, i);
    EXPECT_TRUE(c.ok);
    EXPECT_TRUE(c.message.isEmpty());
    EXPECT_EQ(c.templ.integer(QStringLiteral("NumberRecords")), 2);
    EXPECT_EQ(c.fileStem, QStringLiteral("TSecond"));
    EXPECT_EQ(c.included, QStringLiteral("Format,"));
    EXPECT_EQ(c.row, 1);
    EXPECT_EQ(cc.ChooseOptionLoad(QList<int>{0}, n, f, i).templ.integer(QStringLiteral("NumberRecords")), 1);

    // A missing file is an error, yet row and stem stay filled in, so the caller can still tell
    // which entry failed.
    c = cc.ChooseOptionLoad(QList<int>{2}, n, f, i);
    EXPECT_EQ(c.message, QStringLiteral("Templatefile not found"));
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.row, 2);
    EXPECT_EQ(c.fileStem, QStringLiteral("TGone"));

    // An entry with an empty stem gets the same message as a name that the list does not hold, not
    // the one for a missing file.
    c = cc.ChooseOptionLoad(QList<int>{3}, n, f, i);
    EXPECT_EQ(c.message, QStringLiteral("Template not in templatelist"));
    EXPECT_EQ(cc.LoadTemplate(QStringLiteral("Nobody"), n, f).message, QStringLiteral("Template not in templatelist"));

    // A row reported twice (several columns of one row) is one selection.
    EXPECT_EQ(cc.ChooseOptionLoad(QList<int>{1, 1}, n, f, i).row, 1);
}

TEST(TemplateStorageTest, SetLanguageNamesTheCatalogueWithoutInstallingIt)
{
    // The result is the path of a catalogue that exists, or an empty string when there is none.
    EXPECT_TRUE(ConfigClass::set_language(QStringLiteral(":/languages/none")).isEmpty());
    EXPECT_TRUE(ConfigClass::SetLanguage(QStringLiteral("de")).isEmpty());
    // The header serves merely as a file that exists. Its path comes back although it holds no
    // translations, so the check is for existence and not for content.
    const QString here = QStringLiteral(PELGANO_SOURCE_DIR "/config/ConfigClass.h");
    EXPECT_EQ(ConfigClass::set_language(here), here);
}

TEST(TemplateStorageTest, ChooseOptionSave)
{
    TempConfigDir home;
    ConfigClass cc;
    // The record starts with five triples and is later saved with three, so the entries 3 and 4
    // have to disappear instead of being left behind.
    ConfigRecord record = ConfigKeys::DefaultRecord();
    for (int k = 0; k < 5; ++k)
        addTriple(record, k, QStringLiteral("n%1").arg(k), QStringLiteral("f%1").arg(k), QStringLiteral("i%1").arg(k));
    // A key behind the old triples shows where the new ones go: they are removed and appended
    // after it, not rewritten in place.
    record.set(QStringLiteral("AfterTriples"), true);

    // An empty template record means there is nothing to save. The result is not ok but has no
    // message, the record stays as it was and no configuration file is created.
    const ConfigRecord before = record;
    const StorageResult empty = cc.ChooseOptionSave(ConfigRecord(), record, {}, {}, {});
    EXPECT_FALSE(empty.ok);
    EXPECT_TRUE(empty.message.isEmpty());
    EXPECT_TRUE(record == before);
    EXPECT_FALSE(QFileInfo::exists(cc.GetConfigFileJSON()));

    const StorageResult saved =
        cc.ChooseOptionSave(makeTemplate(QStringLiteral("Mine"), 77), record, names({"A", "B", "C"}),
                            names({"TA", "TB", "TC"}), names({"Input,", "Output,", "Extra,"}));
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    // Reading back from disk shows two effects at once: the file was written, and the record
    // passed in was changed to match it.
    const ConfigLoad loaded = cc.LoadConfig();
    ASSERT_TRUE(loaded.message.isEmpty());
    EXPECT_TRUE(loaded.record == record);
    // Three entries of three keys make nine, and these are the last nine keys of the file, behind
    // AfterTriples.
    const QStringList keys = loaded.record.keys();
    EXPECT_EQ(keys.mid(keys.size() - 9),
              names({"Template_000000", "TempFile_000000", "TempIncluded_000000", "Template_000001", "TempFile_000001",
                     "TempIncluded_000001", "Template_000002", "TempFile_000002", "TempIncluded_000002"}));
    EXPECT_FALSE(loaded.record.contains(QStringLiteral("Template_000003")));
    // The template's own keys were merged over the configuration, so its record count of 77 is now
    // the one in force.
    EXPECT_EQ(loaded.record.integer(QStringLiteral("NumberRecords")), 77);
    EXPECT_EQ(loaded.record.text(QStringLiteral("Template")), QStringLiteral("Mine"));
    EXPECT_TRUE(loaded.record.contains(QStringLiteral("Templateincluded")));

    // The saved configuration is still never listed as a template.
    const TemplateSearch search = cc.Look_For_Templates(loaded.record);
    // After the merge the configuration holds both keys that mark a template, so its content alone
    // would let it through. The scan has to leave it out by its file.
    ASSERT_TRUE(search.ok);
    EXPECT_TRUE(search.templates.names.isEmpty());
}

// Every scan of the directory (Init's and the maintenance command's rebuild) takes a file only
// when a template's load would find it again: STEM.json with a safe stem. What a killed save
// leaves, a backup, another ending or the configuration itself is never listed, whatever it holds.
TEST(TemplateStorageTest, ScansTakeOnlyStemDotJsonWithASafeStem)
{
    // Valid template content, given to the files whose name is the reason for refusal. If one of
    // them were listed, the check of the name would have failed, not the check of the content.
    const QByteArray templ = "{\"Template\":\"T\",\"Templateincluded\":\"Extra\"}";
    const struct
    {
        const char *file;
        QByteArray bytes;
        bool listed;
    } cases[] = {
        {"Good.json", "{\"Template\":\"Good\",\"Templateincluded\":\"Extra\"}", true},
        {"Pelgano.json.GrSspF", templ, false},               // a temporary file of an earlier save
        {".Pelgano.json.pelgano-save-1x2y3z", templ, false}, // one of ours, between link and rename
        {"k2.json.AbCdEf", templ, false},
        {"Other.tpl", templ, false}, // loading looks for Other.json
        {"Backup.json~", templ, false},
        {"upper.JSON", templ, false},
        {"pelgano.json", templ, false}, // the configuration's name in another case
        {"Pelgano.config", templ, false},
        {"line\nbreak.json", templ, false},
        {"notes.txt", "just words", false},
        {"array.json", "[{\"Template\":\"x\",\"Templateincluded\":\"y\"}]", false},
        {"half.json", "{\"Templateincluded\":\"y\"}", false},
    };
    // The files are written before InitConfig is called, so the first scan sees only these cases
    // and no configuration made by Init.
    TempConfigDir home;
    ConfigClass cc;
    for (const auto &c : cases)
        ASSERT_TRUE(TempConfigDir::writeBytes(home.configFile(QString::fromUtf8(c.file)), c.bytes)) << c.file;

    ConfigRecord record;
    record.set(QStringLiteral("Keep"), 1);
    const TemplateSearch search = cc.Look_For_Templates(record);
    ASSERT_TRUE(search.ok);
    // The scan reports what it found in templates and hands the given record back unchanged;
    // putting the list into a record is a separate step.
    EXPECT_TRUE(search.record == record);
    for (const auto &c : cases) {
        const QString file = QString::fromUtf8(c.file);
        // Compares by prefix, so a file listed under a shortened stem is noticed too: the stem
        // Pelgano would match Pelgano.json.GrSspF, and so would the stem Pelgano.json.
        const bool listed = std::any_of(search.templates.fileStems.cbegin(), search.templates.fileStems.cend(),
                                        [&](const QString &stem) { return file.startsWith(stem + QLatin1Char('.')); });
        EXPECT_EQ(listed, c.listed) << c.file;
    }
    EXPECT_EQ(search.templates.names, names({"Good"}));
    EXPECT_EQ(search.templates.fileStems, names({"Good"}));

    // Init writes the same list, and every listed template loads.
    ASSERT_TRUE(cc.InitConfig().ok);
    // Reads the list from the saved file, not from the search above, so this checks what Init
    // itself wrote.
    const TemplateList list = ConfigClass::ReadTemplatesList(cc.LoadConfig().record);
    EXPECT_EQ(list.fileStems, names({"Good"}));
    EXPECT_TRUE(cc.LoadTemplate(QStringLiteral("Good"), list.names, list.fileStems).ok);

    // So does the maintenance command's rebuild.
    std::istringstream answers("y\nn\n");
    std::ostringstream out;
    // The command takes its replies from the stream and returns 0 on success. Its output is
    // captured so that a failure can show it.
    EXPECT_EQ(ConfigMaintenance(cc, answers, out).Run(), 0) << out.str();
    EXPECT_EQ(ConfigClass::ReadTemplatesList(cc.LoadConfig().record).fileStems, names({"Good"}));

    // A directory that is not there must be reported as an error with a message, so that it is not
    // mistaken for a directory without templates.
    ASSERT_TRUE(QDir(home.configDir()).removeRecursively());
    const TemplateSearch missing = cc.Look_For_Templates(record);
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.message.isEmpty());
}

TEST(TemplateStorageTest, StemsThatLeaveTheDirectoryAreRefused)
{
    TempConfigDir home;
    ConfigClass cc;
    ASSERT_TRUE(cc.InitConfig().ok);
    // Taken after Init, so the comparison at the end covers the complete configuration file, byte
    // for byte.
    const QByteArray configBefore = [&] {
        QFile f(cc.GetConfigFileJSON());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // Covers steps to a parent, separators of both kinds, a drive prefix, the two directory names
    // made of dots, and the empty stem.
    const char *const unsafe[] = {"../Pelgano", "../../etc/passwd", "sub/Temp", "..\\Temp", "C:\\Temp", "..", ".", ""};
    for (const char *stem : unsafe) {
        const QString s = QString::fromUtf8(stem);
        // Each stem is tried on every way in: the check itself, the building of the path, saving
        // and loading. The path comes back empty, and a save fails with a message.
        EXPECT_FALSE(ConfigClass::isSafeFileStem(s)) << stem;
        EXPECT_TRUE(ConfigClass::GetTemplateFileJSON(s).isEmpty()) << stem;
        const StorageResult saved = cc.SaveTemplate(s, makeTemplate(QStringLiteral("Evil"), 1));
        EXPECT_FALSE(saved.ok) << stem;
        EXPECT_FALSE(saved.message.isEmpty()) << stem;
        // Loading gives an unsafe stem the same answer as an unknown name, even though the name is
        // in the list passed in.
        EXPECT_EQ(cc.LoadTemplate(QStringLiteral("Evil"), {QStringLiteral("Evil")}, {s}).message,
                  QStringLiteral("Template not in templatelist"))
            << stem;
    }
    // Looks where the stems would have led: ../Pelgano names a file one level above the
    // configuration directory, and sub/Temp would need a subdirectory.
    EXPECT_FALSE(QFileInfo::exists(home.home() + QStringLiteral("/Library/Pelgano/Pelgano.json")));
    EXPECT_FALSE(QFileInfo::exists(home.configDir() + QStringLiteral("/sub")));
    QFile f(cc.GetConfigFileJSON());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), configBefore);
    // ".." only as the whole name leaves the directory.
    for (const char *stem : {"TempFile_1", "Mein Template", "Šablona", ".hidden", "a..b", "Report..2026", "a...b"})
        EXPECT_TRUE(ConfigClass::isSafeFileStem(QString::fromUtf8(stem))) << stem;
}

// A save of the default configuration by a window that read it earlier keeps the template list
// the file holds now; a save to another file writes the record's own list.
TEST(TemplateStorageTest, SaveOfTheDefaultConfigurationKeepsTheListOnDisk)
{
    TempConfigDir home;
    ConfigClass cc;
    // Stands for the record a window read early on. It knows one template, while the file will
    // soon hold two.
    ConfigRecord stale = ConfigKeys::DefaultRecord();
    addTriple(stale, 0, QStringLiteral("Old"), QStringLiteral("old"), QStringLiteral("Output,"));
    ASSERT_TRUE(cc.SaveConfig(stale).ok);
    // Another instance adds a template meanwhile.
    ConfigRecord onDisk = stale;
    addTriple(onDisk, 1, QStringLiteral("New"), QStringLiteral("new"), QStringLiteral("Extra,"));
    ASSERT_TRUE(cc.SaveConfig(onDisk).ok);

    stale.set(QStringLiteral("NumberRecords"), 77);
    // The number 77 comes from the stale record, the list from the file. A plain SaveConfig here
    // would write the one old entry and lose New.
    ASSERT_TRUE(cc.SaveConfigKeepingTemplateList(stale).ok);
    const ConfigRecord saved = cc.LoadConfig().record;
    EXPECT_EQ(saved.integer(QStringLiteral("NumberRecords")), 77);
    EXPECT_EQ(ConfigClass::ReadTemplatesList(saved).names, names({"Old", "New"}));
    // The save also brings the caller's record up to date, so the window goes on with the list
    // that was written.
    EXPECT_EQ(stale, saved);

    // This instance is pointed at a file that is not the default configuration, so no list is
    // taken over and the record's own entry Mine is written.
    ConfigClass other;
    other.SetConfigFile(home.configFile(QStringLiteral("Copy.json")));
    ConfigRecord copy = ConfigKeys::DefaultRecord();
    addTriple(copy, 0, QStringLiteral("Mine"), QStringLiteral("mine"), QStringLiteral("Input,"));
    ASSERT_TRUE(other.SaveConfigKeepingTemplateList(copy).ok);
    EXPECT_EQ(ConfigClass::ReadTemplatesList(other.LoadConfig().record).names, names({"Mine"}));
}

// A window that read the configuration some time ago changes only what it names: its keys go
// over the file as it is now, the list as the file holds it is what its change sees, the
// template is written with it, and a refused change writes nothing.
TEST(TemplateStorageTest, UpdateConfigChangesTheFileAsItIsNow)
{
    TempConfigDir home;
    ConfigClass cc;
    // Resultfile is set on disk but not named in the change below. It has to survive the update,
    // which shows that the rest of the file is kept.
    ConfigRecord onDisk = ConfigKeys::DefaultRecord();
    onDisk.set(QStringLiteral("Resultfile"), QStringLiteral("Saved elsewhere"));
    addTriple(onDisk, 0, QStringLiteral("Old"), QStringLiteral("old"), QStringLiteral("Output"));
    ASSERT_TRUE(cc.SaveConfig(onDisk).ok);

    ConfigChange change;
    change.keys.set(QStringLiteral("NumberRecords"), 77);
    change.keys.set(QStringLiteral("Template"), QStringLiteral("Mine"));
    TemplateList seen;
    // The callback receives the list read from the file and edits it in place. An empty string
    // accepts the change; other text refuses it and becomes the message. It must append to all
    // three lists to keep the triples complete.
    change.list = [&seen](TemplateList &list) {
        seen = list;
        list.names.append(QStringLiteral("Mine"));
        list.fileStems.append(QStringLiteral("mine"));
        list.included.append(QStringLiteral("Output"));
        return QString();
    };
    change.templateStem = QStringLiteral("mine");
    change.templ = makeTemplate(QStringLiteral("Mine"), 5);
    TemplateList afterWrite;
    // Called with the final list once the template file exists, which the check inside confirms.
    // The callbacks hold references to locals of this test, so the change must not outlive them.
    change.written = [&](const TemplateList &list) {
        afterWrite = list;
        EXPECT_TRUE(QFile::exists(home.configFile(QStringLiteral("mine.json"))));
    };
    const ConfigUpdate update = cc.UpdateConfig(change);
    ASSERT_TRUE(update.written) << update.message.toStdString();
    EXPECT_EQ(seen.names, names({"Old"}));
    EXPECT_EQ(afterWrite.names, names({"Old", "Mine"}));

    // Builds the whole expected record from what was on disk, the two named keys and the new list.
    // Comparing complete records would reveal any other key that was lost or altered.
    ConfigRecord expected = onDisk;
    expected.set(QStringLiteral("NumberRecords"), 77);
    expected.set(QStringLiteral("Template"), QStringLiteral("Mine"));
    ConfigClass::SetTemplateList(expected, afterWrite);
    EXPECT_EQ(cc.LoadConfig().record, expected);
    EXPECT_EQ(update.record, expected);
    EXPECT_EQ(cc.ReadJSON(home.configFile(QStringLiteral("mine.json"))).object,
              makeTemplate(QStringLiteral("Mine"), 5));
    // The record a window shows: the file as it is now with its keys over it; nothing is written.
    const QByteArray bytes = TempConfigDir::readBytes(home.configFile(QStringLiteral("Pelgano.json")));
    // PasswordMin is laid over the record that is returned, while NumberRecords still shows the 77
    // saved above. The bytes taken before the call show that the file keeps its old content.
    ConfigRecord shown;
    shown.set(QStringLiteral("PasswordMin"), 3);
    const ConfigUpdate read = cc.ReadConfigWith(shown);
    ASSERT_TRUE(read.read);
    EXPECT_EQ(read.record.integer(QStringLiteral("PasswordMin")), 3);
    EXPECT_EQ(read.record.integer(QStringLiteral("NumberRecords")), 77);
    EXPECT_EQ(read.list.names, names({"Old", "Mine"}));
    EXPECT_EQ(TempConfigDir::readBytes(home.configFile(QStringLiteral("Pelgano.json"))), bytes);

    // Refused by the list's change, or the file unreadable: nothing is written.
    ConfigChange refused = change;
    // Only the stem and the callback differ from the change that succeeded, so the refusal alone
    // explains why neither refused.json nor a new configuration appears.
    refused.templateStem = QStringLiteral("refused");
    refused.list = [](TemplateList &) { return QStringLiteral("no"); };
    const ConfigUpdate no = cc.UpdateConfig(refused);
    EXPECT_FALSE(no.written);
    EXPECT_EQ(no.message, QStringLiteral("no"));
    EXPECT_FALSE(QFile::exists(home.configFile(QStringLiteral("refused.json"))));
    EXPECT_EQ(TempConfigDir::readBytes(home.configFile(QStringLiteral("Pelgano.json"))), bytes);
    // The text is not valid JSON. An update has to give up here, because going on from defaults or
    // an empty record would replace what the user is typing.
    ASSERT_TRUE(TempConfigDir::writeBytes(home.configFile(QStringLiteral("Pelgano.json")), "{ hand edit in progress"));
    const ConfigUpdate unreadable = cc.UpdateConfig(change);
    EXPECT_FALSE(unreadable.read);
    EXPECT_FALSE(unreadable.written);
    EXPECT_EQ(TempConfigDir::readBytes(home.configFile(QStringLiteral("Pelgano.json"))), "{ hand edit in progress");
}

// What a change killed between its template and its configuration leaves, a template record
// written after the configuration that no entry names, is taken into the list by the next
// change under the lock (a save from the templates window or the main window); older files no
// entry names, files that are no template records, links and what the change itself took off the
// list stay out.
TEST(TemplateStorageTest, UnfinishedTemplatesAreTakenIntoTheList)
{
    TempConfigDir home;
    ConfigClass cc;
    // The base time lies 1000 seconds back, so the offsets of 100 seconds either way stay in the
    // past and the order of the files does not depend on how fast the test runs.
    const QDateTime configTime = QDateTime::currentDateTimeUtc().addSecs(-1000);
    const auto setTime = [](const QString &path, const QDateTime &time) {
        // ReadWrite opens the file without truncating it, so setting the time leaves the content
        // alone.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    };
    // Rebuilds the same starting state for each half of the test. The old files must go first: the
    // times and the list have changed by then, and QFile::link fails if linked.json already
    // exists.
    const auto prepare = [&] {
        for (const QString &name : QDir(home.configDir()).entryList(QDir::Files | QDir::System))
            QFile::remove(home.configFile(name));
        ConfigRecord record = ConfigKeys::DefaultRecord();
        addTriple(record, 0, QStringLiteral("Dropped"), QStringLiteral("dropped"), QStringLiteral("Output"));
        ASSERT_TRUE(cc.SaveConfig(record).ok);
        // Set after the save, since writing the file gives it the current time.
        setTime(home.configFile(QStringLiteral("Pelgano.json")), configTime);
        // Each file tests one rule: unfinished is newer than the configuration and unlisted, older
        // was written before it, dropped is newer but has an entry, and notemplate is newer but
        // lacks the content of a template.
        const struct
        {
            const char *stem;
            ConfigRecord content;
            int seconds; // after the configuration's last write
        } files[] = {
            {"unfinished", makeTemplate(QStringLiteral("Unfinished"), 1), 100},
            {"older", makeTemplate(QStringLiteral("Older"), 2), -100},
            {"dropped", makeTemplate(QStringLiteral("Dropped"), 3), 100},
            {"notemplate", ConfigKeys::DefaultRecord(), 100},
        };
        for (const auto &f : files) {
            const QString path = home.configFile(QLatin1String(f.stem) + QStringLiteral(".json"));
            ASSERT_TRUE(cc.WriteJSON(path, f.content).ok);
            setTime(path, configTime.addSecs(f.seconds));
        }
        // The target lies outside the configuration directory and keeps its fresh time, so it is a
        // valid template newer than the configuration. Being a link is what keeps it out.
        ASSERT_TRUE(
            cc.WriteJSON(home.root() + QStringLiteral("/elsewhere.json"), makeTemplate(QStringLiteral("Linked"), 4))
                .ok);
        ASSERT_TRUE(QFile::link(home.root() + QStringLiteral("/elsewhere.json"),
                                home.configFile(QStringLiteral("linked.json"))));
    };

    // The templates window's change that takes "Dropped" off the list.
    prepare();
    // The change empties the list although dropped.json is still there and newer than the
    // configuration. Without regard for what the change removed, the same update would take
    // Dropped in again.
    ConfigChange drop;
    drop.list = [](TemplateList &list) {
        list = TemplateList();
        return QString();
    };
    ASSERT_TRUE(cc.UpdateConfig(drop).written);
    TemplateList list = ConfigClass::ReadTemplatesList(cc.LoadConfig().record);
    EXPECT_EQ(list.names, names({"Unfinished"}));
    EXPECT_EQ(list.fileStems, names({"unfinished"}));
    // The included text comes from the template file, where makeTemplate put it with a comma. The
    // entries made by prepare have none.
    EXPECT_EQ(list.included, names({"Output,"}));

    // The main window's save.
    prepare();
    // This record has no list of its own. Dropped comes from the file, and Unfinished is added
    // behind it.
    ConfigRecord stale = ConfigKeys::DefaultRecord();
    ASSERT_TRUE(cc.SaveConfigKeepingTemplateList(stale).ok);
    EXPECT_EQ(ConfigClass::ReadTemplatesList(cc.LoadConfig().record).names, names({"Dropped", "Unfinished"}));
    // Once listed and written, it is an ordinary entry: nothing more is taken.
    ASSERT_TRUE(cc.UpdateConfig(ConfigChange()).written);
    // A change without keys, callbacks or a template is still written, and it must not add a
    // second entry for the same file.
    EXPECT_EQ(ConfigClass::ReadTemplatesList(cc.LoadConfig().record).names, names({"Dropped", "Unfinished"}));
}
