#pragma once

#include "engine/ColumnCodes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

// The generated records of one run: one list of texts per column of the
// vocabulary. Every record appends exactly one text to each selected column,
// so entry k of a column belongs to the (k+1)-th record. Texts are kept as
// UTF-8 in one buffer per column with their start offsets, so a million
// records of a dozen columns stay far below a gigabyte. A run's chunks make
// stores of their own, which the run's store takes over whole, as parts,
// without copying their texts.
class RecordStore
{
public:
    static constexpr int ColumnCount = ColumnCodes::Count;

    void clear();
    // The number of records this store will be given by append: the offset
    // lists are sized at once, and each text buffer once its first texts show
    // the mean length, so a large store does not hold doubled buffers while
    // they grow.
    void reserve(qint64 records);

    void append(int column, const QString &value);
    // Appends every record of another store after this one's; the other
    // store's texts are taken over and it is left empty.
    void appendStore(RecordStore &&other);

    // Number of texts held by the column (0 for an unselected one).
    qint64 size(int column) const;
    // The text of the record; empty for a position the column does not hold.
    QString value(int column, qint64 row) const;
    // The same text as it is held, in UTF-8; valid until the next append.
    QByteArrayView utf8(int column, qint64 row) const;
    // Length in characters of the longest text of the column.
    qint64 maxLength(int column) const;
    // Bytes held by the texts and offsets, for the benchmark's curiosity.
    qint64 bytesUsed() const;

private:
    struct Column
    {
        QByteArray text;
        // Start of each text within this part's buffer.
        std::vector<quint32> starts;
    };
    using Part = std::array<Column, ColumnCount>;

    static bool validColumn(int column) { return column >= 0 && column < ColumnCount; }
    Part &lastPart();
    void addPart(Part &&part);

    std::vector<Part> m_parts;
    // Per column, the number of its texts up to the end of each part.
    std::array<std::vector<qint64>, ColumnCount> m_ends;
    std::array<qint64, ColumnCount> m_longest{};
    qint64 m_expected = 0;
};
