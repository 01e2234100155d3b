// Times the run log's lines as a run makes them: records of eleven values,
// each record's lines written at once into a chunk's log in memory (2,000
// records a chunk), and every chunk handed to the run-log file, which is
// closed at the end. Prints one JSON line per record count with the
// nanoseconds per line of the chunks' logs (processor time) and of the whole
// (wall time, the file's writes included):
//
//   pelgano-bench-log [RECORDS...]        default: 200000 1000000
//
// The same source builds against an older Log, so that the figures of two
// builds stand side by side.
#include "config/ConsoleHelp.h"
#include "config/Log.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

constexpr int kColumns = 11;
constexpr qint64 kChunk = 2000;

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString program = QStringLiteral("pelgano-bench-log");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Times the run log's lines of runs of RECORDS records of eleven values each and prints one "
                       "JSON line per record count."));
    parser.addPositionalArgument(QStringLiteral("RECORDS"),
                                 QStringLiteral("Record counts, each a whole number of at least 1 (default: 200000 "
                                                "1000000)."),
                                 QStringLiteral("[RECORDS...]"));
    if (const std::optional<int> status = ConsoleHelp::parse(parser, program))
        return *status;
    QStringList counts = parser.positionalArguments();
    // Every count is checked before the first run.
    for (const QString &count : counts) {
        bool ok = false;
        const qint64 records = count.toLongLong(&ok);
        if (!ok || records <= 0)
            return ConsoleHelp::refuse(program, QStringLiteral("%1 is no record count").arg(count));
    }
    if (counts.isEmpty())
        counts = {QStringLiteral("200000"), QStringLiteral("1000000")};
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "pelgano-bench-log: no scratch directory\n");
        return 1;
    }
    std::vector<QByteArray> names;
    std::vector<QByteArrayView> heads;
    for (int c = 0; c < kColumns; ++c)
        names.push_back("C=DE I=" + QByteArray::number(c + 2) + " NAME=Column" + QByteArray::number(c) + " LINE=");
    for (const QByteArray &name : names)
        heads.emplace_back(name);
    for (const QString &count : counts) {
        const qint64 records = count.toLongLong();
        const QString path = scratch.filePath(QStringLiteral("run-%1.log").arg(records));
        QElapsedTimer wall;
        wall.start();
        double chunkCpu = 0;
        qint64 bytes = 0;
        {
            Log log;
            log.OpenLog(path);
            for (qint64 first = 0; first < records; first += kChunk) {
                const double cpu = cpuSeconds();
                Log lines;
                lines.StartMemory(QByteArrayLiteral("\n"), log.spareBlock());
                for (qint64 r = first; r < qMin(records, first + kChunk); ++r)
                    lines.WriteLogLines(heads.data(), kColumns, QByteArray::number(r + 1));
                QByteArray block = lines.TakeMemory();
                chunkCpu += cpuSeconds() - cpu;
                bytes += block.size();
                log.WriteBlock(std::move(block));
            }
            log.CloseLog();
        }
        const double lines = double(records) * kColumns;
        std::printf("{\"records\":%lld,\"lines\":%.0f,\"log_bytes\":%lld,\"chunk_ns_per_line\":%.1f,"
                    "\"whole_ns_per_line\":%.1f}\n",
                    records, lines, bytes, chunkCpu * 1e9 / lines, wall.nsecsElapsed() / lines);
        std::fflush(stdout);
    }
    return 0;
}
