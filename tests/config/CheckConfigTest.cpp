/*
 * Checks which keys a configuration file has to contain and how gaps are reported. All_Config
 * supplies the ordered list of required keys, Check compares a file with it and returns a flag
 * plus the missing keys, and PrintCheck turns that outcome into console text and a return code.
 * Most tests save the default record less some keys into a temporary directory through
 * ConfigClass, run Check on the file and compare both halves of the result. An empty path stands
 * for the default configuration file, which the tests create with InitConfig first.
 */
#include "config/CheckConfig.h"
#include "config/ConfigClass.h"
#include "config/ConfigKeys.h"
#include "tests/support/Differences.h"
#include "tests/support/TempConfigDir.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSet>

#include <sstream>

namespace {

// Writes the default record less REMOVED (plus ADDED keys) to PATH.
void writeConfig(const QString &path, const QStringList &removed, const QStringList &added = {})
{
    ConfigRecord record = ConfigKeys::DefaultRecord();
    for (const QString &key : removed)
        record.remove(key);
    for (const QString &key : added)
        record.set(key, "x");
    ConfigClass storage;
    // A failed ASSERT leaves this helper alone, not the calling test, which then carries on with
    // whatever file is at the path.
    ASSERT_TRUE(storage.WriteJSON(path, record).ok);
}

QStringList headingKeys()
{
    QStringList keys;
    for (const QString &key : ConfigKeys::DefaultRecord().keys()) {
        if (key.contains('_'))
            keys << key;
    }
    return keys;
}

} // namespace

TEST(CheckConfig, RequiredKeysAreTheSettingKeysLessFive)
{
    const QStringList required = CheckConfig::All_Config();
    QStringList expected = ConfigKeys::DefaultRecord().keys();
    // removeOne returns false for a key that is not there, so renaming an optional key in the
    // default record shows up here.
    for (const char *optional : {"Dataset", "MinCompany", "MaxCompany", "ExtraCompany", "NegCompany"})
        EXPECT_TRUE(expected.removeOne(QString::fromLatin1(optional))) << optional;
    // The default record has 304 keys, and 304 less the five optional ones is 299. As an ASSERT it
    // also ends the test before the fixed positions below could run past the end of a shorter
    // list.
    ASSERT_EQ(required.size(), 299) << Differences::keyDifference(expected, required);
    const QSet<QString> unique(required.begin(), required.end());
    EXPECT_EQ(unique.size(), 299);
    EXPECT_EQ(unique, QSet<QString>(expected.cbegin(), expected.cend()))
        << Differences::keyDifference(expected, required);

    // The positions matter because Check reports gaps in this order, which differs from the
    // default record's own: that one starts with InputPath, here at position 6.
    EXPECT_EQ(required.mid(0, 7),
              QStringList(
                  {"Language", "OutputPath", "Logfile", "Resultfile", "NumberRecords", "LogFileEnding", "InputPath"}));
    EXPECT_EQ(required.at(7), "Company");
    EXPECT_EQ(required.at(41), "UUID");
    EXPECT_EQ(required.mid(42, 3), QStringList({"FieldsComposite", "FieldsComposite2", "ColumnOrder"}));
    EXPECT_EQ(required.at(45), "CSVFile");
    EXPECT_EQ(required.at(59), "tableName");
    EXPECT_EQ(required.at(60), "PasswordLower");
    EXPECT_EQ(required.at(67), "BirthdayMin");
    EXPECT_EQ(required.at(78), "DeliveryDate");
    // From 79 on come four groups of 20 keys with the same stems, the first from MinForename (79)
    // to MinLongText (98), the last ending with NegLongText at 79 + 80 - 1 = 158.
    EXPECT_EQ(required.mid(79, 5), QStringList({"MinForename", "MinLastname", "MinAddress", "MinZip", "MinTown"}));
    EXPECT_EQ(required.at(79 + 19), "MinLongText");
    EXPECT_EQ(required.at(79 + 20), "MaxForename");
    EXPECT_EQ(required.at(158), "NegLongText");
    // The language headings fill the rest: 299 - 159 = 140 keys, with 35 between the first English
    // and the first German one.
    EXPECT_EQ(required.at(159), "Company_english");
    EXPECT_EQ(required.at(159 + 35), "Company_german");
    EXPECT_EQ(required.last(), "UUID_czech");
}

TEST(CheckConfig, ReportsMissingKeysInRequiredOrder)
{
    TempConfigDir home;
    const QString path = home.configFile("examined.json");
    // Both lists name the keys to remove, not the ones that stay. They differ in Dataset, which is
    // not required, so the two cases expect the same gaps.
    QStringList allButThree = ConfigKeys::DefaultRecord().keys();
    for (const char *kept : {"InputPath", "Language", "Dataset"})
        allButThree.removeAll(kept);
    QStringList allButTwo = allButThree;
    allButTwo.append("Dataset");

    struct Case
    {
        const char *what;
        QStringList removed;
        bool complete;
        QStringList missing;
    };
    QStringList withoutLanguageAndInput = CheckConfig::All_Config();
    withoutLanguageAndInput.removeAll("Language");
    withoutLanguageAndInput.removeAll("InputPath");
    // Several cases remove keys in another order than they expect back: InputPath before Language
    // goes in, Language before InputPath comes out.
    const Case cases[] = {
        {"default record", {}, true, {}},
        {"only InputPath and Language", allButTwo, false, withoutLanguageAndInput},
        {"only InputPath, Language and Dataset", allButThree, false, withoutLanguageAndInput},
        {"no Dataset, no Company stem",
         {"Dataset", "MinCompany", "MaxCompany", "ExtraCompany", "NegCompany"},
         true,
         {}},
        {"no AnyNumber", {"AnyNumber"}, false, {"AnyNumber"}},
        {"no SpecialNumber", {"SpecialNumber"}, false, {"SpecialNumber"}},
        {"no InputPath, no Language", {"InputPath", "Language"}, false, {"Language", "InputPath"}},
        {"no MinZip, MaxLongText, NegIBAN",
         {"NegIBAN", "MaxLongText", "MinZip"},
         false,
         {"MinZip", "MaxLongText", "NegIBAN"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeConfig(path, c.removed);
        const auto [complete, missing] = CheckConfig().Check(path);
        EXPECT_EQ(complete, c.complete);
        EXPECT_EQ(missing, c.missing);
    }
    EXPECT_EQ(withoutLanguageAndInput.size(), 297);

    // With every underscore key gone, the gaps are exactly the heading block, again in required
    // order.
    writeConfig(path, headingKeys());
    const auto [complete, missing] = CheckConfig().Check(path);
    EXPECT_FALSE(complete);
    ASSERT_EQ(missing.size(), 140) << Differences::keyDifference(headingKeys(), missing);
    EXPECT_EQ(missing.first(), "Company_english");
    EXPECT_EQ(missing.last(), "UUID_czech");

    // Template keys and unknown keys play no part.
    writeConfig(path, {}, {"Template_000000", "TempFile_000000", "TempIncluded_000000", "Other"});
    EXPECT_TRUE(CheckConfig().Check(path).first);
}

TEST(CheckConfig, UnreadableOrEmptyFilesAreNotComplete)
{
    TempConfigDir home;
    const QString path = home.configFile("broken.json");
    // A file that cannot be used counts as having no keys. The last case does contain InputPath
    // and Language, yet the byte-order mark spoils the whole file and both are reported missing
    // too.
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"empty file", ""},
        {"empty object", "{}"},
        {"array", "[1, 2]"},
        {"not JSON", "InputPath:TestData\n"},
        {"byte-order mark", "\xEF\xBB\xBF{\"InputPath\":\"TestData\",\"Language\":0,\"Dataset\":\"DE\"}"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempConfigDir::writeBytes(path, c.bytes);
        const auto [complete, missing] = CheckConfig().Check(path);
        EXPECT_FALSE(complete);
        EXPECT_EQ(missing, CheckConfig::All_Config());
    }
    const auto [complete, missing] = CheckConfig().Check(home.configFile("absent.json"));
    EXPECT_FALSE(complete);
    EXPECT_EQ(missing, CheckConfig::All_Config());
}

TEST(CheckConfig, ExaminesTheNamedFileOrTheDefaultAndNeverWrites)
{
    TempConfigDir home;
    ConfigClass storage;
    // Creates the default file that the empty path refers to further down.
    ASSERT_TRUE(storage.InitConfig().ok);
    const QString named = home.configFile("other.json");
    writeConfig(named, {"Eye"});

    EXPECT_EQ(CheckConfig().Check(named), std::make_pair(false, QStringList{"Eye"}));
    EXPECT_EQ(CheckConfig().Check(QString()), std::make_pair(true, QStringList{}));

    // The default file damaged, the named one whole: only the named one counts.
    writeConfig(named, {});
    writeConfig(storage.GetConfigFile(), {"Eye", "UUID_czech"});
    // Bytes and time are taken after the last write to the named file and before the checks. The
    // time can reveal a rewrite with identical content, which the byte comparison cannot.
    const QByteArray before = TempConfigDir::readBytes(named);
    const QDateTime stamp = QFileInfo(named).lastModified();
    EXPECT_TRUE(CheckConfig().Check(named).first);
    EXPECT_EQ(CheckConfig().Check(QString()).second, QStringList({"Eye", "UUID_czech"}));
    EXPECT_EQ(TempConfigDir::readBytes(named), before);
    EXPECT_EQ(QFileInfo(named).lastModified(), stamp);
}

TEST(CheckConfig, ConsoleReport)
{
    TempConfigDir home;
    ConfigClass storage;
    ASSERT_TRUE(storage.InitConfig().ok);
    {
        std::ostringstream out;
        EXPECT_EQ(CheckConfig().PrintCheck(QString(), out), 0);
        EXPECT_EQ(out.str(), "True\n");
    }
    // Removed in the opposite order to the report: Language comes first in the required list, so
    // its line is printed first.
    writeConfig(storage.GetConfigFile(), {"CC CVV", "Language"});
    std::ostringstream out;
    EXPECT_EQ(CheckConfig().PrintCheck(QString(), out), 1);
    EXPECT_EQ(out.str(), "False\nKEY Language is missing\nKEY CC CVV is missing\n");
}
