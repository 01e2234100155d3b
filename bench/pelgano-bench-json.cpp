// Times the reading of configuration files of many keys: the parse of the
// text alone (ConfigJson::read, in memory) and the read of the whole file
// (ConfigClass::ReadJSON, which also applies the size limit), in wall-clock
// and processor seconds. One JSON line per key count:
//
//   pelgano-bench-json [KEYS...]        default: 30000 200000 1000000
//
// Each file holds texts, whole numbers and booleans in turn, as a
// configuration does, and ends with one key that occurs twice.

#include "config/ConfigClass.h"
#include "config/ConfigJson.h"
#include "config/ConsoleHelp.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

namespace {

// Processor time of the process: on a shared machine the wall time says
// more about the neighbours than about the reader.
double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

QByteArray configText(qint64 keys)
{
    QByteArray text("{\n");
    for (qint64 i = 0; i < keys; ++i) {
        const QByteArray key = "    \"Key" + QByteArray::number(i) + "\":";
        switch (i % 3) {
        case 0: text += key + "\"value " + QByteArray::number(i) + '"'; break;
        case 1: text += key + QByteArray::number(i * 7); break;
        default: text += key + (i % 2 ? "true" : "false"); break;
        }
        text += ",\n";
    }
    text += "    \"Key0\":\"last\"\n}";
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString program = QStringLiteral("pelgano-bench-json");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Times the reading of configuration files of many keys: the parse alone and the whole "
                       "file with its size limit. One JSON line per key count."));
    parser.addPositionalArgument(QStringLiteral("KEYS"), QStringLiteral("Key counts (default: 30000 200000 1000000)."),
                                 QStringLiteral("[KEYS...]"));
    if (const std::optional<int> status = ConsoleHelp::parse(parser, program))
        return *status;
    QStringList counts = parser.positionalArguments();
    if (counts.isEmpty())
        counts = {QStringLiteral("30000"), QStringLiteral("200000"), QStringLiteral("1000000")};
    // Every count is checked before the first file is written.
    QList<qint64> keyCounts;
    for (const QString &count : counts) {
        bool ok = false;
        const qint64 keys = count.toLongLong(&ok);
        if (!ok || keys < 0)
            return ConsoleHelp::refuse(program,
                                       QStringLiteral("\"%1\" is no key count (a whole number of at "
                                                      "least 0)")
                                           .arg(count));
        keyCounts << keys;
    }
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "pelgano-bench-json: no scratch directory\n");
        return 1;
    }
    const QString path = scratch.filePath(QStringLiteral("Many.json"));
    ConfigClass storage;
    for (const qint64 keys : keyCounts) {
        const QByteArray text = configText(keys);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
            std::fprintf(stderr, "pelgano-bench-json: %s cannot be written\n", qPrintable(path));
            return 1;
        }
        file.close();

        QElapsedTimer timer;
        timer.start();
        double cpu = cpuSeconds();
        const ConfigJson::ReadResult parsed = ConfigJson::read(text);
        const double parseCpu = cpuSeconds() - cpu;
        const double parseSeconds = timer.nsecsElapsed() / 1e9;
        timer.restart();
        cpu = cpuSeconds();
        const JsonFileResult read = storage.ReadJSON(path);
        const double readCpu = cpuSeconds() - cpu;
        const double readSeconds = timer.nsecsElapsed() / 1e9;
        std::printf("{\"keys\":%lld,\"bytes\":%lld,\"parse_ok\":%s,\"parsed_keys\":%d,\"parse_seconds\":%.3f,"
                    "\"parse_cpu_seconds\":%.3f,\"file_read_ok\":%s,\"file_read_seconds\":%.3f,"
                    "\"file_read_cpu_seconds\":%.3f,\"file_read_message\":\"%s\"}\n",
                    keys, qint64(text.size()), parsed.ok ? "true" : "false", parsed.object.size(), parseSeconds,
                    parseCpu, read.ok ? "true" : "false", readSeconds, readCpu, qPrintable(read.message));
        std::fflush(stdout);
    }
    return 0;
}
