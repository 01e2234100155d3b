// SQL scripts of every column for several countries, loaded into SQLite, a
// throw-away PostgreSQL and a throw-away MariaDB (default sql_mode), with and
// without the table definition and with hostile values and names; every row
// read back must equal the generated record. Backslashes are standard text in
// SQLite and PostgreSQL but an escape character in MariaDB's default mode, so
// the values holding them go to the first two only. Quoted names are standard
// SQL, which MariaDB reads with ANSI_QUOTES. Names a database refuses or cuts
// must refuse the run, and each must indeed fail a database.

#include "tests/hostile/HostileRun.h"

#include "engine/writers/SqlIdentifiers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    bool ansiQuotes = false; // MariaDB reads double-quoted names as names
};

// A name no run may write, and statements that show a database refusing it
// (or, for a long name, cutting it so that two names become one).
struct Refused
{
    const char *label;
    QString key;
    QString value;
    const char *reason;
    QStringList probe;
};

QString create(const QString &table, const QStringList &columns)
{
    QStringList defined;
    for (const QString &column : columns)
        defined << SqlIdentifiers::Identifier(column) + QStringLiteral(" VARCHAR(1)");
    return QStringLiteral("CREATE TABLE ") + SqlIdentifiers::Identifier(table) + QStringLiteral(" (")
        + defined.join(QLatin1Char(',')) + QStringLiteral(");");
}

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
        {"names that need quotes",
         all,
         {{QStringLiteral("tableName"), ConfigValue(QStringLiteral("Test \"data\"; DROP"))},
          {QStringLiteral("Company_german"), ConfigValue(QStringLiteral("Order"))},
          {QStringLiteral("Lastname_german"), ConfigValue(QStringLiteral("Nom \"de\" famille Ř"))},
          {QStringLiteral("Language"), ConfigValue(qint64(0))}},
         true},
        // 63 bytes, the longest name all three keep whole; names alike up to
        // their last byte stay two columns.
        {"names at the length limit",
         all,
         {{QStringLiteral("tableName"), ConfigValue(QStringLiteral("\u6F22").repeated(21))},
          {QStringLiteral("Company_german"), ConfigValue(QStringLiteral("N").repeated(62) + QLatin1Char('1'))},
          {QStringLiteral("Lastname_german"), ConfigValue(QStringLiteral("N").repeated(62) + QLatin1Char('2'))},
          {QStringLiteral("Forename_german"), ConfigValue(QStringLiteral("`Vor`.name/\u00E4\u20AC"))},
          {QStringLiteral("Town_german"), ConfigValue(QStringLiteral(" Stadt"))},
          {QStringLiteral("Language"), ConfigValue(qint64(0))}},
         true},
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
            entry[QStringLiteral("ansi_quotes")] = variant.ansiQuotes;
            manifest.append(entry);
        }
    }

    const QString long64 = QStringLiteral("L").repeated(63);
    const Refused refused[] = {
        {"empty table name", QStringLiteral("tableName"), QString(), "is empty", {create(QString(), {"a"})}},
        {"blank table name",
         QStringLiteral("tableName"),
         QStringLiteral(" "),
         "ends in a blank",
         {create(QStringLiteral(" "), {"a"})}},
        {"table name ends in a blank",
         QStringLiteral("tableName"),
         QStringLiteral("Pelgano "),
         "ends in a blank",
         {create(QStringLiteral("Pelgano "), {"a"})}},
        {"table name outside the BMP",
         QStringLiteral("tableName"),
         QStringLiteral("Data\U0001F600"),
         "outside the Basic Multilingual Plane",
         {create(QStringLiteral("Data\U0001F600"), {"a"})}},
        {"column name outside the BMP",
         QStringLiteral("Lastname_german"),
         QStringLiteral("Name\U0001F600"),
         "outside the Basic Multilingual Plane",
         {create(QStringLiteral("t"), {QStringLiteral("Name\U0001F600")})}},
        {"table name of 64 bytes",
         QStringLiteral("tableName"),
         long64 + QLatin1Char('A'),
         "is 64 bytes long",
         {create(long64 + QLatin1Char('A'), {"a"}), create(long64 + QLatin1Char('B'), {"a"})}},
        {"column names alike in 63 bytes",
         QStringLiteral("Forename_german"),
         long64 + QLatin1Char('A'),
         "is 64 bytes long",
         {create(QStringLiteral("t"), {long64 + QLatin1Char('A'), long64 + QLatin1Char('B')})}},
    };
    for (const Refused &r : refused) {
        SCOPED_TRACE(r.label);
        const QString out = dir.filePath(QStringLiteral("run%1").arg(n++));
        ConfigRecord config = HostileRun::baseConfig(out, QStringLiteral("SQL"));
        config.set(QStringLiteral("Language"), qint64(0));
        config.set(r.key, r.value);
        const HostileRun::Outcome outcome = HostileRun::run(config, out + QStringLiteral(".log"), 1414);
        EXPECT_FALSE(outcome.ok);
        EXPECT_TRUE(outcome.error.contains(QString::fromLatin1(r.reason))) << outcome.error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out + QStringLiteral("/Pelgano.sql")));
        if (r.probe.isEmpty())
            continue;
        QJsonObject entry;
        entry[QStringLiteral("probe")] = strings(r.probe);
        entry[QStringLiteral("label")] = QString::fromLatin1(r.label);
        manifest.append(entry);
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
