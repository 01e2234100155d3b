// The run log is on disk as the run goes: the lines made before the first
// record (the start marker and the run's settings) are in the file before the
// first chunk is delivered, and each delivered chunk's lines reach it as whole
// lines, so that a run that dies at any moment leaves a log that says how far
// it came.

#include "tests/hostile/HostileRun.h"

#include "config/Log.h"
#include "engine/run/GenerationRun.h"
#include "platform/RandomSource.h"
#include "tests/support/TempConfigDir.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

TEST(RunLogOnDisk, TheStartIsOnDiskBeforeTheFirstChunkAndEveryChunkFollows)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ConfigRecord config = HostileRun::baseConfig(dir.path(), QStringLiteral("CSV"));
    config.set(QStringLiteral("NumberRecords"), 40);
    config.set(QStringLiteral("ColumnOrder"), QStringLiteral("SFL"));
    const QString path = dir.filePath(QStringLiteral("run.log"));
    RandomSource::seed(7);
    Log log;
    GenerationRun run(config, log, path);
    run.setThreads(1);
    run.setChunkSize(10);
    QList<QByteArray> seen; // the file at each delivery
    GenerationRun::Hooks hooks;
    hooks.progress = [&](int) {
        // The lines handed on before are written by the log's own thread:
        // what was delivered is on disk soon after, not at once; the start
        // is on disk already.
        log.flush();
        seen << TempConfigDir::readBytes(path);
    };
    ASSERT_FALSE(run.Run(hooks).isEmpty()) << run.errorString().toStdString();
    ASSERT_GE(seen.size(), 4);
    for (qsizetype i = 0; i < seen.size(); ++i) {
        const QByteArray &file = seen.at(i);
        SCOPED_TRACE(i);
        EXPECT_TRUE(file.endsWith('\n'));
        EXPECT_TRUE(file.contains("--------------------START LOG--------------------"));
        EXPECT_TRUE(file.contains("Load Columnorder: SFL"));
        EXPECT_TRUE(file.contains("START PER COUNTRY"));
        // The lines of the chunks delivered before this one, and no more.
        const QByteArray last = " LINE=" + QByteArray::number(i * 10) + '\n';
        if (i > 0) {
            EXPECT_TRUE(file.contains(last));
        }
        EXPECT_FALSE(file.contains(" LINE=" + QByteArray::number(i * 10 + 1) + '\n'));
    }
}

TEST(RunLogOnDisk, TheStartReachesTheFileWithoutAFlush)
{
    // Nobody flushes here: the lines before the first record are on disk
    // when the records are being made.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ConfigRecord config = HostileRun::baseConfig(dir.path(), QStringLiteral("CSV"));
    config.set(QStringLiteral("NumberRecords"), 20);
    config.set(QStringLiteral("ColumnOrder"), QStringLiteral("SFL"));
    const QString path = dir.filePath(QStringLiteral("run.log"));
    Log log;
    GenerationRun run(config, log, path);
    run.setThreads(1);
    run.setChunkSize(10);
    QByteArray atFirstChunk;
    bool read = false;
    GenerationRun::Hooks hooks;
    hooks.progress = [&](int) {
        if (!read)
            atFirstChunk = TempConfigDir::readBytes(path);
        read = true;
    };
    ASSERT_FALSE(run.Run(hooks).isEmpty()) << run.errorString().toStdString();
    EXPECT_TRUE(atFirstChunk.contains("START LOG")) << atFirstChunk.constData();
    EXPECT_TRUE(atFirstChunk.endsWith("START PER COUNTRY\n")) << atFirstChunk.constData();
}
