// A template save killed at any point leaves the configuration, its template list and every
// template whole, and nothing that a scan of the directory would take for a template; the
// template can be loaded, edited and deleted afterwards, and a retried add succeeds.
#include "tests/templates/TemplatesFixture.h"

#include "config/ConfigClass.h"
#include "resources/PelganoResources.h"
#include "templates/TemplateDialog.h"
#include "templates/TemplatesWidget.h"
#include "templates/templatesHelp.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/RequireChild.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace TemplatesTest;

namespace {

const char kHomeVariable[] = "PELGANO_KILLED_SAVE_HOME";
// The added template's file stem (its name is the stem in capitals), or the used template's name.
const char kNameVariable[] = "PELGANO_KILLED_SAVE_NAME";
const char kActionVariable[] = "PELGANO_KILLED_SAVE_ACTION";
const QString kEdited = QStringLiteral("Social profiles");

// What a kill of the child leaves, with the directory's files before it.
struct Outcome
{
    bool crashed = false;
    int exitCode = -1;
    QString output;
};

} // namespace

// The program's side, in the home the parent test names: the templates window, as a user
// drives it, adds one template ("add"), edits the shipped "Social profiles" from all eight
// sections to Format and Extra ("edit"), or loads, edits and deletes it ("use"). It runs only as
// a child of the tests below.
TEST(TemplatesKilledSave, ChildChangesTemplates)
{
    const QString home = qEnvironmentVariable(kHomeVariable);
    if (home.isEmpty())
        GTEST_SKIP() << "runs as the child of the killed-save tests only";
    PelganoResources::init();
    ScopedFakePlatform platform;
    platform->description = FakePlatform::descriptionMacIntel();
    platform->home = home;
    platform->cwd = home;
    Boxes boxes;
    TemplatesWidget window(QStringLiteral("en"));
    window.show();
    const QString name = qEnvironmentVariable(kNameVariable);
    const auto select = [&window, &name] {
        QListWidget *list = requireChild<QListWidget>(&window, "listWidget");
        const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    };
    const auto click = [&window](const char *button) {
        QTest::mouseClick(requireChild<QPushButton>(&window, button), Qt::LeftButton);
    };
    const QString action = qEnvironmentVariable(kActionVariable);
    const QStringList saved = {QStringLiteral("Template saved"), QStringLiteral("Configuration saved")};
    if (action == QLatin1String("add")) {
        const QString &stem = name;
        const OnTemplateDialog driver([&stem](TemplateDialog *dialog) {
            dialog->templateNameEdit()->setText(stem.toUpper());
            dialog->fileNameEdit()->setText(stem);
            dialog->sectionCheckBox(QStringLiteral("Extra"))->setChecked(true);
            QTest::mouseClick(requireChild<QPushButton>(dialog, QStringLiteral("OkButton")), Qt::LeftButton);
        });
        click("AddTemplate");
        EXPECT_EQ(boxes.texts(), saved);
        return;
    }
    const QStringList loadedAndSaved = QStringList{QStringLiteral("Template loaded")} + saved;
    if (action == QLatin1String("edit")) {
        const OnTemplateDialog driver([](TemplateDialog *dialog) {
            for (const QString &section : templatesHelp::AddOrder())
                dialog->sectionCheckBox(section)->setChecked(section == QLatin1String("Format")
                                                             || section == QLatin1String("Extra"));
            QTest::mouseClick(requireChild<QPushButton>(dialog, QStringLiteral("OkButton")), Qt::LeftButton);
        });
        select();
        click("EditTemplate");
        EXPECT_EQ(boxes.texts(), loadedAndSaved);
        return;
    }
    ASSERT_EQ(action, QStringLiteral("use"));
    select();
    click("LoadTemplate");
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Template loaded")});
    ModalSeam::clearRecorded();
    const OnTemplateDialog driver([](TemplateDialog *dialog) {
        QTest::mouseClick(requireChild<QPushButton>(dialog, QStringLiteral("OkButton")), Qt::LeftButton);
    });
    select();
    click("EditTemplate");
    EXPECT_EQ(boxes.texts(), loadedAndSaved);
    ModalSeam::clearRecorded();
    ModalSeam::setNextAnswer(QMessageBox::Yes, QStringLiteral("Delete the template %1?").arg(name));
    select();
    click("DeleteTemplate");
    EXPECT_EQ(boxes.texts().value(boxes.texts().size() - 1), QStringLiteral("Configuration saved"))
        << boxes.texts().join(QLatin1Char('|')).toStdString();
}

class TemplatesKilledSaveTest : public TemplatesWindowTest
{
protected:
    // Runs the child under strace, which kills it on entering the WHEN-th call of SYSCALL
    // (none: the save runs to its end).
    Outcome runChild(const QString &action, const QString &name, const char *syscall, int when) const
    {
        QStringList arguments{QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"),
                              QStringLiteral("/dev/null")};
        if (syscall)
            arguments << QStringLiteral("-e") << QStringLiteral("trace=%1").arg(QLatin1String(syscall))
                      << QStringLiteral("-e")
                      << QStringLiteral("inject=%1:signal=KILL:when=%2").arg(QLatin1String(syscall)).arg(when);
        arguments << QCoreApplication::applicationFilePath()
                  << QStringLiteral("--gtest_filter=TemplatesKilledSave.ChildChangesTemplates");
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kHomeVariable), home.home());
        environment.insert(QLatin1String(kNameVariable), name);
        environment.insert(QLatin1String(kActionVariable), action);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(m_strace, arguments);
        Outcome outcome;
        if (!child.waitForFinished(60000)) {
            child.kill();
            child.waitForFinished();
            outcome.output = QStringLiteral("the child did not end");
            return outcome;
        }
        outcome.crashed = child.exitStatus() == QProcess::CrashExit || child.exitCode() == 128 + 9;
        outcome.exitCode = child.exitCode();
        outcome.output = QString::fromUtf8(child.readAll());
        return outcome;
    }

    void SetUp() override
    {
        TemplatesWindowTest::SetUp();
        m_strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (m_strace.isEmpty())
            GTEST_SKIP() << "strace is not installed";
        QProcess probe;
        probe.start(m_strace,
                    {QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("true")});
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
            GTEST_SKIP() << "strace cannot trace here (no ptrace)";
    }

    void resetDirectory() const
    {
        for (const QString &name : QDir(home.configDir()).entryList(QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(home.configFile(name));
        for (const QString &name : shippedFiles())
            TempConfigDir::writeBytes(home.configFile(name), shipped(name));
    }

    TemplateList listOnDisk() const { return ConfigClass::ReadTemplatesList(readRecord(configFile())); }

    // Every file LIST names is a whole template.
    void expectListedFilesWhole(const TemplateList &list) const
    {
        for (const QString &stem : list.fileStems) {
            const JsonFileResult templ = ConfigClass().ReadJSON(templateFile(stem));
            EXPECT_TRUE(templ.ok && ConfigClass::isTemplate(templ.object)) << stem.toStdString();
        }
    }

    QString m_strace;
};

TEST_F(TemplatesKilledSaveTest, KilledAddLeavesEverythingWholeAndARetrySucceeds)
{
    const struct
    {
        const char *point;
        const char *syscall;
        int when;
        bool listed; // the new template is in the list afterwards
    } cases[] = {
        {"before the template file is linked into the directory", "linkat", 1, false},
        {"before the new configuration is linked beside the old", "linkat", 2, false},
        {"before the new configuration is renamed over the old", "rename", 1, false},
        {"not at all", nullptr, 0, true},
    };
    ConfigClass cc;
    for (const auto &c : cases) {
        // After a kill, the add again, or another add first.
        for (const bool retry : {true, false}) {
            if (retry && !c.syscall)
                continue;
            SCOPED_TRACE(std::string(c.point) + (retry ? ", then the same add" : ", then another add"));
            resetDirectory();
            const auto before = snapshot(home.configDir(), QDir::Hidden | QDir::System);
            const TemplateList listBefore = listOnDisk();

            const Outcome outcome = runChild(QStringLiteral("add"), QStringLiteral("k2"), c.syscall, c.when);
            EXPECT_EQ(outcome.crashed, c.syscall != nullptr) << outcome.output.toStdString();
            if (!c.syscall) {
                EXPECT_EQ(outcome.exitCode, 0) << outcome.output.toStdString();
            }

            // The configuration is the old or the new one, whole, and lists only what exists.
            const JsonFileResult config = cc.ReadJSON(configFile());
            ASSERT_TRUE(config.ok) << config.message.toStdString();
            const TemplateList list = ConfigClass::ReadTemplatesList(config.object);
            QStringList expected = listBefore.names;
            if (c.listed)
                expected.append(QStringLiteral("K2"));
            EXPECT_EQ(list.names, expected);
            if (!c.listed) {
                EXPECT_EQ(TempConfigDir::readBytes(configFile()), before.value(QStringLiteral("Pelgano.json")));
            }
            expectListedFilesWhole(list);
            // No scan takes anything but whole templates of their own names.
            const TemplateSearch search = cc.Look_For_Templates(ConfigRecord());
            ASSERT_TRUE(search.ok);
            for (const QString &stem : search.templates.fileStems) {
                EXPECT_TRUE(listBefore.fileStems.contains(stem) || stem == QLatin1String("k2")) << stem.toStdString();
                EXPECT_TRUE(cc.LoadTemplate(search.templates.names.at(search.templates.fileStems.indexOf(stem)),
                                            search.templates.names, search.templates.fileStems)
                                .ok)
                    << stem.toStdString();
            }
            // The template file an unfinished add left, when it left one.
            const bool left = !c.listed && search.templates.fileStems.contains(QStringLiteral("k2"));

            // The lock the killed program held does not stand in the next one's way: the same
            // add replaces what the killed one left; another add takes it into the list.
            if (retry) {
                const Outcome again = runChild(QStringLiteral("add"), QStringLiteral("k2"), nullptr, 0);
                EXPECT_EQ(again.exitCode, 0) << again.output.toStdString();
                expected.append(QStringLiteral("K2"));
                EXPECT_EQ(listOnDisk().names, expected);
            }
            const Outcome next = runChild(QStringLiteral("add"), QStringLiteral("k3"), nullptr, 0);
            EXPECT_EQ(next.exitCode, 0) << next.output.toStdString();
            expected.append(QStringLiteral("K3"));
            if (!retry && left)
                expected.append(QStringLiteral("K2"));
            EXPECT_EQ(listOnDisk().names, expected);
            expectListedFilesWhole(listOnDisk());
            if (!retry && left) {
                const Outcome use = runChild(QStringLiteral("use"), QStringLiteral("K2"), nullptr, 0);
                EXPECT_EQ(use.exitCode, 0) << use.output.toStdString();
                expected.removeOne(QStringLiteral("K2"));
                EXPECT_EQ(listOnDisk().names, expected);
            }

            // Nothing is left behind once the next one ran.
            auto after = snapshot(home.configDir(), QDir::Hidden | QDir::System);
            for (const char *changed : {"Pelgano.json", "k2.json", "k3.json"})
                after.remove(QLatin1String(changed));
            auto unchanged = before;
            unchanged.remove(QStringLiteral("Pelgano.json"));
            EXPECT_EQ(after, unchanged);
            EXPECT_EQ(QFile::exists(templateFile(QStringLiteral("k2"))), expected.contains(QStringLiteral("K2")));
        }
    }
}

// An edit from all eight sections to Format and Extra killed at any write: the template can be
// loaded, edited and deleted afterwards, whichever sections the list and the file name.
TEST_F(TemplatesKilledSaveTest, KilledEditLeavesATemplateThatCanBeUsed)
{
    const struct
    {
        const char *point;
        const char *syscall;
        int when;
    } cases[] = {
        {"before the edited template is linked beside the old", "linkat", 1},
        {"before the edited template is renamed over the old", "rename", 1},
        {"before the new configuration is linked beside the old", "linkat", 2},
        {"before the new configuration is renamed over the old", "rename", 2},
        {"not at all", nullptr, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.point);
        resetDirectory();
        const auto before = snapshot(home.configDir(), QDir::Hidden | QDir::System);
        ConfigRecord settings = readRecord(configFile());
        ConfigClass::Delete_Templates_From_Config(settings);

        const Outcome outcome = runChild(QStringLiteral("edit"), kEdited, c.syscall, c.when);
        EXPECT_EQ(outcome.crashed, c.syscall != nullptr) << outcome.output.toStdString();
        expectListedFilesWhole(listOnDisk());

        const Outcome use = runChild(QStringLiteral("use"), kEdited, nullptr, 0);
        EXPECT_EQ(use.exitCode, 0) << use.output.toStdString();
        EXPECT_FALSE(listOnDisk().names.contains(kEdited));
        EXPECT_FALSE(QFile::exists(templateFile(QStringLiteral("SocialProfiles"))));
        // Neither the edit nor the delete changes a setting of the configuration.
        ConfigRecord settingsAfter = readRecord(configFile());
        ConfigClass::Delete_Templates_From_Config(settingsAfter);
        EXPECT_EQ(settingsAfter, settings);
        auto after = snapshot(home.configDir(), QDir::Hidden | QDir::System);
        after.remove(QStringLiteral("Pelgano.json"));
        auto unchanged = before;
        unchanged.remove(QStringLiteral("Pelgano.json"));
        unchanged.remove(QStringLiteral("SocialProfiles.json"));
        EXPECT_EQ(after, unchanged);
    }
}
