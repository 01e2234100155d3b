// Settings a run must not take at face value: an unknown line break,
// delimiter or quote stands for its default and the run log says so; a run
// without any known column is refused instead of writing an empty file.

#include "tests/hostile/HostileRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(RunSettings, UnknownFormatSettingsStandForTheirDefaults)
{
    struct Case
    {
        const char *key;
        const char *value;
        const char *logLine;
    };
    const Case cases[] = {
        {"LineBreak", "crlf", "LineBreak \"crlf\" is unknown; the default CRLF is used"},
        {"LineBreak", "", "LineBreak \"\" is unknown; the default CRLF is used"},
        {"Delimiter", "COMMA", "Delimiter \"COMMA\" is unknown; the default SEMICOLON is used"},
        {"Quote", "Backtick", "Quote \"Backtick\" is unknown; the default No is used"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        QTemporaryDir dir;
        ConfigRecord config = HostileRun::baseConfig(dir.path(), QStringLiteral("CSV"));
        config.set(QStringLiteral("ColumnOrder"), QStringLiteral("FLN"));
        config.set(QStringLiteral("NumberRecords"), 3);
        config.set(QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        const QString log = dir.filePath(QStringLiteral("run.log"));
        const HostileRun::Outcome outcome = HostileRun::run(config, log);
        ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
        const QList<QByteArray> lines = readAll(outcome.resultFile).split('\n');
        // The heading and three records, each ending in CR LF, fields split at ";".
        ASSERT_EQ(lines.size(), 5);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(lines.at(i).endsWith('\r')) << lines.at(i).toStdString();
            EXPECT_EQ(lines.at(i).count(';'), 2) << lines.at(i).toStdString();
            // Unquoted: no field is wrapped in quotes (a name such as O'Connor
            // may hold an apostrophe of its own).
            for (const QByteArray &field : lines.at(i).trimmed().split(';'))
                EXPECT_FALSE(field.startsWith('\'') || field.startsWith('"')) << lines.at(i).toStdString();
        }
        EXPECT_TRUE(lines.last().isEmpty());
        EXPECT_TRUE(readAll(log).contains(QByteArray(c.logLine))) << readAll(log).toStdString();
    }
}

TEST(RunSettings, NoColumnSelectedRefusesTheRun)
{
    // Characters that name no column are refused before the run log opens.
    const struct
    {
        const char *order;
        const char *message;
        bool logged;
    } cases[] = {
        {"", "No column is selected", true},
        {"?!#", "ColumnOrder holds codes that no column has: \"?\", \"!\", \"#\"", false},
        {" ", "ColumnOrder holds a code that no column has: \" \"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.order);
        QTemporaryDir dir;
        ConfigRecord config = HostileRun::baseConfig(dir.path(), QStringLiteral("CSV"));
        config.set(QStringLiteral("ColumnOrder"), QString::fromLatin1(c.order));
        const HostileRun::Outcome outcome = HostileRun::run(config, dir.filePath(QStringLiteral("run.log")));
        EXPECT_FALSE(outcome.ok);
        EXPECT_TRUE(outcome.error.contains(QString::fromLatin1(c.message))) << outcome.error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Pelgano.csv"))));
        EXPECT_EQ(QFileInfo::exists(dir.filePath(QStringLiteral("run.log"))), c.logged);
        if (c.logged) {
            EXPECT_TRUE(
                readAll(dir.filePath(QStringLiteral("run.log"))).contains("RUN STOPPED: " + QByteArray(c.message)));
        }
    }
}

TEST(RunSettings, OverlongColumnOrderOrDatasetIsRefused)
{
    // Far beyond any real value: each would have the run build millions of
    // output columns or read the same country's files millions of times.
    const struct
    {
        const char *key;
        QString value;
        const char *message;
    } cases[] = {
        {"ColumnOrder", HostileRun::allColumns().repeated(5), "ColumnOrder holds 175 characters"},
        {"ColumnOrder", QStringLiteral("F").repeated(4000000), "ColumnOrder holds 4000000 characters"},
        {"Dataset", QStringLiteral("DE;").repeated(181), "Dataset names 181 countries"},
        {"Dataset", QStringLiteral("DE;").repeated(2000000), "Dataset names 2000000 countries"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " of " + std::to_string(c.value.size()) + " characters");
        QTemporaryDir dir;
        ConfigRecord config = HostileRun::baseConfig(dir.path(), QStringLiteral("CSV"));
        config.set(QString::fromLatin1(c.key), c.value);
        const QString log = dir.filePath(QStringLiteral("run.log"));
        const HostileRun::Outcome outcome = HostileRun::run(config, log);
        EXPECT_FALSE(outcome.ok);
        EXPECT_TRUE(outcome.error.contains(QLatin1String(c.message))) << outcome.error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Pelgano.csv"))));
        EXPECT_TRUE(readAll(log).contains("RUN STOPPED: " + QByteArray(c.message)));
    }

    // Up to the bounds the run goes on: every code four times over, and each
    // of two countries named ninety times.
    QTemporaryDir dir;
    ConfigRecord config = HostileRun::baseConfig(dir.path(), QStringLiteral("CSV"));
    config.set(QStringLiteral("ColumnOrder"), HostileRun::allColumns().repeated(4));
    config.set(QStringLiteral("Dataset"), QStringLiteral("DE;FR;").repeated(90));
    const HostileRun::Outcome outcome = HostileRun::run(config, dir.filePath(QStringLiteral("run.log")));
    EXPECT_TRUE(outcome.ok) << outcome.error.toStdString();
}

TEST(RunSettings, ACountryNamedTwiceIsReadOnce)
{
    // Its files are read and decrypted for its first share; the later
    // shares draw from the same tables.
    QTemporaryDir dir;
    ConfigRecord config = HostileRun::baseConfig(dir.path(), QStringLiteral("CSV"));
    const QString country = ConfigKeys::ColumnChars().at(ConfigKeys::ColumnKeys().indexOf(QStringLiteral("Country")));
    config.set(QStringLiteral("ColumnOrder"), country);
    config.set(QStringLiteral("Dataset"), QStringLiteral("DE;FR;DE;DE"));
    config.set(QStringLiteral("NumberRecords"), 8);
    const QString log = dir.filePath(QStringLiteral("run.log"));
    const HostileRun::Outcome outcome = HostileRun::run(config, log);
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    const QByteArray text = readAll(log);
    EXPECT_EQ(text.count("READ COUNTRY DATA - START"), 2) << text.toStdString();
    EXPECT_EQ(text.count("READ COUNTRY DATA: DE_Address ("), 1);
    EXPECT_EQ(text.count("READ COUNTRY DATA: DE_Streetnames ("), 1);
    EXPECT_EQ(text.count("START NEW COUNTRY = DE"), 3);
    // Two records per share: 1-2 German, 3-4 French, 5-8 German again.
    ASSERT_EQ(outcome.sqlRows.size(), 8);
    const auto countryOf = [&](int row) { return outcome.sqlRows.at(row).toArray().at(0).toString(); };
    EXPECT_EQ(countryOf(0), QStringLiteral("Germany"));
    EXPECT_EQ(countryOf(2), QStringLiteral("France"));
    for (const int row : {1, 4, 5, 6, 7})
        EXPECT_EQ(countryOf(row), QStringLiteral("Germany")) << row;
    EXPECT_EQ(countryOf(3), QStringLiteral("France"));
}

TEST(RunSettings, NumbersOutOfRangeAreNamedWithTheRangeAndTheValue)
{
    const struct
    {
        const char *key;
        ConfigValue value;
        const char *message; // empty: the run goes on
    } cases[] = {
        {"NumberRecords", ConfigValue(1e18),
         "NumberRecords is 1e+18, out of range: it must lie between 0 and 100000000"},
        {"NumberRecords", ConfigValue(qint64(-2147483649)),
         "NumberRecords is -2147483649, out of range: it must lie between 0 and 100000000"},
        {"NumberRecords", ConfigValue(-1.0),
         "NumberRecords is -1.0, out of range: it must lie between 0 and 100000000"},
        {"NumberRecords", ConfigValue(2.5), "NumberRecords is not a whole number of records"},
        // A float beyond 64 bits once read as 0 and ran.
        {"StartNumberSequence", ConfigValue(18446744073709551616.0),
         "StartNumberSequence is 1.8446744073709552e+19, out of range: it must lie between -1000000000000000 and "
         "1000000000000000"},
        {"StartNumberSequence", ConfigValue(-9223372036854775808.0),
         "StartNumberSequence is -9.223372036854776e+18, out of range"},
        {"StartNumberSequence", ConfigValue(qint64(-2147483649)), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        QTemporaryDir dir;
        ConfigRecord config = HostileRun::baseConfig(dir.path(), QStringLiteral("CSV"));
        config.set(QString::fromLatin1(c.key), c.value);
        const HostileRun::Outcome outcome = HostileRun::run(config, dir.filePath(QStringLiteral("run.log")));
        EXPECT_EQ(outcome.ok, !*c.message) << outcome.error.toStdString();
        if (*c.message) {
            EXPECT_TRUE(outcome.error.startsWith(QLatin1String(c.message))) << outcome.error.toStdString();
        }
    }
}

TEST(RunSettings, ARunLogThatCannotBeOpenedIsNamedOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A directory where the log would go: no user, root neither, can open it
    // as a file, so the run is refused before it begins.
    const QString log = dir.filePath(QStringLiteral("run.log"));
    ASSERT_TRUE(QDir().mkpath(log));
    const HostileRun::Outcome outcome = HostileRun::run(HostileRun::baseConfig(dir.path(), QStringLiteral("CSV")), log);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.error.startsWith(QStringLiteral("The run log %1 is not a regular file").arg(log)))
        << outcome.error.toStdString();
    EXPECT_EQ(outcome.error.count(QStringLiteral("The run log")), 1) << outcome.error.toStdString();
}
