// The configuration files shipped in ConfigData/: the default configuration
// and the templates load, pass the completeness check, and the default
// configuration is a fresh one listing exactly the shipped templates.

#include "config/CheckConfig.h"
#include "config/ConfigClass.h"
#include "config/ConfigKeys.h"
#include "config/Log.h"
#include "engine/run/GenerationRun.h"
#include "platform/RandomSource.h"
#include "tests/support/TempConfigDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

namespace {

const QString kShipped = QStringLiteral(PELGANO_SOURCE_DIR "/ConfigData");

// QDir gives an empty list for a folder that does not exist, and the loops over it would then
// check nothing and pass. DefaultConfigurationAndTemplatesAreShipped rules that out by asking for
// Pelgano.json and at least three templates.
QStringList shippedFiles() { return QDir(kShipped).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name); }

// A failed read is only recorded as a failure here; the caller still gets the object and goes on,
// so its later comparisons may fail as well.
ConfigRecord readShipped(const QString &name)
{
    const JsonFileResult read = ConfigClass().ReadJSON(kShipped + QLatin1Char('/') + name);
    EXPECT_TRUE(read.ok) << name.toStdString();
    return read.object;
}

// Every JSON file in the folder apart from the default configuration counts as a template, so a
// new file is picked up by these tests without being named here.
QStringList templateFiles()
{
    QStringList names = shippedFiles();
    names.removeAll(QStringLiteral("Pelgano.json"));
    return names;
}

QStringList datasetCodes()
{
    // The countries the output dialog can offer: the rows of the Countries table.
    QFile file(QStringLiteral(PELGANO_SOURCE_DIR "/data/tables/Countries.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList codes;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The first two lines are headers. Only the first field is kept, so a row that begins with
    // "DE;" adds "DE".
    for (int i = 2; i < lines.size(); ++i)
        codes.append(lines.at(i).section(QLatin1Char(';'), 0, 0));
    return codes;
}

} // namespace

TEST(ShippedConfig, DefaultConfigurationAndTemplatesAreShipped)
{
    const QStringList files = shippedFiles();
    EXPECT_TRUE(files.contains(QStringLiteral("Pelgano.json")));
    EXPECT_GE(templateFiles().size(), 3);
}

TEST(ShippedConfig, EveryFilePassesTheCompletenessCheck)
{
    for (const QString &name : shippedFiles()) {
        // The check gives both a verdict and the list of what is lacking; the list goes into the
        // failure message so that the incomplete entries can be named.
        const auto [complete, missing] = CheckConfig().Check(kShipped + QLatin1Char('/') + name);
        EXPECT_TRUE(complete) << name.toStdString() << " lacks " << missing.join(QStringLiteral(", ")).toStdString();
    }
}

TEST(ShippedConfig, DefaultConfigurationIsFreshWithTheShippedTemplates)
{
    ConfigRecord shipped = readShipped(QStringLiteral("Pelgano.json"));
    // The list has to be read first: the next call strips the template entries from the same
    // record, and only what is left is compared with the default record.
    const TemplateList list = ConfigClass::ReadTemplatesList(shipped);
    ConfigClass::Delete_Templates_From_Config(shipped);
    EXPECT_EQ(shipped, ConfigKeys::DefaultRecord());

    QSet<QString> listed;
    // The three lists are parallel: index i stands for one template in names, fileStems and
    // included.
    for (int i = 0; i < list.names.size(); ++i) {
        const QString file = list.fileStems.at(i) + QStringLiteral(".json");
        listed.insert(file);
        const ConfigRecord templ = readShipped(file);
        EXPECT_EQ(templ.text(QStringLiteral("Template")), list.names.at(i));
        EXPECT_EQ(templ.text(QStringLiteral("Templateincluded")), list.included.at(i));
    }
    const QStringList templates = templateFiles();
    // Comparing sets finds a difference both ways, a template file the configuration does not list
    // and a listed one that is not in the folder. The order of the entries plays no part.
    EXPECT_EQ(listed, QSet<QString>(templates.begin(), templates.end()));
}

TEST(ShippedConfig, InitConfigOverTheShippedTemplatesWritesTheShippedFile)
{
    TempConfigDir dir;
    ASSERT_TRUE(dir.isValid());
    // Pelgano.json is not copied, so the file read back below can only come from InitConfig, which
    // has to find these templates itself.
    for (const QString &name : templateFiles())
        ASSERT_TRUE(QFile::copy(kShipped + QLatin1Char('/') + name, dir.configFile(name)));
    ConfigClass storage;
    ASSERT_TRUE(storage.InitConfig());
    ConfigRecord written = storage.ReadJSON(dir.configFile(QStringLiteral("Pelgano.json"))).object;
    ConfigRecord shipped = readShipped(QStringLiteral("Pelgano.json"));
    // The listing order of a directory is the file system's; compare as sets.
    const TemplateList a = ConfigClass::ReadTemplatesList(written);
    const TemplateList b = ConfigClass::ReadTemplatesList(shipped);
    EXPECT_EQ(QSet<QString>(a.fileStems.begin(), a.fileStems.end()),
              QSet<QString>(b.fileStems.begin(), b.fileStems.end()));
    // The template entries were compared above without regard to order. They are taken out of both
    // records here so that the rest can be compared exactly.
    ConfigClass::Delete_Templates_From_Config(written);
    ConfigClass::Delete_Templates_From_Config(shipped);
    EXPECT_EQ(written, shipped);
}

TEST(ShippedConfig, TemplatesSelectColumnsConsistentlyForShippedCountries)
{
    const QStringList columns = ConfigClass::ListOfAllColumns();
    // Parallel to columns: codes.at(i) is the code that stands for columns.at(i) inside
    // ColumnOrder.
    const QStringList codes = ConfigClass::ListOfChars();
    const QStringList countries = datasetCodes();
    for (const QString &name : templateFiles()) {
        SCOPED_TRACE(name.toStdString());
        const ConfigRecord templ = readShipped(name);
        EXPECT_TRUE(ConfigClass::isTemplate(templ));
        for (const QString &section : ConfigKeys::SectionNames())
            EXPECT_TRUE(templ.text(QStringLiteral("Templateincluded")).contains(section)) << section.toStdString();
        const QString order = templ.text(QStringLiteral("ColumnOrder"));
        EXPECT_FALSE(order.isEmpty());
        // A column is selected in two places, by its own flag and by its code in ColumnOrder. Both
        // must agree for each column: a flag without the code fails, and so does a code without
        // the flag.
        for (int i = 0; i < columns.size(); ++i)
            EXPECT_EQ(templ.boolean(columns.at(i)), order.contains(codes.at(i))) << columns.at(i).toStdString();
        // An empty Dataset splits into one empty string, which is looked up like any other code,
        // so a template without countries does not slip through.
        for (const QString &code : templ.text(QStringLiteral("Dataset")).split(QLatin1Char(';')))
            EXPECT_TRUE(countries.contains(code)) << code.toStdString();
    }
}

// The script prints the number of records it finds. CSV and Excel subtract the heading row, so 41
// rows give 40; JSON counts the elements, SQL the rows of the first table, and XML the root's
// direct children named by the third argument. A format without a branch prints nothing, which
// fails the comparison with 40.
TEST(ShippedConfig, EveryTemplateRunsOverTheShippedDataSet)
{
    // Each template laid over a fresh configuration makes a result file that
    // an independent reader accepts with one record per configured record.
    const QString reader = QStringLiteral(R"(
import csv, json, sqlite3, sys
import xml.etree.ElementTree as ET
path, kind, record = sys.argv[1], sys.argv[2], sys.argv[3]
if kind == 'CSV':
    with open(path, encoding='utf-8', newline='') as f:
        rows = list(csv.reader(f, delimiter=';'))
    print(len(rows) - 1)
elif kind == 'JSON':
    with open(path, encoding='utf-8') as f:
        print(len(json.load(f)))
elif kind == 'SQL':
    db = sqlite3.connect(':memory:')
    with open(path, encoding='utf-8') as f:
        db.executescript(f.read())
    table = db.execute("select name from sqlite_master where type='table'").fetchone()[0]
    print(db.execute('select count(*) from "%s"' % table).fetchone()[0])
elif kind == 'XML':
    print(len(ET.parse(path).getroot().findall(record)))
elif kind == 'Excel':
    import openpyxl
    print(openpyxl.load_workbook(path).active.max_row - 1)
)");
    for (const QString &name : templateFiles()) {
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir output;
        ASSERT_TRUE(output.isValid());
        ConfigRecord config = ConfigKeys::DefaultRecord();
        // The template goes in before the paths and the record count, so that the values set below
        // win over whatever it carries.
        ConfigClass::ExchangeTempInConfig(readShipped(name), config);
        config.set(QStringLiteral("InputPath"), QStringLiteral(PELGANO_RUNTIME_DIR "/TestData"));
        config.set(QStringLiteral("OutputPath"), output.path());
        config.set(QStringLiteral("NumberRecords"), 40);
        // Seeding again for each template makes its draws repeatable and independent of the
        // templates run before it.
        RandomSource::seed(7);
        Log log;
        GenerationRun run(config, log, QDir(output.path()).filePath(QStringLiteral("run.log")));
        const QString result = run.Run({});
        // An empty result means that the run failed. The fatal assertion ends the whole test, so
        // the templates after this one are not tried.
        ASSERT_FALSE(result.isEmpty()) << run.errorString().toStdString();

        QProcess python;
        // With -c the arguments after the script become sys.argv[1] to sys.argv[3]: the result
        // file, the format and the XML record name, in the order in which the script unpacks them.
        python.start(QStringLiteral(PELGANO_PYTHON),
                     {QStringLiteral("-c"), reader, result, config.text(QStringLiteral("OutputFormat")),
                      config.text(QStringLiteral("XMLRecord"))});
        // The wait also returns false when the interpreter could not be started, so the exit code
        // and output below are read only after a real run.
        ASSERT_TRUE(python.waitForFinished(60000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), QStringLiteral("40"));
    }
}
