#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <vector>

// The text of a result file as an ordered list of pieces. The pieces are kept
// as one UTF-8 buffer with their lengths, so a million records cost little
// more than the file itself and the file is written with one call; the
// preview reads single pieces back.
class PieceList
{
public:
    void clear();
    // Room for this many bytes and pieces in all, so appending never copies.
    void reserve(qint64 bytes, qint64 pieces);

    void append(const QString &piece);
    // The same for a piece already in UTF-8.
    void appendUtf8(QByteArrayView piece);
    // Appends the first count pieces of another list (all of them when
    // count is negative) after this one's.
    void appendList(const PieceList &other, qint64 count = -1);
    // How many pieces from the start hold no more than BYTES in all.
    qint64 countWithin(qint64 bytes) const;
    // Empties the list and keeps room for its text in the given buffer,
    // which a writer has done with.
    void reuse(QByteArray room);
    // Hands the whole text over; the list is left empty.
    QByteArray takeUtf8();

    qint64 size() const { return static_cast<qint64>(m_lengths.size()); }
    bool isEmpty() const { return m_lengths.empty(); }

    // The piece at the position, counted from 0; empty outside the list.
    QString at(qint64 index) const;
    // The whole text as written to the file.
    const QByteArray &utf8() const { return m_bytes; }

private:
    // Every CheckpointStep pieces the start offset is kept, so reading one
    // piece never walks the whole list.
    static constexpr qint64 CheckpointStep = 1024;

    QByteArray m_bytes;
    std::vector<quint32> m_lengths;
    std::vector<qint64> m_checkpoints;
};
