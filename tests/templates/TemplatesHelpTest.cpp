/*
 * Checks how settings are copied, one section at a time, from a shared source record into a shared
 * target record. A copier is first given a template or configuration as source and a new template
 * as target; a copy call then writes into the caller's own target and reports the section and, on
 * failure, the key it lacked. Key order is compared as strictly as values, with the lists in
 * ConfigKeys as the yardstick. A section can therefore be copied alone or in a sequence, and the
 * target's keys show which copies ran and in what order.
 */
#include "templates/templatesHelp.h"
#include "config/ConfigKeys.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Joins the sections' key lists in the given order, which is the key order an initially empty
// target must show once copyAll has run with the same list.
QStringList keysOf(const QStringList &sections)
{
    QStringList keys;
    for (const QString &section : sections)
        keys += ConfigKeys::SectionFields(section);
    return keys;
}

// Ends at the first section that fails and returns that result, so later sections are not tried.
// When none fails it returns a default SectionCopy, which has to count as ok() for the caller's
// assertion to hold.
SectionCopy copyAll(templatesHelp &th, const QStringList &order)
{
    for (const QString &section : order) {
        const SectionCopy copied = th.TemplateSection(section);
        if (!copied)
            return copied;
    }
    return {};
}

} // namespace

TEST(TemplatesHelpTest, CopiesIntoAnEmptyTargetKeepValuesTypesAndListOrder)
{
    ConfigRecord source = ConfigKeys::DefaultRecord();
    // Set explicitly so that the values expected below do not hang on what the defaults happen to
    // be.
    source.set(QStringLiteral("NumberRecords"), 77);
    source.set(QStringLiteral("JSONArray"), false);
    templatesHelp th;
    const auto target = std::make_shared<ConfigRecord>();
    th.set_template(std::make_shared<ConfigRecord>(source));
    th.set_template_new(target);
    ASSERT_TRUE(th.TemplateOutput().ok());
    // Has to come before TemplateFormat, which adds its own keys to the same target.
    EXPECT_EQ(target->keys(), ConfigKeys::OutputFields());
    EXPECT_EQ(target->value(QStringLiteral("NumberRecords")), ConfigValue(77));
    ASSERT_TRUE(th.TemplateFormat().ok());
    EXPECT_EQ(target->value(QStringLiteral("JSONArray")), ConfigValue(false));
    EXPECT_TRUE(target->value(QStringLiteral("CSVFile")).isText());
    // The getter hands back the caller's own record.
    EXPECT_EQ(&th.get_template_new(), target.get());
}

TEST(TemplatesHelpTest, EverySectionCopyFromTemplateAndFromConfigCoversItsKeyList)
{
    const ConfigRecord source = ConfigKeys::DefaultRecord();
    struct Case
    {
        const char *section;
        SectionCopy (templatesHelp::*fromTemplate)();
        SectionCopy (templatesHelp::*fromConfig)();
        // A literal count, so a key added to or dropped from ConfigKeys shows up here; the
        // comparison with SectionFields alone would still agree with itself.
        int keys;
    };
    const Case cases[] = {
        {"Input", &templatesHelp::TemplateInput, &templatesHelp::ConfigInput, 1},
        {"Output", &templatesHelp::TemplateOutput, &templatesHelp::ConfigOutput, 7},
        {"Format", &templatesHelp::TemplateFormat, &templatesHelp::ConfigFormat, 15},
        {"Columns", &templatesHelp::TemplateColumns, &templatesHelp::ConfigColumns, 38},
        {"CNames", &templatesHelp::TemplateCNames, &templatesHelp::ConfigCNames, 140},
        {"Password", &templatesHelp::TemplatePassword, &templatesHelp::ConfigPassword, 7},
        {"Extra", &templatesHelp::TemplateExtra, &templatesHelp::ConfigExtra, 12},
        {"Negative", &templatesHelp::TemplateNegative, &templatesHelp::ConfigNegative, 84},
    };
    for (const Case &c : cases) {
        for (auto copy : {c.fromTemplate, c.fromConfig}) {
            ConfigRecord src = source;
            // New for each copy: a shared target would gather the keys of earlier sections and the
            // size check would fail.
            const auto target = std::make_shared<ConfigRecord>();
            templatesHelp th;
            th.set_template(std::make_shared<ConfigRecord>(src));
            th.set_config(std::make_shared<ConfigRecord>(src));
            th.set_template_new(target);
            // The brackets are needed because a call binds tighter than the .* operator.
            const SectionCopy copied = (th.*copy)();
            EXPECT_TRUE(copied.ok()) << c.section;
            EXPECT_EQ(copied.section, QLatin1String(c.section));
            EXPECT_EQ(target->size(), c.keys) << c.section;
            EXPECT_EQ(target->keys(), ConfigKeys::SectionFields(QLatin1String(c.section))) << c.section;
        }
    }
}

TEST(TemplatesHelpTest, CopyOverExistingKeysKeepsTheirPlacesAndOtherKeys)
{
    ConfigRecord source = ConfigKeys::DefaultRecord();
    source.set(QStringLiteral("PasswordMax"), 99);
    const auto target = std::make_shared<ConfigRecord>();
    target->set(QStringLiteral("Other"), QStringLiteral("kept"));
    // An old value at a known place. The copy must replace 1 by 99 here without moving the key,
    // which puts PasswordMax second, after Other, whatever its place in the Password list.
    target->set(QStringLiteral("PasswordMax"), 1);
    templatesHelp th;
    th.set_template(std::make_shared<ConfigRecord>(source));
    th.set_template_new(target);
    ASSERT_TRUE(th.TemplatePassword().ok());
    // Keys already in the target come first, in their old order; the remaining Password keys are
    // appended in list order.
    QStringList expected = {QStringLiteral("Other"), QStringLiteral("PasswordMax")};
    for (const QString &key : ConfigKeys::PasswordFields())
        if (key != QLatin1String("PasswordMax"))
            expected.append(key);
    EXPECT_EQ(target->keys(), expected);
    EXPECT_EQ(target->integer(QStringLiteral("PasswordMax")), 99);
    EXPECT_EQ(target->text(QStringLiteral("Other")), QStringLiteral("kept"));
}

TEST(TemplatesHelpTest, MissingKeyStopsTheCopyAndNamesTheKey)
{
    ConfigRecord source = ConfigKeys::DefaultRecord();
    // Logfile comes fourth of the seven Output keys, so the copy meets the gap halfway: three keys
    // are written before it stops. They are not taken back, and a caller has to look at the result
    // before using the target.
    source.remove(QStringLiteral("Logfile"));
    const auto target = std::make_shared<ConfigRecord>();
    templatesHelp th;
    th.set_template(std::make_shared<ConfigRecord>(source));
    th.set_template_new(target);
    const SectionCopy copied = th.TemplateOutput();
    EXPECT_FALSE(copied.ok());
    EXPECT_EQ(copied.section, QStringLiteral("Output"));
    EXPECT_EQ(copied.missingKey, QStringLiteral("Logfile"));
    // The keys before it are in, none after it.
    EXPECT_EQ(target->keys(),
              (QStringList{QStringLiteral("Language"), QStringLiteral("Dataset"), QStringLiteral("OutputPath")}));
}

TEST(TemplatesHelpTest, CollectionOrdersOfAddAndEditGiveAllSettingKeysGroupedByOrder)
{
    // Taking the addresses compiles because both functions return references, not temporaries.
    for (const QStringList *order : {&templatesHelp::AddOrder(), &templatesHelp::EditOrder()}) {
        ConfigRecord source = ConfigKeys::DefaultRecord();
        const auto target = std::make_shared<ConfigRecord>();
        templatesHelp th;
        th.set_template(std::make_shared<ConfigRecord>(source));
        th.set_template_new(target);
        ASSERT_TRUE(copyAll(th, *order).ok());
        // The sum of the section sizes in the cases above: 1 + 7 + 15 + 38 + 140 + 7 + 12 + 84 =
        // 304. A key shared by two sections would be stored once and make the total smaller.
        EXPECT_EQ(target->size(), 304);
        EXPECT_EQ(target->keys(), keysOf(*order));
    }
    // The two orders hold the same eight sections and differ in the place of Negative: fifth when
    // adding, last when editing. The written key order follows from that.
    EXPECT_EQ(templatesHelp::AddOrder().join(QLatin1Char(',')),
              QStringLiteral("Input,Output,Format,Columns,Negative,Password,Extra,CNames"));
    EXPECT_EQ(templatesHelp::EditOrder().join(QLatin1Char(',')),
              QStringLiteral("Input,Output,Format,Columns,Password,Extra,CNames,Negative"));
}

TEST(TemplatesHelpTest, IncludedSectionsAreFoundByName)
{
    struct Case
    {
        const char *included;
        const char *section;
        bool expected;
    };
    // The list is separated by commas. A trailing comma does no harm, the position of a name does
    // not matter, and an empty list includes nothing.
    const Case cases[] = {
        {"Output,Extra", "Extra", true},
        {"Output,Extra,", "Extra", true},
        {"Extra,Output", "Output", true},
        {"Output,Extra", "Input", false},
        {"", "Input", false},
        {"CNames", "Columns", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(templatesHelp::isIncluded(QLatin1String(c.included), QLatin1String(c.section)), c.expected)
            << c.included << " / " << c.section;
}

TEST(TemplatesHelpTest, UnsetFieldsReferToEmptyRecords)
{
    templatesHelp th;
    EXPECT_TRUE(th.get_template().isEmpty());
    EXPECT_TRUE(th.get_config().isEmpty());
    EXPECT_TRUE(th.get_lang().isEmpty());
    // Neither a source nor a target is set. The copy must still return normally, reporting
    // InputPath, the single key of the Input section, as missing from the empty source.
    const SectionCopy copied = th.TemplateInput();
    EXPECT_EQ(copied.missingKey, QStringLiteral("InputPath"));
    th.set_lang(QStringLiteral("fr"));
    EXPECT_EQ(th.get_lang(), QStringLiteral("fr"));
}

// The shared templates window's copier outlives the window that handed it its records.
TEST(TemplatesHelpTest, RecordsStayAliveWhileTheCopierRefersToThem)
{
    templatesHelp th;
    {
        // Both records lose their outside owners at the end of this block, so from there on the
        // copier's shared pointers alone keep them alive.
        const auto target = std::make_shared<ConfigRecord>();
        th.set_template(std::make_shared<ConfigRecord>(ConfigKeys::DefaultRecord()));
        th.set_template_new(target);
    }
    ASSERT_TRUE(th.TemplateInput().ok());
    // Read through the getter, since the local pointer to the target is gone by now.
    EXPECT_EQ(th.get_template_new().keys(), ConfigKeys::SectionFields(QStringLiteral("Input")));
}
