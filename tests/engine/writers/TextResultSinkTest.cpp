// The text formats' sink as the run drives it: open, the chunks in order,
// finish() (every byte written beside the earlier result) and commit() (the
// result takes its name). A disk that fills within the closing bytes fails
// finish() with the system's reason; until commit() the earlier result
// stays byte for byte, also when the sink goes without one.

#include "engine/writers/TextResultSink.h"

#include "tests/engine/WriterFixture.h"
#include "tests/support/FileSizeLimit.h"

#include <cerrno>

namespace {

using WriterFixture::column;

const QByteArray kEarlier = QByteArrayLiteral("the result of an earlier run\n");
// Must be a multiple of kChunk, because sink() fills each chunk with exactly kChunk records: 1500
// records make 15 chunks of 100.
constexpr qint64 kRecords = 1500;
constexpr qint64 kChunk = 100;

// Records of long values: the closing text and the last chunks lie in the
// file's last 16 KiB.
RecordStore storeOf(qint64 first, qint64 count)
{
    RecordStore store;
    // The values depend on the absolute record number, so storeOf(300, 100) gives the same texts
    // as records 300 to 399 of the full store. The chunks and the store in the context therefore
    // agree.
    for (qint64 r = first; r < first + count; ++r) {
        store.append(column("Company"), QStringLiteral("Company %1 ").arg(r) + QString(120, QLatin1Char('c')));
        store.append(column("Salutation"), QStringLiteral("w"));
        // In UTF-8 these 80 letters take 160 bytes. With the company text a record has some 280
        // bytes, which brings 1500 records well above the 100 KiB the size test asks for.
        store.append(column("Lastname"), QString(80, QChar(u'é')));
        // An empty town in each seventh record takes the writers through their handling of empty
        // values too.
        store.append(column("Town"), r % 7 == 0 ? QString() : QStringLiteral("Town %1").arg(r));
    }
    return store;
}

// How far a run got. The flags build on each other: committed can't be true unless finished is,
// and error holds the sink's message at the end of the run.
struct Sinking
{
    bool finished = false;
    bool committed = false;
    QString error;
};

// One sink over the whole run; COMMIT false lets it go after finish().
Sinking sink(const QString &type, const QString &path, bool commit = true)
{
    const ConfigRecord config = WriterFixture::formatConfig();
    const RecordStore all = storeOf(0, kRecords);
    const QStringList titles = WriterFixture::awkwardTitles();
    WriterContext context;
    // The context points to config and all without owning them. They are declared before the sink
    // and so are destroyed after it.
    context.config = &config;
    context.values = &all;
    context.recordCount = kRecords;
    context.columns = ColumnTitles::Columns(WriterFixture::awkwardOrder, titles);
    context.thisHeadline = titles;
    context.translate = WriterFixture::translate;
    PieceList preview;
    const QFileInfo info(path);
    // The target is split into directory, base name and suffix with its dot; Pelgano.csv gives
    // Pelgano and .csv.
    TextResultSink result(type, context,
                          {info.absolutePath(), info.completeBaseName(), QLatin1Char('.') + info.suffix()}, preview);
    Sinking outcome;
    bool written = result.open(path);
    // The loop stops at the first failed write, so the error read below is not followed by further
    // chunks.
    for (qint64 first = 0; written && first < kRecords; first += kChunk) {
        PoolChunk chunk;
        chunk.index = first / kChunk;
        chunk.first = first;
        chunk.count = kChunk;
        chunk.store = storeOf(first, kChunk);
        // A chunk must be prepared before it is written; here both happen in turn on one thread.
        result.prepare(chunk);
        written = result.write(chunk);
    }
    // After a failed write finish() is not called at all. The function passed in drops the texts
    // it is given.
    outcome.finished = written && result.finish([](const QString &) {});
    // When commit is false the sink is destroyed on return with its text finished but not in
    // place, the state that the second test examines.
    outcome.committed = outcome.finished && commit && result.commit();
    outcome.error = result.errorString();
    return outcome;
}

void writeEarlier(const QString &path) { TempConfigDir::writeBytes(path, kEarlier); }

// Hidden files are listed too, so a leftover temporary file whose name starts with a dot would be
// noticed.
QStringList filesIn(const QString &dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden); }

} // namespace

TEST(TextResultSinkTest, AFileSizeLimitWithinTheLastBytesFailsFinishAndKeepsTheEarlierResult)
{
    for (const char *type : {"CSV", "JSON", "XML", "SQL"}) {
        const QString format = QString::fromLatin1(type);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Pelgano.") + format.toLower());
        // A run without a limit comes first, since the limits below are set from the size it
        // produces.
        ASSERT_TRUE(sink(format, path).committed);
        const QByteArray whole = TempConfigDir::readBytes(path);
        // Keeps the test meaningful: the largest shortfall is 40000 bytes, so the limit stays far
        // above zero and the run fails late in the file rather than at its start.
        ASSERT_GT(whole.size(), 100 * 1024);
        // The shortfalls run from a single byte to more than the last chunks, with 16384 and its
        // neighbours among them.
        for (const qint64 short_ : {1, 2, 7, 100, 4096, 16383, 16384, 16385, 40000}) {
            SCOPED_TRACE(format.toStdString() + ", " + std::to_string(short_) + " bytes short");
            writeEarlier(path);
            Sinking outcome;
            {
                FileSizeLimit limit(rlim_t(whole.size() - short_));
                ASSERT_TRUE(limit.ok());
                outcome = sink(format, path);
            }
            // The failure has to show in finish() already, before commit() could touch the earlier
            // result.
            EXPECT_FALSE(outcome.finished);
            EXPECT_TRUE(outcome.error.contains(qt_error_string(EFBIG))) << outcome.error.toStdString();
            EXPECT_EQ(TempConfigDir::readBytes(path), kEarlier);
            // The result's own name must be the one entry left, so the unfinished text is gone
            // from the directory.
            EXPECT_EQ(filesIn(dir.path()), QStringList{QFileInfo(path).fileName()});
        }
        SCOPED_TRACE(format.toStdString() + ", a limit of exactly its size");
        writeEarlier(path);
        Sinking outcome;
        {
            // A limit equal to the size is the largest file allowed, so this run must succeed and
            // give the same bytes as the one without a limit.
            FileSizeLimit limit{rlim_t(whole.size())};
            ASSERT_TRUE(limit.ok());
            outcome = sink(format, path);
        }
        EXPECT_TRUE(outcome.committed) << outcome.error.toStdString();
        EXPECT_EQ(TempConfigDir::readBytes(path), whole);
    }
}

TEST(TextResultSinkTest, TheEarlierResultStaysUntilCommit)
{
    for (const char *type : {"CSV", "SQL"}) {
        SCOPED_TRACE(type);
        const QString format = QString::fromLatin1(type);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Pelgano.") + format.toLower());
        writeEarlier(path);
        const Sinking finishedOnly = sink(format, path, false);
        EXPECT_TRUE(finishedOnly.finished) << finishedOnly.error.toStdString();
        EXPECT_EQ(TempConfigDir::readBytes(path), kEarlier);
        EXPECT_EQ(filesIn(dir.path()), QStringList{QFileInfo(path).fileName()});
        EXPECT_TRUE(sink(format, path).committed);
        // The second run differs from the first only in its commit(), so the changed content is
        // due to that call.
        EXPECT_NE(TempConfigDir::readBytes(path), kEarlier);
    }
}
