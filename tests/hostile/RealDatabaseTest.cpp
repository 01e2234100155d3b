// SQL scripts of every column for several countries, loaded into SQLite, a
// throw-away PostgreSQL and a throw-away MariaDB (default sql_mode), with and
// without the table definition and with hostile values; every row read back
// must equal the generated record. Backslashes are standard text in SQLite
// and PostgreSQL but an escape character in MariaDB's default mode, so the
// values holding them go to the first two only.

#include "tests/hostile/HostileRun.h"

#include "engine/writers/SqlIdentifiers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Variant
{
    const char *label;
    QStringList databases;
    // Settings on top of the run's base configuration.
    QVector<QPair<QString, ConfigValue>> settings;
};

QJsonArray strings(const QStringList &list)
{
    QJsonArray array;
    for (const QString &s : list)
        array.append(s);
    return array;
}

} // namespace

TEST(RealDatabase, EveryRowReadsBackInSqlitePostgresAndMariaDB)
{
    const QStringList all = {QStringLiteral("sqlite"), QStringLiteral("postgresql"), QStringLiteral("mariadb")};
    const QStringList standard = {QStringLiteral("sqlite"), QStringLiteral("postgresql")};
    const Variant variants[] = {
        {"shipped data", all, {}},
        {"quotes, semicolons, comments, empty values",
         all,
         {{QStringLiteral("PasswordSpecialChars"), ConfigValue(QStringLiteral("'\";-"))},
          {QStringLiteral("ExtraX"), ConfigValue(QStringLiteral("';--"))},
          {QStringLiteral("ExtraTelegram"), ConfigValue(QStringLiteral("\";"))},
          {QStringLiteral("FieldsComposite2"), ConfigValue(QString())},
          {QStringLiteral("Dataset"), ConfigValue(QStringLiteral("CZ;GR;IT;IE;FR"))}}},
        {"backslashes",
         standard,
         {{QStringLiteral("PasswordSpecialChars"), ConfigValue(QStringLiteral("\\'\\\\"))},
          {QStringLiteral("ExtraLinkedin"), ConfigValue(QStringLiteral("\\"))}}},
        // Quoted names: standard SQL, which MariaDB reads only with ANSI_QUOTES.
        {"names that need quotes",
         standard,
         {{QStringLiteral("tableName"), ConfigValue(QStringLiteral("Test \"data\"; DROP"))},
          {QStringLiteral("Company_german"), ConfigValue(QStringLiteral("Order"))},
          {QStringLiteral("Lastname_german"), ConfigValue(QStringLiteral("Nom \"de\" famille Ř"))},
          {QStringLiteral("Language"), ConfigValue(qint64(0))}}},
    };

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QJsonArray manifest;
    int n = 0;
    for (const Variant &variant : variants) {
        SCOPED_TRACE(variant.label);
        QString withTable;
        for (const bool createTable : {true, false}) {
            const QString out = dir.filePath(QStringLiteral("run%1").arg(n++));
            ConfigRecord config = HostileRun::baseConfig(out, QStringLiteral("SQL"));
            config.set(QStringLiteral("Dataset"), QStringLiteral("DE;FR;CZ;US;UK;GR"));
            config.set(QStringLiteral("NumberRecords"), 18);
            config.set(QStringLiteral("inclCreateTable"), createTable);
            for (const auto &setting : variant.settings)
                config.set(setting.first, setting.second);
            // The same seed: the script without a definition holds the same
            // records, so the other script's definition serves it.
            const HostileRun::Outcome outcome = HostileRun::run(config, out + QStringLiteral(".log"), 1414);
            ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
            ASSERT_EQ(outcome.records, 18);
            if (createTable)
                withTable = outcome.resultFile;

            QJsonObject entry;
            entry[QStringLiteral("script")] = outcome.resultFile;
            entry[QStringLiteral("create")] = createTable ? QJsonValue() : QJsonValue(withTable);
            entry[QStringLiteral("table")] = config.text(QStringLiteral("tableName"));
            entry[QStringLiteral("bare")] = SqlIdentifiers::isPlain(config.text(QStringLiteral("tableName")));
            entry[QStringLiteral("columns")] = strings(outcome.sqlColumns);
            entry[QStringLiteral("rows")] = outcome.sqlRows;
            entry[QStringLiteral("databases")] = strings(variant.databases);
            manifest.append(entry);
        }
    }

    const QString path = dir.filePath(QStringLiteral("manifest.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(manifest).toJson());
    file.close();
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral(PELGANO_PYTHON),
                 {QStringLiteral(PELGANO_SOURCE_DIR "/tests/oracles/check_databases.py"), path});
    // The script stops its servers on every way out; this bounds the whole.
    if (!python.waitForFinished(400000)) {
        python.terminate();
        python.waitForFinished(60000);
        FAIL() << "the database check did not finish: " << python.readAll().toStdString();
    }
    const QString output = QString::fromUtf8(python.readAll());
    if (python.exitCode() == 77)
        GTEST_SKIP() << output.toStdString();
    EXPECT_EQ(python.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(python.exitCode(), 0) << output.toStdString();
    std::printf("%s", output.toUtf8().constData());
}
