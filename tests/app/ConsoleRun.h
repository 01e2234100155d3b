#pragma once

// The console run as a user starts it: pelgano-generate on a configuration
// file written for the case, with the shipped data set and results in a
// directory of the test's own. Its configuration directory is the test
// program's private one (tests/support/PrivateConfigBase.h) unless the test
// names another.

#include "config/ConfigClass.h"
#include "config/ConfigRecord.h"
#include "platform/LinuxPlatform.h"

#include "tests/support/TempConfigDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QString>

namespace ConsoleRun {

inline const QString kShipped = QStringLiteral(PELGANO_SOURCE_DIR "/ConfigData");
inline const QString kTestData = QStringLiteral(PELGANO_RUNTIME_DIR "/TestData");
inline const QString kProgram = QStringLiteral(PELGANO_RUNTIME_DIR "/pelgano-generate");

// The five formats by their OutputFormat value, with the key of their ending.
struct Format
{
    const char *name;
    const char *endingKey;
};
inline const Format kFormats[] = {
    {"CSV", "CSVFile"}, {"JSON", "JSONFile"}, {"XML", "XMLFile"}, {"SQL", "SQLFile"}, {"Excel", "XLSXFile"}};

// The shipped configuration, running RECORDS records of DE into OUTPUT.
inline ConfigRecord config(const QString &output, const QString &format, qint64 records)
{
    ConfigRecord record = ConfigClass().ReadJSON(kShipped + QStringLiteral("/Pelgano.json")).object;
    record.set(QStringLiteral("InputPath"), kTestData);
    record.set(QStringLiteral("OutputPath"), output);
    record.set(QStringLiteral("OutputFormat"), format);
    record.set(QStringLiteral("Dataset"), QStringLiteral("DE"));
    record.set(QStringLiteral("NumberRecords"), records);
    return record;
}

// The result file and run log CONFIG names.
inline QString resultFile(const ConfigRecord &config) { return ConfigClass::GetRunFiles(config).resultFile; }
inline QString logFile(const ConfigRecord &config) { return ConfigClass::GetRunFiles(config).logFile; }

// pelgano-generate started on CONFIG, written to CONFIGFILE; HOME is HOME;
// CONFIGBASE, when given, holds its configuration directory (ConfigData).
inline void start(QProcess &process, const ConfigRecord &config, const QString &configFile, const QString &home,
                  const QString &configBase = QString())
{
    ConfigClass().WriteJSON(configFile, config);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!configBase.isEmpty())
        env.insert(QLatin1String(LinuxPlatform::testConfigBaseVariable), configBase);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home);
    process.start(kProgram, {configFile});
}

// Every entry below ROOT with its content; directories, links and special
// files by kind.
inline QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.isSymLink())
            entries.insert(info.filePath(), "link to " + info.symLinkTarget().toUtf8());
        else if (info.isDir())
            entries.insert(info.filePath(), "directory");
        else if (!info.isFile())
            entries.insert(info.filePath(), "special file"); // reading a pipe would wait for a writer
        else
            entries.insert(info.filePath(), TempConfigDir::readBytes(info.filePath()));
    }
    return entries;
}

} // namespace ConsoleRun
