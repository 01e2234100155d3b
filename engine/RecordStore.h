#pragma once

#include "engine/ColumnCodes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>
#include <vector>

class SpillFile;

// The generated records of one run: one list of texts per column of the
// vocabulary. Every record appends exactly one text to each selected column,
// so entry k of a column belongs to the (k+1)-th record. Texts are kept as
// UTF-8 in one buffer per column with their start offsets. A run's chunks
// make stores of their own, which the run's store takes over whole, as parts,
// without copying their texts.
//
// A store holds its parts in memory up to a budget; beyond it the oldest
// parts go to one temporary file of its own (only the owner may read it; it
// is removed with the store) and are read back when asked for, a few parts
// kept at a time. So a run of a million records needs the same memory as one
// of a hundred thousand, and a small run never touches the disk. Reads change
// that small cache: a store is not read from several threads at once.
class RecordStore
{
public:
    static constexpr int ColumnCount = ColumnCodes::Count;
    // Bytes of texts and offsets a store keeps in memory: some 6,000 records
    // of every column, 35,000 of eleven. The allocator holds about as much
    // again of the parts that went; a larger budget only bought a higher
    // peak.
    static constexpr qint64 DefaultMemoryBudget = qint64(8) << 20;
    // Stores appended whole join the last part while it stays below this:
    // the index of the parts, kept for the whole run, grows by an entry per
    // part and column.
    static constexpr qint64 JoinedPartBytes = qint64(2) << 20;

    RecordStore();
    ~RecordStore();
    RecordStore(RecordStore &&other) noexcept;
    RecordStore &operator=(RecordStore &&other) noexcept;

    // Empties the store and removes its temporary file; the budget and the
    // directory set below stay.
    void clear();
    // The number of records this store will be given by append: the offset
    // lists are sized at once, and each text buffer once its first texts show
    // the mean length, so a large store does not hold doubled buffers while
    // they grow.
    void reserve(qint64 records);
    // The memory budget above; parts beyond it, all but the newest, go to
    // the temporary file.
    void setMemoryBudget(qint64 bytes);
    // Where the temporary file is made; empty: the system's temporary
    // directory.
    void setSpillDirectory(const QString &directory);

    void append(int column, const QString &value);
    // Appends every record of another store after this one's; the other
    // store's texts are taken over and it is left empty. False when a part
    // could not be written to the temporary file (errorString() says why):
    // no record is lost, the part stays in memory.
    bool appendStore(RecordStore &&other);

    // Number of texts held by the column (0 for an unselected one).
    qint64 size(int column) const;
    // The text of the record; empty for a position the column does not hold,
    // and for one whose part could not be read back (errorString()).
    QString value(int column, qint64 row) const;
    // The same text as it is held, in UTF-8; valid until the next append or
    // read of this store.
    QByteArrayView utf8(int column, qint64 row) const;
    // Length in characters of the longest text of the column.
    qint64 maxLength(int column) const;
    // Bytes held in memory by the texts and offsets (counted as they grow:
    // a run asks before each record), and the bytes in the temporary file.
    qint64 bytesUsed() const;
    qint64 spilledBytes() const;
    // Why a part could not be written to or read back from the temporary
    // file; empty while every one could.
    QString errorString() const { return m_error; }

private:
    struct Column
    {
        QByteArray text;
        // Start of each text within this part's buffer.
        std::vector<quint32> starts;
        // text.capacity() as append last saw it: reading the capacity reads
        // the buffer's header, apart from the end that is written.
        qint64 room = 0;
    };
    using Columns = std::array<Column, ColumnCount>;
    struct Part
    {
        // The texts, or nothing once they are in the temporary file.
        std::unique_ptr<Columns> held;
        // There: where the part starts, and each column's text bytes (its
        // texts, then its offsets).
        qint64 offset = 0;
        std::array<quint32, ColumnCount> bytes{};
    };
    // A spilled part's columns as far as they were read back.
    struct Loaded
    {
        size_t part = 0;
        bool valid = false;
        Columns columns;
        std::array<bool, ColumnCount> have{};
        quint64 used = 0;
    };
    static constexpr int CachedParts = 4;

    static bool validColumn(int column) { return column >= 0 && column < ColumnCount; }
    static qint64 bytesOf(const Columns &columns);
    Columns &lastPart();
    void addPart(Part &&part);
    // Appends COLUMNS to the last part when both are small; false otherwise.
    bool joinLast(const Columns &columns);
    qint64 countIn(size_t part, int column) const;
    // Writes the oldest parts in memory to the temporary file while the
    // others exceed the budget.
    bool keepWithinBudget();
    bool spill(Part &part);
    // The column of a part, from memory or the temporary file.
    const Column *columnOf(size_t part, int column) const;
    bool readColumn(size_t part, int column, Column &into) const;
    bool failed(const QString &what) const;

    std::vector<Part> m_parts;
    // Per column, the number of its texts up to the end of each part.
    std::array<std::vector<qint64>, ColumnCount> m_ends;
    std::array<qint64, ColumnCount> m_longest{};
    qint64 m_expected = 0;

    qint64 m_budget = DefaultMemoryBudget;
    QString m_spillDirectory;
    // Bytes of the parts in memory before the newest, and the oldest of them.
    qint64 m_held = 0;
    size_t m_firstHeld = 0;
    // Bytes of the newest part, kept up to date as it grows: a run asks for
    // the bytes of its chunk before each record.
    qint64 m_newestBytes = 0;
    std::unique_ptr<SpillFile> m_spill;
    mutable std::array<Loaded, CachedParts> m_cache;
    mutable quint64 m_reads = 0;
    mutable QString m_error;
};
