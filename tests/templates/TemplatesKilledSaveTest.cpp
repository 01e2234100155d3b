// A template save killed at any point leaves the configuration, its template list and every
// template whole, and nothing that a scan of the directory would take for a template.
#include "tests/templates/TemplatesFixture.h"

#include "config/ConfigClass.h"
#include "resources/PelganoResources.h"
#include "templates/TemplateDialog.h"
#include "templates/TemplatesWidget.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/RequireChild.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace TemplatesTest;

namespace {

const char kHomeVariable[] = "PELGANO_KILLED_SAVE_HOME";
const char kStemVariable[] = "PELGANO_KILLED_SAVE_STEM";

// What a kill of the child leaves, with the directory's files before it.
struct Outcome
{
    bool crashed = false;
    int exitCode = -1;
    QString output;
};

} // namespace

// The program's side: the templates window adds one template, as a user would, in the home
// the parent test names. It runs only as that test's child process.
TEST(TemplatesKilledSave, ChildAddsOneTemplate)
{
    const QString home = qEnvironmentVariable(kHomeVariable);
    if (home.isEmpty())
        GTEST_SKIP() << "runs as the child of KilledSaveLeavesEverythingWhole only";
    PelganoResources::init();
    ScopedFakePlatform platform;
    platform->description = FakePlatform::descriptionMacIntel();
    platform->home = home;
    platform->cwd = home;
    Boxes boxes;
    TemplatesWidget window(QStringLiteral("en"));
    window.show();
    const QString stem = qEnvironmentVariable(kStemVariable);
    const OnTemplateDialog driver([&stem](TemplateDialog *dialog) {
        dialog->templateNameEdit()->setText(stem.toUpper());
        dialog->fileNameEdit()->setText(stem);
        dialog->sectionCheckBox(QStringLiteral("Extra"))->setChecked(true);
        QTest::mouseClick(requireChild<QPushButton>(dialog, QStringLiteral("OkButton")), Qt::LeftButton);
    });
    QTest::mouseClick(requireChild<QPushButton>(&window, "AddTemplate"), Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("Template saved"), QStringLiteral("Configuration saved")}));
}

class TemplatesKilledSaveTest : public TemplatesWindowTest
{
protected:
    // Runs the child under strace, which kills it on entering the WHEN-th call of SYSCALL
    // (none: the save runs to its end).
    Outcome runChild(const QString &stem, const char *syscall, int when) const
    {
        QStringList arguments{QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"),
                              QStringLiteral("/dev/null")};
        if (syscall)
            arguments << QStringLiteral("-e") << QStringLiteral("trace=%1").arg(QLatin1String(syscall))
                      << QStringLiteral("-e")
                      << QStringLiteral("inject=%1:signal=KILL:when=%2").arg(QLatin1String(syscall)).arg(when);
        arguments << QCoreApplication::applicationFilePath()
                  << QStringLiteral("--gtest_filter=TemplatesKilledSave.ChildAddsOneTemplate");
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kHomeVariable), home.home());
        environment.insert(QLatin1String(kStemVariable), stem);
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

    QString m_strace;
};

TEST_F(TemplatesKilledSaveTest, KilledSaveLeavesEverythingWhole)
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
        SCOPED_TRACE(c.point);
        for (const QString &name : QDir(home.configDir()).entryList(QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(home.configFile(name));
        for (const QString &name : shippedFiles())
            TempConfigDir::writeBytes(home.configFile(name), shipped(name));
        const auto before = snapshot(home.configDir(), QDir::Hidden | QDir::System);
        const TemplateList listBefore = ConfigClass::ReadTemplatesList(readRecord(configFile()));

        const Outcome outcome = runChild(QStringLiteral("k2"), c.syscall, c.when);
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
        for (const QString &stem : list.fileStems) {
            const JsonFileResult templ = cc.ReadJSON(templateFile(stem));
            EXPECT_TRUE(templ.ok && ConfigClass::isTemplate(templ.object)) << stem.toStdString();
        }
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

        // The lock the killed program held does not stand in the next one's way, and its save
        // leaves nothing behind once the next one ran.
        const Outcome next = runChild(QStringLiteral("k3"), nullptr, 0);
        EXPECT_EQ(next.exitCode, 0) << next.output.toStdString();
        EXPECT_TRUE(ConfigClass::ReadTemplatesList(readRecord(configFile())).fileStems.contains(QStringLiteral("k3")));
        auto after = snapshot(home.configDir(), QDir::Hidden | QDir::System);
        after.remove(QStringLiteral("Pelgano.json"));
        after.remove(QStringLiteral("k3.json"));
        if (after.contains(QStringLiteral("k2.json"))) {
            const JsonFileResult templ = cc.ReadJSON(templateFile(QStringLiteral("k2")));
            EXPECT_TRUE(templ.ok && ConfigClass::isTemplate(templ.object));
            after.remove(QStringLiteral("k2.json"));
        }
        auto unchanged = before;
        unchanged.remove(QStringLiteral("Pelgano.json"));
        EXPECT_EQ(after, unchanged);
    }
}
