// Write errors midway: a file-size limit (RLIMIT_FSIZE, with SIGXFSZ ignored,
// so the write fails with EFBIG instead of ending the process) stops the
// result file, the run log or the configuration file part of the way. Each is
// reported as failed, the old file keeps its content, and nothing reports
// success. Permission bits would not do: the tests run as root in CI. A disk
// that fails only the sync (FailingSync) stops the result in the same way.

#include "tests/hostile/HostileRun.h"

#include "config/ConfigClass.h"
#include "config/ConfigKeys.h"
#include "tests/hostile/FailingSync.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempConfigDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

namespace {

constexpr rlim_t kLimit = 48 * 1024;
// What the system says when a write passes the limit.
const QString kTooLarge = qt_error_string(EFBIG);

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QString code(const char *column)
{
    return ConfigKeys::ColumnChars().at(ConfigKeys::ColumnKeys().indexOf(QString::fromLatin1(column)));
}

// Files in DIR besides the names given: temporary files left by a failed write.
QStringList leftovers(const QString &dir, const QStringList &known)
{
    QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : known)
        files.removeAll(name);
    return files;
}

} // namespace

TEST(FailingDisk, ResultFileWriteErrorKeepsTheOldResult)
{
    // Long texts make the result many times larger than the run log, so the
    // result is the file that reaches the limit.
    for (const QString &format : {QStringLiteral("CSV"), QStringLiteral("JSON"), QStringLiteral("XML"),
                                  QStringLiteral("SQL"), QStringLiteral("Excel")}) {
        SCOPED_TRACE(format.toStdString());
        QTemporaryDir dir;
        ConfigRecord config = HostileRun::baseConfig(dir.path(), format);
        config.set(QStringLiteral("ColumnOrder"), code("LongText"));
        config.set(QStringLiteral("MaxLongText"), 600);
        config.set(QStringLiteral("NumberRecords"), 600);
        const QString ending = config.text(format == QLatin1String("Excel") ? QStringLiteral("XLSXFile")
                                                                            : format + QStringLiteral("File"));
        const QString result = dir.filePath(QStringLiteral("Pelgano") + ending);
        const QByteArray old = QByteArrayLiteral("the result of an earlier run\n");
        writeAll(result, old);

        HostileRun::Outcome outcome;
        {
            FileSizeLimit limit(kLimit);
            ASSERT_TRUE(limit.ok());
            outcome = HostileRun::run(config, dir.filePath(QStringLiteral("run.log")));
        }
        EXPECT_FALSE(outcome.ok);
        EXPECT_TRUE(outcome.resultFile.isEmpty());
        // The system's reason, not "Unknown error".
        EXPECT_TRUE(outcome.error.contains(kTooLarge)) << outcome.error.toStdString();
        EXPECT_EQ(readAll(result), old);
        EXPECT_LT(QFileInfo(dir.filePath(QStringLiteral("run.log"))).size(), qint64(kLimit));
        EXPECT_EQ(leftovers(dir.path(), {QStringLiteral("Pelgano") + ending, QStringLiteral("run.log")}),
                  QStringList());
        // The log on disk says why the run stopped.
        EXPECT_TRUE(readAll(dir.filePath(QStringLiteral("run.log"))).contains("RUN STOPPED"));
    }
}

TEST(FailingDisk, AWorkbookSheetCutFarIntoItIsFound)
{
    // The package meets the limit far into the sheet, many pieces after its
    // start: the run stops with the system's reason and leaves no workbook.
    // The records stay within what the record store keeps in memory: its own
    // temporary file would meet the limit first.
    QTemporaryDir dir;
    ConfigRecord config = HostileRun::baseConfig(dir.path(), QStringLiteral("Excel"));
    config.set(QStringLiteral("ColumnOrder"), code("LongText"));
    config.set(QStringLiteral("MaxLongText"), 600);
    config.set(QStringLiteral("NumberRecords"), 14000);
    const QString result = dir.filePath(QStringLiteral("Pelgano") + config.text(QStringLiteral("XLSXFile")));
    HostileRun::Outcome outcome;
    {
        FileSizeLimit limit(1024 * 1024 + 4096);
        ASSERT_TRUE(limit.ok());
        outcome = HostileRun::run(config, dir.filePath(QStringLiteral("run.log")));
    }
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.error.contains(kTooLarge)) << outcome.error.toStdString();
    EXPECT_FALSE(QFile::exists(result));
}

TEST(FailingDisk, RunLogWriteErrorFailsTheRun)
{
    // One short column and many records: the log outgrows the limit first.
    QTemporaryDir dir;
    ConfigRecord config = HostileRun::baseConfig(dir.path(), QStringLiteral("CSV"));
    config.set(QStringLiteral("ColumnOrder"), code("SeqNumber"));
    config.set(QStringLiteral("NumberRecords"), 2000);
    const QString log = dir.filePath(QStringLiteral("run.log"));
    const QByteArray old = QByteArrayLiteral("2026-01-01 00:00:00 lines of an earlier run\n");
    writeAll(log, old);

    HostileRun::Outcome outcome;
    {
        FileSizeLimit limit(kLimit);
        ASSERT_TRUE(limit.ok());
        outcome = HostileRun::run(config, log);
    }
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("run log"))) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.error.contains(kTooLarge)) << outcome.error.toStdString();
    EXPECT_TRUE(readAll(log).startsWith(old));
    // Whole lines only: the line the limit cut is taken back.
    EXPECT_TRUE(readAll(log).endsWith('\n'));
}

TEST(FailingDisk, ARunLogThatIsADeviceIsRefused)
{
    // A device would take the lines (/dev/null) or lose them (/dev/full):
    // refused before the run, as any name that is not a regular file.
    for (const char *device : {"/dev/null", "/dev/full"}) {
        SCOPED_TRACE(device);
        const QString path = QString::fromLatin1(device);
        if (!QFileInfo::exists(path))
            continue;
        QTemporaryDir dir;
        const HostileRun::Outcome outcome =
            HostileRun::run(HostileRun::baseConfig(dir.path(), QStringLiteral("CSV")), path);
        EXPECT_FALSE(outcome.ok);
        EXPECT_TRUE(outcome.error.contains(QStringLiteral("The run log %1 is not a regular file").arg(path)))
            << outcome.error.toStdString();
        EXPECT_EQ(leftovers(dir.path(), {}), QStringList());
    }
}

namespace {

// What a seeded run leaves: the result's bytes and the log's size.
struct Sizes
{
    QByteArray result;
    qint64 log = 0;
};

QString resultName(const ConfigRecord &config)
{
    const QString format = config.text(QStringLiteral("OutputFormat"));
    return QStringLiteral("Pelgano")
        + config.text(format == QLatin1String("Excel") ? QStringLiteral("XLSXFile") : format + QStringLiteral("File"));
}

Sizes unlimitedRun(const ConfigRecord &config, const QString &dir, quint64 seed)
{
    const QString log = QDir(dir).filePath(QStringLiteral("measure.log"));
    const HostileRun::Outcome outcome = HostileRun::run(config, log, seed);
    EXPECT_TRUE(outcome.ok) << outcome.error.toStdString();
    Sizes sizes{readAll(outcome.resultFile), QFileInfo(log).size()};
    QFile::remove(log);
    QFile::remove(outcome.resultFile);
    return sizes;
}

// A seeded run under a file-size limit, over an earlier result; the
// earlier result stays byte for byte, with nothing beside it, and the log
// says why.
void expectFailedRunKeepsTheEarlierResult(const ConfigRecord &config, const QString &dir, quint64 seed, rlim_t bytes,
                                          const QString &reason)
{
    const QString result = QDir(dir).filePath(resultName(config));
    const QString log = QDir(dir).filePath(QStringLiteral("run.log"));
    const QByteArray old = QByteArrayLiteral("the result of an earlier run\n");
    writeAll(result, old);
    QFile::remove(log);
    HostileRun::Outcome outcome;
    {
        FileSizeLimit limit(bytes);
        ASSERT_TRUE(limit.ok());
        outcome = HostileRun::run(config, log, seed);
    }
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.resultFile.isEmpty());
    EXPECT_TRUE(outcome.error.contains(reason)) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.error.contains(kTooLarge)) << outcome.error.toStdString();
    EXPECT_EQ(readAll(result), old);
    EXPECT_EQ(leftovers(dir, {resultName(config), QStringLiteral("run.log")}), QStringList());
}

const QStringList kFormats = {QStringLiteral("CSV"), QStringLiteral("JSON"), QStringLiteral("XML"),
                              QStringLiteral("SQL"), QStringLiteral("Excel")};

} // namespace

TEST(FailingDisk, ALimitWithinTheResultsLastBytesFailsTheRun)
{
    // Long texts: the result is many times the run log. The limit falls
    // within the last bytes of the result, on both sides of a 16 KiB
    // buffer and of a page, where the closing text is written.
    for (const QString &format : kFormats) {
        QTemporaryDir dir;
        ConfigRecord config = HostileRun::baseConfig(dir.path(), format);
        config.set(QStringLiteral("ColumnOrder"), code("LongText"));
        config.set(QStringLiteral("MaxLongText"), 600);
        config.set(QStringLiteral("NumberRecords"), 400);
        const Sizes sizes = unlimitedRun(config, dir.path(), 41);
        // Every limit lies above the log's size.
        ASSERT_GT(sizes.result.size(), sizes.log + 20000);
        for (const qint64 short_ : {1, 100, 4096, 16383, 16385}) {
            SCOPED_TRACE(format.toStdString() + ", " + std::to_string(short_) + " bytes short");
            expectFailedRunKeepsTheEarlierResult(config, dir.path(), 41, rlim_t(sizes.result.size() - short_),
                                                 format == QLatin1String("Excel") ? QStringLiteral("workbook")
                                                                                  : QStringLiteral("result file"));
            EXPECT_TRUE(readAll(dir.filePath(QStringLiteral("run.log"))).contains("RUN STOPPED"));
        }
    }
}

TEST(FailingDisk, ALogWhoseLastLinesFailKeepsTheEarlierResult)
{
    // Short values: the log is many times the result. The limit falls
    // within the log's last lines ("SAVE", "LASTLINE", the end marker),
    // after every byte of the result was written.
    for (const QString &format : kFormats) {
        QTemporaryDir dir;
        ConfigRecord config = HostileRun::baseConfig(dir.path(), format);
        config.set(QStringLiteral("ColumnOrder"), code("SeqNumber"));
        config.set(QStringLiteral("NumberRecords"), 600);
        const Sizes sizes = unlimitedRun(config, dir.path(), 42);
        ASSERT_GT(sizes.log, sizes.result.size() + 200);
        for (const qint64 short_ : {10, 60, 100}) {
            SCOPED_TRACE(format.toStdString() + ", " + std::to_string(short_) + " bytes short");
            expectFailedRunKeepsTheEarlierResult(config, dir.path(), 42, rlim_t(sizes.log - short_),
                                                 QStringLiteral("run log"));
            EXPECT_TRUE(readAll(dir.filePath(QStringLiteral("run.log"))).endsWith('\n'));
        }
    }
}

TEST(FailingDisk, ASyncThatFailsFailsTheRun)
{
    // Every byte is written; only the sync before the result takes its name
    // fails. The run stops with the system's reason, in every format.
    const QString kIoError = qt_error_string(EIO);
    for (const QString &format : kFormats) {
        SCOPED_TRACE(format.toStdString());
        QTemporaryDir dir;
        const ConfigRecord config = HostileRun::baseConfig(dir.path(), format);
        const QString result = dir.filePath(resultName(config));
        const QString log = dir.filePath(QStringLiteral("run.log"));
        const QByteArray old = QByteArrayLiteral("the result of an earlier run\n");
        writeAll(result, old);
        HostileRun::Outcome outcome;
        int failed = 0;
        {
            const FailingSync sync;
            outcome = HostileRun::run(config, log);
            failed = sync.failed();
        }
        EXPECT_GT(failed, 0);
        EXPECT_FALSE(outcome.ok);
        EXPECT_TRUE(outcome.resultFile.isEmpty());
        EXPECT_TRUE(outcome.error.contains(format == QLatin1String("Excel") ? QStringLiteral("workbook")
                                                                            : QStringLiteral("result file")))
            << outcome.error.toStdString();
        EXPECT_TRUE(outcome.error.contains(kIoError)) << outcome.error.toStdString();
        EXPECT_EQ(readAll(result), old);
        EXPECT_EQ(leftovers(dir.path(), {resultName(config), QStringLiteral("run.log")}), QStringList());
        EXPECT_TRUE(readAll(log).contains("RUN STOPPED")) << readAll(log).right(300).toStdString();
    }
}

TEST(FailingDisk, ConfigurationWriteErrorKeepsTheOldFile)
{
    TempConfigDir home;
    ASSERT_TRUE(home.isValid());
    ConfigClass storage;
    ASSERT_TRUE(storage.SaveConfig(ConfigKeys::DefaultRecord()).ok);
    const QString file = storage.GetConfigFileJSON();
    const QByteArray old = readAll(file);
    ASSERT_FALSE(old.isEmpty());

    // A heading far longer than the limit: the new text cannot be written whole.
    ConfigRecord changed = ConfigKeys::DefaultRecord();
    changed.set(QStringLiteral("Company_english"), QString(int(kLimit) * 2, QLatin1Char('x')));
    StorageResult saved;
    {
        FileSizeLimit limit(kLimit);
        ASSERT_TRUE(limit.ok());
        saved = storage.SaveConfig(changed);
    }
    EXPECT_FALSE(saved.ok);
    EXPECT_FALSE(saved.message.isEmpty());
    EXPECT_EQ(readAll(file), old);
    EXPECT_EQ(leftovers(QFileInfo(file).absolutePath(), {QFileInfo(file).fileName()}), QStringList());
    // The file still loads as the old configuration.
    EXPECT_EQ(storage.LoadConfig().record, ConfigKeys::DefaultRecord());
}
