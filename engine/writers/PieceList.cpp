/*
 * Stores pieces end to end in one buffer, beside a list of their lengths and the start offset of
 * each 1024th piece. The lengths must add up to the buffer's size, since reading a piece finds its
 * start by summing them. Appending therefore updates all three together.
 */
#include "engine/writers/PieceList.h"

#include "engine/Utf8.h"

void PieceList::clear()
{
    m_bytes.clear();
    m_lengths.clear();
    m_checkpoints.clear();
}

void PieceList::reserve(qint64 bytes, qint64 pieces)
{
    if (bytes > m_bytes.capacity())
        m_bytes.reserve(bytes);
    if (pieces > 0) {
        m_lengths.reserve(static_cast<size_t>(pieces));
        m_checkpoints.reserve(static_cast<size_t>(pieces / CheckpointStep + 1));
    }
}

void PieceList::append(const QString &piece)
{
    // Must precede the new length, because size() counts lengths.
    if (size() % CheckpointStep == 0)
        m_checkpoints.push_back(m_bytes.size());
    const qsizetype start = m_bytes.size();
    Utf8::append(m_bytes, piece);
    // Measured from the growth, as UTF-8 bytes can outnumber characters: ä is one character but
    // two bytes.
    m_lengths.push_back(static_cast<quint32>(m_bytes.size() - start));
}

void PieceList::appendUtf8(QByteArrayView piece)
{
    if (size() % CheckpointStep == 0)
        m_checkpoints.push_back(m_bytes.size());
    m_lengths.push_back(static_cast<quint32>(piece.size()));
    Utf8::appendBytes(m_bytes, piece);
}

void PieceList::appendList(const PieceList &other, qint64 count)
{
    const qint64 taken = count < 0 ? other.size() : qMin(count, other.size());
    const qint64 first = m_bytes.size();
    qint64 start = first;
    for (qint64 i = 0; i < taken; ++i) {
        // Offsets are worked out anew, since the pieces land elsewhere here. The bytes follow in
        // one copy after the loop.
        if (size() % CheckpointStep == 0)
            m_checkpoints.push_back(start);
        const quint32 length = other.m_lengths[static_cast<size_t>(i)];
        m_lengths.push_back(length);
        start += length;
    }
    m_bytes.append(other.m_bytes.constData(), start - first);
}

qint64 PieceList::countWithin(qint64 bytes) const
{
    if (m_bytes.size() <= bytes)
        return size();
    qint64 count = 0;
    for (qint64 used = 0; count < size(); ++count) {
        // Lengths 4, 5 and 6 with a limit of 10 give 2, as the third would reach 15.
        used += m_lengths[static_cast<size_t>(count)];
        if (used > bytes)
            break;
    }
    return count;
}

void PieceList::reuse(QByteArray room)
{
    clear();
    room.resize(0); // keeps the room
    m_bytes.swap(room);
}

QByteArray PieceList::takeUtf8()
{
    QByteArray bytes;
    bytes.swap(m_bytes);
    // Cleared too, or size() would still count pieces whose bytes are gone.
    m_lengths.clear();
    m_checkpoints.clear();
    return bytes;
}

QString PieceList::at(qint64 index) const
{
    if (index < 0 || index >= size())
        return QString();
    // Index 2500 starts from checkpoint 2 and adds the 452 lengths from 2048 to 2499.
    const qint64 block = index / CheckpointStep;
    qint64 start = m_checkpoints[static_cast<size_t>(block)];
    for (qint64 i = block * CheckpointStep; i < index; ++i)
        start += m_lengths[static_cast<size_t>(i)];
    return QString::fromUtf8(m_bytes.constData() + start, m_lengths[static_cast<size_t>(index)]);
}
