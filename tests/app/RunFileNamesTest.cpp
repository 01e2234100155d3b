// Run-log and result names a configuration may not use: names that leave the
// output directory or hold control characters, and names of files the
// configuration lives on. Each case goes through the console run (the real
// pelgano-generate as a child process) and through the main window's
// Generate; both must refuse with a message and leave every file as it was.
// So must settings whose result would be placeholders or a file its reader
// refuses: country codes without data, characters of ColumnOrder that name no
// column, names holding control characters, SQL names PostgreSQL or MariaDB
// refuse, workbook cells beyond the format's limit, Bitcoin-style address
// lengths no address has. The console run ends every refusal with status 2.

#include "app/MainWindow.h"
#include "config/ConfigClass.h"
#include "config/ConfigRecord.h"
#include "engine/rundialog/RunClassDialog.h"
#include "platform/LinuxPlatform.h"
#include "platform/ModalSeam.h"
#include "resources/PelganoResources.h"

#include "tests/app/ConsoleRun.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/TempConfigDir.h"
#include "tests/support/TriggerAction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMessageBox>
#include <QProcess>

#include <cctype>
#include <memory>
#include <ostream>

namespace {

const QString kShipped = QStringLiteral(PELGANO_SOURCE_DIR "/ConfigData");
const QString kTestData = QStringLiteral(PELGANO_RUNTIME_DIR "/TestData");

// Placeholders in the values: {C} the configuration directory as the program
// sees it, {O} the output directory, {R} the temporary root.
struct Case
{
    const char *label;
    QList<QPair<const char *, QString>> settings;
    const char *message; // part of the refusal
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.label; }

QString nul() { return QString(QChar(0)); }

const QList<Case> &cases()
{
    static const QList<Case> all = {
        {"log climbs out", {{"Logfile", "../../victim"}}, "run-log name"},
        {"log absolute", {{"Logfile", "{R}/victim"}}, "run-log name"},
        {"log with NUL", {{"Logfile", "Pel" + nul() + "gano"}}, "run-log name"},
        {"log with newline", {{"LogFileEnding", ".log\nx"}}, "run-log name"},
        {"result climbs out", {{"Resultfile", "../../victim"}}, "result file name"},
        {"result absolute", {{"Resultfile", "{R}/victim"}}, "result file name"},
        {"result with NUL", {{"Resultfile", "Pel" + nul() + "gano"}}, "result file name"},
        {"result with newline", {{"Resultfile", "Pel\ngano"}}, "result file name"},
        {"result is the configuration",
         {{"OutputPath", "{C}"}, {"OutputFormat", "JSON"}},
         "ConfigData/Pelgano.json, a file of the configuration"},
        {"result is a template",
         {{"OutputPath", "{C}"}, {"OutputFormat", "JSON"}, {"Resultfile", "AddressBook"}},
         "ConfigData/AddressBook.json, a file of the configuration"},
        {"result is the language file",
         {{"OutputPath", "{C}"}, {"OutputFormat", "JSON"}, {"Resultfile", "language"}, {"JSONFile", ".txt"}},
         "ConfigData/language.txt, a file of the configuration"},
        {"log is the configuration",
         {{"OutputPath", "{C}"}, {"LogFileEnding", ".json"}},
         "ConfigData/Pelgano.json, a file of the configuration"},
        {"log is a template",
         {{"OutputPath", "{C}"}, {"Logfile", "SocialProfiles"}, {"LogFileEnding", ".json"}},
         "ConfigData/SocialProfiles.json, a file of the configuration"},
        {"log is the language file",
         {{"OutputPath", "{C}"}, {"Logfile", "language"}, {"LogFileEnding", ".txt"}},
         "ConfigData/language.txt, a file of the configuration"},
        {"result is the log", {{"OutputFormat", "JSON"}, {"JSONFile", ".log"}}, "would be one file"},
    };
    return all;
}

// Settings no run takes, whatever files there are.
const QList<Case> &settingCases()
{
    const auto bytes = [](const char *unit, int times) { return QString::fromUtf8(unit).repeated(times); };
    static const QList<Case> all = {
        {"lower-case code", {{"Dataset", "de"}}, "without data files in"},
        {"code with a blank", {{"Dataset", " DE"}}, "country code without data files in"},
        {"unknown code", {{"Dataset", "XX"}}, ": \"XX\""},
        {"unknown code among known", {{"Dataset", "DE;XX;FR;X" + nul()}}, ": \"XX\", \"X<U+0000>\""},
        {"unknown column code", {{"ColumnOrder", "FL?"}}, "ColumnOrder holds a code that no column has: \"?\""},
        {"empty table name", {{"OutputFormat", "SQL"}, {"tableName", ""}}, "The table name \"\" (tableName) is empty"},
        {"blank table name", {{"OutputFormat", "SQL"}, {"tableName", " "}}, "\" \" (tableName) ends in a blank"},
        {"table name ends in a blank",
         {{"OutputFormat", "SQL"}, {"tableName", "Pelgano "}},
         "\"Pelgano \" (tableName) ends in a blank"},
        {"table name outside the BMP",
         {{"OutputFormat", "SQL"}, {"tableName", "Data\U0001F600"}},
         "outside the Basic Multilingual Plane"},
        {"table name of 64 bytes",
         {{"OutputFormat", "SQL"}, {"tableName", bytes("T", 64)}},
         "(tableName) is 64 bytes long; the limit is 63 bytes"},
        {"heading of 64 bytes",
         {{"OutputFormat", "SQL"}, {"Forename_german", bytes("\u6F22", 21) + "x"}},
         "(the heading of Forename) is 64 bytes long; the limit is 63 bytes"},
        {"heading outside the BMP",
         {{"OutputFormat", "SQL"}, {"Lastname_german", "Name\U0001F600"}},
         "(the heading of Lastname) holds a character outside the Basic Multilingual Plane"},
        {"NUL in a CSV heading",
         {{"Forename_german", "Vor" + nul() + "name"}},
         "The heading of Forename, \"Vor<U+0000>name\", holds a control character"},
        {"NUL in a workbook heading",
         {{"OutputFormat", "XLSX"}, {"Forename_german", "Vor" + nul() + "name"}},
         "\"Vor<U+0000>name\", holds a control character"},
        {"NUL in an SQL heading",
         {{"OutputFormat", "SQL"}, {"Forename_german", "Vor" + nul() + "name"}},
         "\"Vor<U+0000>name\", holds a control character"},
        {"NUL in an XML heading",
         {{"OutputFormat", "XML"}, {"Forename_german", "Vor" + nul() + "name"}},
         "\"Vor<U+0000>name\", holds a control character"},
        {"NUL in a JSON heading",
         {{"OutputFormat", "JSON"}, {"Forename_german", "Vor" + nul() + "name"}},
         "\"Vor<U+0000>name\", holds a control character"},
        {"line break in the root",
         {{"OutputFormat", "XML"}, {"XMLRoot", "Data\nset"}},
         "XMLRoot \"Data<U+000A>set\" holds a control character"},
        {"DEL in the record name",
         {{"OutputFormat", "XML"}, {"XMLRecord", "Record\x7f"}},
         "XMLRecord \"Record<U+007F>\" holds a control character"},
        {"long texts beyond a workbook cell",
         {{"OutputFormat", "Excel"}, {"ColumnOrder", "FLJ"}, {"MaxLongText", "40000"}},
         "MaxLongText is 40000; a workbook cell holds at most 32767 characters"},
        {"heading beyond a workbook cell",
         {{"OutputFormat", "Excel"}, {"Forename_german", bytes("x", 32768)}},
         "The heading of Forename has 32768 characters; a workbook cell holds at most 32767"},
        {"Bitcoin lengths no address has",
         {{"ColumnOrder", "FLK"}, {"MinBitcoin", "36"}, {"MaxBitcoin", "40"}},
         "MinBitcoin 36 to MaxBitcoin 40 lies outside the lengths a Bitcoin address can have, 26 to 34 characters"},
        {"tab in the table name",
         {{"OutputFormat", "SQL"}, {"tableName", "Pel\tgano"}},
         "tableName \"Pel<U+0009>gano\" holds a control character"},
    };
    return all;
}

using ConsoleRun::snapshot;

// The configuration directory CONFIGDIR filled with the shipped files and
// language.txt; Pelgano.json holds CASE's settings.
void prepare(const Case &c, const QString &configDir, const QString &seenConfigDir, const QString &output,
             const QString &root)
{
    ASSERT_TRUE(QDir().mkpath(configDir));
    ASSERT_TRUE(QDir().mkpath(output));
    for (const QString &name : QDir(kShipped).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(kShipped + QLatin1Char('/') + name, configDir + QLatin1Char('/') + name));
    ASSERT_TRUE(TempConfigDir::writeBytes(configDir + QStringLiteral("/language.txt"), ":/languages/en"));
    // An earlier run's log, which a run appends to.
    ASSERT_TRUE(TempConfigDir::writeBytes(output + QStringLiteral("/Pelgano.log"), "an earlier run\n"));

    ConfigClass storage;
    const JsonFileResult shipped = storage.ReadJSON(kShipped + QStringLiteral("/Pelgano.json"));
    ASSERT_TRUE(shipped.ok);
    ConfigRecord config = shipped.object;
    config.set(QStringLiteral("InputPath"), kTestData);
    config.set(QStringLiteral("OutputPath"), output);
    config.set(QStringLiteral("Dataset"), QStringLiteral("DE"));
    config.set(QStringLiteral("NumberRecords"), 2);
    for (const auto &[key, value] : c.settings) {
        QString resolved = value;
        resolved.replace(QStringLiteral("{C}"), seenConfigDir)
            .replace(QStringLiteral("{O}"), output)
            .replace(QStringLiteral("{R}"), root);
        config.set(QLatin1String(key), resolved);
    }
    ASSERT_TRUE(storage.WriteJSON(configDir + QStringLiteral("/Pelgano.json"), config).ok);
}

// How to give the console run a configuration directory of its own: the
// system's (/var/opt/ConfigData on Linux) is replaced in a private mount
// namespace. Empty when this machine cannot.
QStringList namespacePrefix()
{
    for (const QStringList &prefix : {QStringList{QStringLiteral("--mount"), QStringLiteral("--map-root-user")},
                                      QStringList{QStringLiteral("--mount")}}) {
        QProcess probe;
        probe.start(QStringLiteral("unshare"), prefix + QStringList{QStringLiteral("true")});
        if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return prefix;
    }
    return {};
}

class RunFileNames : public ::testing::TestWithParam<Case>
{
protected:
    static void SetUpTestSuite() { PelganoResources::init(); }
};

TEST_P(RunFileNames, TheConsoleRunRefusesAndChangesNoFile)
{
    static const QStringList prefix = namespacePrefix();
    if (prefix.isEmpty())
        GTEST_SKIP() << "unshare cannot make a mount namespace here";
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Inside the namespace ROOT/opt stands at /var/opt.
    const QString configDir = root.filePath(QStringLiteral("opt/ConfigData"));
    const QString seenConfigDir = QStringLiteral("/var/opt/ConfigData");
    const QString output = root.filePath(QStringLiteral("home/out"));
    ASSERT_NO_FATAL_FAILURE(prepare(GetParam(), configDir, seenConfigDir, output, root.path()));
    const QMap<QString, QByteArray> before = snapshot(root.path());

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QLatin1String(LinuxPlatform::testConfigBaseVariable)); // /var/opt is the namespace's own
    run.setProcessEnvironment(env);
    run.setWorkingDirectory(root.path());
    run.start(QStringLiteral("unshare"),
              prefix
                  + QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                                QStringLiteral("mount --bind \"$1\" /var/opt && shift && exec \"$@\""),
                                QStringLiteral("sh"), root.filePath(QStringLiteral("opt")),
                                QStringLiteral(PELGANO_RUNTIME_DIR "/pelgano-generate"),
                                seenConfigDir + QStringLiteral("/Pelgano.json")});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(run.readAllStandardError());
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    // A name no run may write and a setting no run takes are refused alike.
    EXPECT_EQ(run.exitCode(), 2);
    EXPECT_TRUE(errors.contains(QStringLiteral("pelgano-generate: the run cannot start: "))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QString::fromUtf8(GetParam().message))) << errors.toStdString();
    EXPECT_EQ(snapshot(root.path()), before);
}

TEST_P(RunFileNames, TheWindowRefusesAndChangesNoFile)
{
    TempConfigDir home;
    ASSERT_TRUE(home.isValid());
    const QString output = home.home() + QStringLiteral("/out");
    ASSERT_NO_FATAL_FAILURE(prepare(GetParam(), home.configDir(), home.configDir(), output, home.root()));

    auto window = std::make_unique<MainWindow>();
    window->show();
    // The configuration is complete: no question comes.
    ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionLoad")));
    ASSERT_FALSE(window->record().isEmpty());
    const QMap<QString, QByteArray> before = snapshot(home.root());

    // One box says why; a preview of a run that should not have been is closed and fails.
    ModalSeam::clearRecorded();
    ModalSeam::setNextAnswer(QMessageBox::Ok);
    ModalDriver<RunClassDialog> preview;
    ASSERT_TRUE(triggerAction(*window, QStringLiteral("actionGenerate")));
    EXPECT_FALSE(preview.handled());
    ASSERT_EQ(ModalSeam::recorded().size(), 1);
    const ModalSeam::Shown &box = ModalSeam::recorded().at(0);
    EXPECT_EQ(box.icon, QStringLiteral("Critical"));
    EXPECT_TRUE((box.text + QLatin1Char('\n') + box.detail).contains(QString::fromUtf8(GetParam().message)))
        << (box.text + QLatin1Char('\n') + box.detail).toStdString();
    EXPECT_FALSE(window->isRunning());
    window.reset();
    EXPECT_EQ(snapshot(home.root()), before);
}

// Headings holding what readers take for escapes (_x and one to four hex
// digits and _) reach the workbook's reader as they were typed: the console
// run writes the workbook, openpyxl reads it, decoding as Excel and as
// LibreOffice do.
TEST(RunSettingsConsole, WorkbookHeadingsThatLookLikeEscapesReadBack)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString configDir = root.filePath(QStringLiteral("config"));
    const QString output = root.filePath(QStringLiteral("out"));
    const QStringList headings = {QStringLiteral("I{Gzh_xE_i"), QStringLiteral("a_xE_b _x3_"),
                                  QStringLiteral("_x005F_ _x1_x22_x0041_")};
    const Case c = {"escapes",
                    {{"OutputFormat", "XLSX"},
                     {"Salutation_german", headings.at(0)},
                     {"Forename_german", headings.at(1)},
                     {"Lastname_german", headings.at(2)}},
                    ""};
    ASSERT_NO_FATAL_FAILURE(prepare(c, configDir, configDir, output, root.path()));
    // The title row alone: the texts to compare are the headings.
    ConfigClass storage;
    const QString configFile = configDir + QStringLiteral("/Pelgano.json");
    JsonFileResult written = storage.ReadJSON(configFile);
    ASSERT_TRUE(written.ok);
    written.object.set(QStringLiteral("NumberRecords"), 0);
    ASSERT_TRUE(storage.WriteJSON(configFile, written.object).ok);

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(env);
    run.start(QStringLiteral(PELGANO_RUNTIME_DIR "/pelgano-generate"), {configFile});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();

    QJsonObject expected;
    expected[QStringLiteral("sheet")] = QStringLiteral("Pelgano");
    expected[QStringLiteral("rows")] = QJsonArray{QJsonArray::fromStringList(headings)};
    const QString expectedPath = root.filePath(QStringLiteral("expected.json"));
    ASSERT_TRUE(TempConfigDir::writeBytes(expectedPath, QJsonDocument(expected).toJson()));
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral(PELGANO_PYTHON),
                 {QStringLiteral(PELGANO_SOURCE_DIR "/tests/oracles/check_xlsx.py"),
                  output + QStringLiteral("/Pelgano.xlsx"), expectedPath});
    ASSERT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAll().toStdString();
}

// A configuration file that lacks keys would run with their defaults in
// silence (20 records into ~/ResultData): the console run names the missing
// keys, as the window's completeness question does, and does not run.
TEST(RunSettingsConsole, AConfigurationThatLacksKeysIsRefusedWithTheirNames)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString output = root.filePath(QStringLiteral("out"));
    struct
    {
        QStringList removed;
        const char *named;
    } cases[] = {
        {{QStringLiteral("NumberRecords"), QStringLiteral("OutputPath")},
         "lacks 2 of the keys a run reads: OutputPath, NumberRecords"},
        {{QStringLiteral("MaxBitcoin")}, "lacks 1 of the keys a run reads: MaxBitcoin"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.named);
        ConfigRecord config = ConsoleRun::config(output, QStringLiteral("CSV"), 3);
        for (const QString &key : c.removed)
            config.remove(key);
        const QString configFile = root.filePath(QStringLiteral("Pelgano.json"));
        const QMap<QString, QByteArray> before = snapshot(root.path());
        QProcess run;
        ConsoleRun::start(run, config, configFile, root.path());
        ASSERT_TRUE(run.waitForFinished(60000));
        const QString errors = QString::fromLocal8Bit(run.readAllStandardError());
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 2) << errors.toStdString();
        EXPECT_TRUE(errors.contains(QString::fromLatin1(c.named))) << errors.toStdString();
        EXPECT_TRUE(run.readAllStandardOutput().isEmpty());
        // Only the configuration file written for the case is new.
        QMap<QString, QByteArray> after = snapshot(root.path());
        after.remove(configFile);
        QMap<QString, QByteArray> expected = before;
        expected.remove(configFile);
        EXPECT_EQ(after, expected);
    }
}

std::string caseName(const ::testing::TestParamInfo<Case> &info)
{
    std::string name;
    for (const char c : std::string(info.param.label))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Names, RunFileNames, ::testing::ValuesIn(cases()), caseName);
INSTANTIATE_TEST_SUITE_P(Settings, RunFileNames, ::testing::ValuesIn(settingCases()), caseName);

} // namespace
