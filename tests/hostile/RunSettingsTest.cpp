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
            EXPECT_FALSE(lines.at(i).contains('\'')) << lines.at(i).toStdString();
        }
        EXPECT_TRUE(lines.last().isEmpty());
        EXPECT_TRUE(readAll(log).contains(QByteArray(c.logLine))) << readAll(log).toStdString();
    }
}

TEST(RunSettings, NoColumnSelectedRefusesTheRun)
{
    for (const char *order : {"", "?!#", " "}) {
        SCOPED_TRACE(order);
        QTemporaryDir dir;
        ConfigRecord config = HostileRun::baseConfig(dir.path(), QStringLiteral("CSV"));
        config.set(QStringLiteral("ColumnOrder"), QString::fromLatin1(order));
        const HostileRun::Outcome outcome = HostileRun::run(config, dir.filePath(QStringLiteral("run.log")));
        EXPECT_FALSE(outcome.ok);
        EXPECT_TRUE(outcome.error.contains(QStringLiteral("No column is selected"))) << outcome.error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Pelgano.csv"))));
        EXPECT_TRUE(readAll(dir.filePath(QStringLiteral("run.log"))).contains("RUN STOPPED: No column is selected"));
    }
}
