// The shipped default configuration with one setting at a time replaced by a
// hostile value, each run in every format: every run either writes a file its
// real reader accepts or refuses with a message; none crashes, hangs or writes
// outside its output directory. Settings no run refuses and that cannot mask
// each other (headings, negative-test keys, column flags) are replaced a group
// at a time, to keep the number of runs modest. Each setting or group is a
// test of its own.

#include "tests/hostile/HostileRun.h"

#include "config/ConfigKeys.h"
#include "tests/support/TempConfigDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QSet>
#include <QTemporaryDir>

#include <ostream>

namespace {

using HostileRun::Outcome;

const QStringList kFormats = {QStringLiteral("CSV"), QStringLiteral("JSON"), QStringLiteral("XML"),
                              QStringLiteral("SQL"), QStringLiteral("Excel")};

struct Hostile
{
    const char *label;
    ConfigValue value;
};

// Names that try to leave the output directory or break a file format.
const QString kEscape = QStringLiteral("/tmp/pgevil-abs");

// ABSOLUTE stands for an absolute path: outside the sandbox for names, which
// may not hold one, inside it for the two directory settings, which may.
QVector<Hostile> hostileValues(const ConfigValue &defaultValue, const QString &absolute)
{
    QVector<Hostile> values = {
        {"wrong type: text", ConfigValue(QStringLiteral("12"))},
        {"wrong type: float", ConfigValue(2.5)},
        {"null", ConfigValue()},
    };
    if (defaultValue.isBoolean()) {
        values.append({"wrong type: integer", ConfigValue(qint64(2))});
        values.append({"wrong type: yes", ConfigValue(QStringLiteral("yes"))});
        return values;
    }
    if (defaultValue.type() == ConfigValue::Type::Integer) {
        values.append({"negative", ConfigValue(qint64(-7))});
        values.append({"zero", ConfigValue(qint64(0))});
        values.append({"int64 max", ConfigValue(std::numeric_limits<qint64>::max())});
        values.append({"float beyond int64", ConfigValue(1e300)});
        values.append({"wrong type: boolean", ConfigValue(true)});
        return values;
    }
    values.append({"wrong type: integer", ConfigValue(qint64(-3))});
    values.append({"empty", ConfigValue(QString())});
    values.append({"outside the list", ConfigValue(QStringLiteral("Bogus"))});
    values.append({"NUL inside", ConfigValue(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))});
    values.append({"non-ASCII", ConfigValue(QStringLiteral("Ünïcødé € Ř 日本"))});
    values.append({"path separators and ..", ConfigValue(QStringLiteral("../pgevil/a\\b"))});
    values.append({"absolute path", ConfigValue(absolute)});
    values.append({"quotes, markup and SQL", ConfigValue(QStringLiteral("x\"'<y>&z]]></a>; DROP TABLE t; --"))});
    values.append({"blanks and controls", ConfigValue(QStringLiteral(" a\tb\r\nc "))});
    values.append({"long", ConfigValue(QString(400, QLatin1Char('x')))});
    return values;
}

// One case: some keys, one hostile value for all of them.
struct Group
{
    QString label;
    QStringList keys;
};

void PrintTo(const Group &group, std::ostream *os) { *os << group.label.toStdString(); }

QVector<Group> groups()
{
    QVector<Group> result;
    const QStringList grouped = ConfigKeys::CNamesFields() + ConfigKeys::NegativeFields() + ConfigKeys::ColumnKeys();
    const QSet<QString> groupedSet(grouped.cbegin(), grouped.cend());
    for (const QString &key : ConfigKeys::DefaultRecord().keys()) {
        if (!groupedSet.contains(key))
            result.append({key, {key}});
    }
    result.append({QStringLiteral("column flags"), ConfigKeys::ColumnKeys()});
    for (const QString &language :
         {QStringLiteral("german"), QStringLiteral("english"), QStringLiteral("french"), QStringLiteral("czech")}) {
        QStringList keys;
        for (const QString &column : ConfigKeys::ColumnKeys())
            keys.append(column + QLatin1Char('_') + language);
        result.append({QStringLiteral("headings ") + language, keys});
    }
    for (const QString &prefix :
         {QStringLiteral("Min"), QStringLiteral("Max"), QStringLiteral("Extra"), QStringLiteral("Neg")}) {
        QStringList keys;
        for (const QString &key : ConfigKeys::NegativeFields()) {
            if (key.startsWith(prefix))
                keys.append(key);
        }
        result.append({prefix + QStringLiteral(" keys"), keys});
    }
    return result;
}

QSet<QString> filesBelow(const QString &root)
{
    QSet<QString> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(QFileInfo(it.next()).absoluteFilePath());
    return files;
}

bool inside(const QString &file, const QString &directory)
{
    const QString dir = QDir::cleanPath(QFileInfo(directory).absoluteFilePath());
    return QDir::cleanPath(QFileInfo(file).absolutePath()) == dir;
}

// Runs every value of one group, each in every format.
void sweep(const Group &group)
{
    TempConfigDir home;
    ASSERT_TRUE(home.isValid());
    QTemporaryDir results;
    ASSERT_TRUE(results.isValid());
    QJsonArray manifest;
    int runs = 0;
    int refused = 0;
    const ConfigValue defaultValue = ConfigKeys::DefaultValue(group.keys.first());
    const bool directory = group.label == QLatin1String("InputPath") || group.label == QLatin1String("OutputPath");
    const QVector<Hostile> values =
        hostileValues(defaultValue, directory ? home.root() + QStringLiteral("/absolute") : kEscape);
    for (int v = 0; v < values.size(); ++v) {
        const Hostile &hostile = values.at(v);
        const QString label = group.label + QStringLiteral(" = ") + QString::fromLatin1(hostile.label);
        SCOPED_TRACE(label.toStdString());
        for (const QString &format : kFormats) {
            // A directory per run below the fake home, emptied after the
            // run so that looking for stray files stays cheap.
            const QString caseDir = home.root() + QStringLiteral("/case");
            ASSERT_TRUE(QDir().mkpath(caseDir));
            ConfigRecord config = HostileRun::baseConfig(caseDir + QStringLiteral("/out"), format);
            for (const QString &key : group.keys)
                config.set(key, hostile.value);
            const QSet<QString> before = filesBelow(home.root());
            const Outcome outcome = HostileRun::run(config, caseDir + QStringLiteral("/run.log"));
            ++runs;
            const QSet<QString> added = filesBelow(home.root()) - before;
            for (const QString &file : added) {
                EXPECT_TRUE(file == caseDir + QStringLiteral("/run.log") || inside(file, outcome.outputDirectory))
                    << format.toStdString() << " wrote " << file.toStdString() << " outside "
                    << outcome.outputDirectory.toStdString();
            }
            if (!outcome.ok) {
                ++refused;
                EXPECT_FALSE(outcome.error.trimmed().isEmpty()) << format.toStdString() << " refused silently";
            } else {
                EXPECT_TRUE(QFileInfo(outcome.resultFile).isFile()) << outcome.resultFile.toStdString();
                EXPECT_TRUE(inside(outcome.resultFile, outcome.outputDirectory));
                // Kept for the readers, who look at all files at the end.
                const QString kept = QDir(results.path()).filePath(QStringLiteral("r%1").arg(runs));
                EXPECT_TRUE(QFile::rename(outcome.resultFile, kept));
                HostileRun::Outcome moved = outcome;
                moved.resultFile = kept;
                manifest.append(HostileRun::manifestEntry(config, moved, label + QLatin1Char(' ') + format));
            }
            for (const QString &file : added)
                QFile::remove(file);
        }
    }
    EXPECT_FALSE(QFileInfo::exists(kEscape));
    EXPECT_FALSE(QFileInfo::exists(kEscape + QStringLiteral(".csv")));
    const QString rejected = HostileRun::readersReject(manifest, results.path());
    EXPECT_TRUE(rejected.isEmpty()) << rejected.toStdString();
    std::printf("%d runs, %d refused, %d files checked by their readers\n", runs, refused, int(manifest.size()));
}

// Each group is a test of its own, so that the runs spread over the cores
// and no single test takes long on a slow or loaded machine.
class SettingsSweep : public ::testing::TestWithParam<Group>
{
};

// The group's label as a test name: letters and digits, the rest as "_".
std::string groupName(const ::testing::TestParamInfo<Group> &info)
{
    std::string name;
    for (const QChar c : info.param.label)
        name += c.isLetterOrNumber() && c.unicode() < 128 ? char(c.unicode()) : '_';
    return name;
}

} // namespace

TEST_P(SettingsSweep, EveryHostileValueInEveryFormat) { sweep(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Settings, SettingsSweep, ::testing::ValuesIn(groups()), groupName);
