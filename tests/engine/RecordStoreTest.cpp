#include "engine/RecordStore.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

TEST(RecordStoreTest, TextsComeBackAsStoredPerColumn)
{
    RecordStore store;
    store.reserve(3000);
    const QStringList texts = {QStringLiteral("Müller"), QString(), QStringLiteral("Nováková"),
                               QStringLiteral("a;b\"c\n"), QStringLiteral("😀 emoji")};
    for (int row = 0; row < 3000; ++row) {
        store.append(2, texts.at(row % texts.size()));
        if (row % 2 == 0)
            store.append(34, QString::number(row));
    }
    ASSERT_EQ(store.size(2), 3000);
    ASSERT_EQ(store.size(34), 1500);
    EXPECT_EQ(store.size(0), 0);
    for (int row = 0; row < 3000; ++row)
        EXPECT_EQ(store.value(2, row), texts.at(row % texts.size())) << row;
    EXPECT_EQ(store.value(34, 1499), QStringLiteral("2998"));
    EXPECT_EQ(store.maxLength(2), 8);
    // Positions a column does not hold, and columns outside the vocabulary.
    EXPECT_TRUE(store.value(34, 1500).isEmpty());
    EXPECT_TRUE(store.value(2, -1).isEmpty());
    EXPECT_TRUE(store.value(35, 0).isEmpty());
    store.append(-1, QStringLiteral("ignored"));
    store.clear();
    EXPECT_EQ(store.size(2), 0);
}

// The bytes a store holds are counted as it grows (a run bounds its chunks
// by them before each record): never below the texts and offsets it holds,
// never far above, whether the room was reserved ahead or grew, and nothing
// once it was cleared or moved from.
TEST(RecordStoreTest, TheBytesHeldFollowEveryAppend)
{
    struct Case
    {
        const char *name;
        qint64 reserved;
        int length;
    };
    const Case cases[] = {{"grown", 0, 12}, {"reserved ahead", 5000, 12}, {"long texts", 0, 3000}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordStore store;
        store.reserve(c.reserved);
        const QString text(c.length, QLatin1Char('x'));
        qint64 held = 0;
        qint64 before = 0;
        for (int row = 0; row < 5000; ++row) {
            for (const int column : {1, 2, 9}) {
                store.append(column, text);
                held += c.length + qint64(sizeof(quint32));
            }
            const qint64 now = store.bytesUsed();
            ASSERT_GE(now, held) << row;
            ASSERT_GE(now, before) << row;
            before = now;
        }
        // Doubled room while a buffer grows, and the tenth more of a reserve.
        EXPECT_LE(store.bytesUsed(), 2 * held + 3 * 64 * 1024);

        RecordStore run;
        run.setMemoryBudget(qint64(1) << 40);
        const qint64 chunkBytes = store.bytesUsed();
        ASSERT_TRUE(run.appendStore(std::move(store)));
        EXPECT_EQ(store.bytesUsed(), 0);
        EXPECT_GE(run.bytesUsed(), held);
        EXPECT_LE(run.bytesUsed(), chunkBytes);
        RecordStore moved(std::move(run));
        EXPECT_EQ(run.bytesUsed(), 0);
        EXPECT_GE(moved.bytesUsed(), held);
        moved.clear();
        EXPECT_EQ(moved.bytesUsed(), 0);
    }
}

// A run's store takes over the stores of its chunks as parts: records read
// back across part boundaries, also where a part holds none of a column's
// texts, and the longest text is that of all parts.
TEST(RecordStoreTest, StoresAppendedAsPartsReadBackInRecordOrder)
{
    RecordStore run;
    QStringList forenames;
    QStringList towns;
    const int sizes[] = {3, 0, 1, 5, 2};
    int record = 0;
    for (const int size : sizes) {
        RecordStore chunk;
        chunk.reserve(size);
        for (int i = 0; i < size; ++i, ++record) {
            const QString forename = QStringLiteral("Jörg %1").arg(record);
            chunk.append(2, forename);
            forenames << forename;
            // Towns only in every other record: columns may differ in length.
            if (record % 2 == 0) {
                const QString town = record == 6 ? QStringLiteral("Castrop-Rauxel an der Emscher") : QString();
                chunk.append(6, town);
                towns << town;
            }
        }
        run.appendStore(std::move(chunk));
        EXPECT_EQ(chunk.size(2), 0); // its texts went over
    }
    run.append(2, QStringLiteral("after the parts"));
    forenames << QStringLiteral("after the parts");

    ASSERT_EQ(run.size(2), forenames.size());
    ASSERT_EQ(run.size(6), towns.size());
    for (int r = 0; r < forenames.size(); ++r)
        EXPECT_EQ(run.value(2, r), forenames.at(r)) << r;
    for (int r = 0; r < towns.size(); ++r)
        EXPECT_EQ(run.value(6, r), towns.at(r)) << r;
    EXPECT_EQ(run.maxLength(6), 29);
    EXPECT_TRUE(run.value(2, forenames.size()).isEmpty());
    EXPECT_TRUE(run.value(6, -1).isEmpty());
    EXPECT_EQ(run.size(0), 0);
    run.clear();
    EXPECT_EQ(run.size(2), 0);
    EXPECT_EQ(run.maxLength(6), 0);
}

namespace {

// Chunks of a run: parts of different sizes, texts of one to four UTF-8
// bytes, empty ones, and a column that only every third record has.
std::vector<RecordStore> chunks()
{
    const QStringList texts = {QStringLiteral("Müller"),   QString(),
                               QStringLiteral("Nováková"), QStringLiteral("a;b\"c\n"),
                               QStringLiteral("😀 emoji"),  QStringLiteral("Straße 12")};
    std::vector<RecordStore> parts;
    int record = 0;
    for (const int size : {40, 1, 0, 75, 33, 60, 2, 90, 51}) {
        RecordStore chunk;
        chunk.reserve(size);
        for (int i = 0; i < size; ++i, ++record) {
            chunk.append(2, texts.at(record % texts.size()) + QString::number(record));
            chunk.append(9, QString(record % 7 + 1, QChar(u'é')));
            if (record % 3 == 0)
                chunk.append(34, QString::number(record * 7));
        }
        parts.push_back(std::move(chunk));
    }
    return parts;
}

// Every text of the columns, read in the order given.
QStringList readAll(const RecordStore &store, const std::vector<std::pair<int, qint64>> &order)
{
    QStringList texts;
    for (const auto &[column, row] : order)
        texts << store.value(column, row);
    return texts;
}

std::vector<std::pair<int, qint64>> rowsFirst(const RecordStore &store)
{
    std::vector<std::pair<int, qint64>> order;
    for (qint64 row = 0; row < store.size(2); ++row) {
        for (const int column : {2, 9, 34})
            order.emplace_back(column, row);
    }
    return order;
}

// The store's temporary files in DIRECTORY, as paths that open them: named
// ones, and on Linux those without a name that this process holds open.
QStringList spillFiles(const QString &directory)
{
    const QDir dir(directory);
    QStringList files;
    for (const QString &name : dir.entryList({QStringLiteral("pelgano-*")}, QDir::Files | QDir::Hidden))
        files << dir.filePath(name);
    const QDir open(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : open.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = QFile::symLinkTarget(open.filePath(fd));
        if (target.startsWith(dir.absolutePath() + QLatin1Char('/')) && target.endsWith(QLatin1String(" (deleted)")))
            files << open.filePath(fd);
    }
    return files;
}

} // namespace

// Beyond its budget a store puts its older parts in a temporary file and
// reads them back: every text as the store in memory has it, in any order of
// reading (rows first as the preview, columns first, and jumps across more
// parts than it keeps read back), after further appends, and when a spilled
// store is itself taken over by another.
TEST(RecordStoreTest, PartsBeyondTheBudgetReadBackFromTheTemporaryFile)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    RecordStore memory;
    for (RecordStore &chunk : chunks())
        ASSERT_TRUE(memory.appendStore(std::move(chunk)));
    EXPECT_EQ(memory.spilledBytes(), 0);
    EXPECT_TRUE(spillFiles(directory.path()).isEmpty());
    const std::vector<std::pair<int, qint64>> rows = rowsFirst(memory);
    std::vector<std::pair<int, qint64>> columns = rows;
    std::stable_sort(columns.begin(), columns.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<std::pair<int, qint64>> jumps;
    for (qint64 i = 0; i < 400; ++i)
        jumps.emplace_back(i % 2 == 0 ? 2 : 9, (i * 97) % memory.size(2));
    const QStringList expected = readAll(memory, rows);

    // No room at all, and room for a few parts.
    for (const qint64 budget : {qint64(0), qint64(3000)}) {
        SCOPED_TRACE(budget);
        RecordStore spilled;
        spilled.setMemoryBudget(budget);
        spilled.setSpillDirectory(directory.path());
        for (RecordStore &chunk : chunks())
            ASSERT_TRUE(spilled.appendStore(std::move(chunk))) << spilled.errorString().toStdString();
        EXPECT_GT(spilled.spilledBytes(), 0);
        EXPECT_LT(spilled.bytesUsed(), memory.bytesUsed());
        for (const int column : {0, 2, 9, 34}) {
            EXPECT_EQ(spilled.size(column), memory.size(column));
            EXPECT_EQ(spilled.maxLength(column), memory.maxLength(column));
        }
        EXPECT_EQ(readAll(spilled, rows), expected);
        EXPECT_EQ(readAll(spilled, columns), readAll(memory, columns));
        EXPECT_EQ(readAll(spilled, jumps), readAll(memory, jumps));
        EXPECT_EQ(spilled.utf8(9, 3), memory.utf8(9, 3));
        EXPECT_TRUE(spilled.value(2, spilled.size(2)).isEmpty());
        EXPECT_TRUE(spilled.errorString().isEmpty());

        // One file, the owner's alone.
        const QStringList files = spillFiles(directory.path());
        ASSERT_EQ(files.size(), 1);
        EXPECT_EQ(QFile::permissions(files.first())
                      & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                  QFile::Permissions());

        spilled.append(2, QStringLiteral("after the parts"));
        EXPECT_EQ(spilled.value(2, memory.size(2)), QStringLiteral("after the parts"));
        EXPECT_EQ(spilled.value(2, 0), memory.value(2, 0));

        // Taken over by another store, which keeps everything in memory.
        RecordStore taker;
        ASSERT_TRUE(taker.appendStore(std::move(spilled)));
        EXPECT_EQ(taker.spilledBytes(), 0);
        EXPECT_EQ(taker.value(2, memory.size(2)), QStringLiteral("after the parts"));
        taker.append(2, QString());
        EXPECT_EQ(readAll(taker, rows), expected);
        EXPECT_TRUE(spillFiles(directory.path()).isEmpty());
    }

    // The file goes with the store's records.
    RecordStore cleared;
    cleared.setMemoryBudget(0);
    cleared.setSpillDirectory(directory.path());
    for (RecordStore &chunk : chunks())
        ASSERT_TRUE(cleared.appendStore(std::move(chunk)));
    ASSERT_EQ(spillFiles(directory.path()).size(), 1);
    cleared.clear();
    EXPECT_TRUE(spillFiles(directory.path()).isEmpty());
    EXPECT_EQ(cleared.size(2), 0);
    for (RecordStore &chunk : chunks())
        ASSERT_TRUE(cleared.appendStore(std::move(chunk)));
    EXPECT_GT(cleared.spilledBytes(), 0); // the budget stayed
    EXPECT_EQ(readAll(cleared, rows), expected);
}

// A spill that cannot be written (a full disk, a directory that is not
// there) is reported with the system's reason and loses no record; a file
// that cannot be read back gives empty texts and the reason, never a crash.
TEST(RecordStoreTest, AFailedSpillOrReadBackIsReported)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    RecordStore memory;
    for (RecordStore &chunk : chunks())
        memory.appendStore(std::move(chunk));
    const std::vector<std::pair<int, qint64>> rows = rowsFirst(memory);

    struct Case
    {
        const char *what;
        QString directory;
        rlim_t fileLimit; // 0: none
        const char *reason;
    };
    const Case cases[] = {
        {"full disk", directory.path(), 1500, "File too large"},
        {"no directory", directory.filePath(QStringLiteral("missing")), 0, "No such file or directory"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RecordStore store;
        store.setMemoryBudget(0);
        store.setSpillDirectory(c.directory);
        bool all = true;
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (c.fileLimit > 0) {
                limit = std::make_unique<FileSizeLimit>(c.fileLimit);
                ASSERT_TRUE(limit->ok());
            }
            for (RecordStore &chunk : chunks())
                all = store.appendStore(std::move(chunk)) && all;
        }
        EXPECT_FALSE(all);
        EXPECT_TRUE(store.errorString().contains(QLatin1String(c.reason))) << store.errorString().toStdString();
        EXPECT_EQ(readAll(store, rows), readAll(memory, rows));
    }

    // The file cut short behind the store's back.
    RecordStore cut;
    cut.setMemoryBudget(0);
    cut.setSpillDirectory(directory.path());
    for (RecordStore &chunk : chunks())
        ASSERT_TRUE(cut.appendStore(std::move(chunk)));
    const QStringList files = spillFiles(directory.path());
    ASSERT_EQ(files.size(), 1);
    ASSERT_TRUE(QFile::resize(files.first(), 100));
    EXPECT_TRUE(cut.value(2, memory.size(2) - 100).isEmpty());
    EXPECT_FALSE(cut.errorString().isEmpty());
    EXPECT_EQ(cut.value(2, memory.size(2) - 1), memory.value(2, memory.size(2) - 1)); // the newest part, in memory
}
