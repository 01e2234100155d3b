#include "engine/RecordStore.h"

#include "engine/Utf8.h"

#include <algorithm>
#include <limits>

namespace {
// A part's offsets are 32 bits wide; a buffer that would grow beyond them
// continues in a new part.
constexpr qint64 partBytes = qint64(std::numeric_limits<quint32>::max());
} // namespace

void RecordStore::clear()
{
    m_expected = 0;
    std::vector<Part>().swap(m_parts);
    for (std::vector<qint64> &ends : m_ends)
        std::vector<qint64>().swap(ends);
    m_longest.fill(0);
}

void RecordStore::reserve(qint64 records)
{
    // Beyond ten million records the buffers simply grow; a wrong guess must
    // not claim memory up front.
    m_expected = qBound<qint64>(0, records, qint64(10000000));
}

void RecordStore::addPart(Part &&part)
{
    m_parts.push_back(std::move(part));
    for (int i = 0; i < ColumnCount; ++i) {
        std::vector<qint64> &ends = m_ends[size_t(i)];
        const qint64 before = ends.empty() ? 0 : ends.back();
        ends.push_back(before + qint64(m_parts.back()[size_t(i)].starts.size()));
    }
}

RecordStore::Part &RecordStore::lastPart()
{
    if (m_parts.empty())
        addPart(Part());
    return m_parts.back();
}

void RecordStore::append(int column, const QString &value)
{
    if (!validColumn(column))
        return;
    if (!m_parts.empty()) {
        const Column &last = m_parts.back()[size_t(column)];
        if (last.text.size() + 3 * value.size() > partBytes)
            addPart(Part());
    }
    Column &c = lastPart()[size_t(column)];
    const qint64 row = static_cast<qint64>(c.starts.size());
    if (row == 0 && m_expected > 0)
        c.starts.reserve(static_cast<size_t>(m_expected));
    // After a sample of texts, room for the whole run at their mean length
    // and a tenth more.
    constexpr qint64 sample = 1024;
    if (row == sample && m_expected > sample)
        c.text.reserve(qMin(partBytes, c.text.size() / sample * m_expected * 11 / 10));
    c.starts.push_back(quint32(c.text.size()));
    Utf8::append(c.text, value);
    ++m_ends[size_t(column)].back();
    m_longest[size_t(column)] = qMax<qint64>(m_longest[size_t(column)], value.size());
}

void RecordStore::appendStore(RecordStore &&other)
{
    for (Part &part : other.m_parts)
        addPart(std::move(part));
    for (int i = 0; i < ColumnCount; ++i)
        m_longest[size_t(i)] = qMax(m_longest[size_t(i)], other.m_longest[size_t(i)]);
    other.clear();
}

qint64 RecordStore::size(int column) const
{
    if (!validColumn(column))
        return 0;
    const std::vector<qint64> &ends = m_ends[size_t(column)];
    return ends.empty() ? 0 : ends.back();
}

QString RecordStore::value(int column, qint64 row) const
{
    const QByteArrayView text = utf8(column, row);
    return text.isEmpty() ? QString() : QString::fromUtf8(text);
}

QByteArrayView RecordStore::utf8(int column, qint64 row) const
{
    if (!validColumn(column) || row < 0 || row >= size(column))
        return QByteArrayView();
    // The part that holds the row: the first whose end lies beyond it.
    const std::vector<qint64> &ends = m_ends[size_t(column)];
    const auto at = std::upper_bound(ends.cbegin(), ends.cend(), row);
    const size_t part = size_t(at - ends.cbegin());
    const qint64 local = part == 0 ? row : row - ends[part - 1];
    const Column &c = m_parts[part][size_t(column)];
    const qint64 count = static_cast<qint64>(c.starts.size());
    const qint64 begin = c.starts[static_cast<size_t>(local)];
    const qint64 end = local + 1 < count ? qint64(c.starts[static_cast<size_t>(local + 1)]) : c.text.size();
    return QByteArrayView(c.text.constData() + begin, end - begin);
}

qint64 RecordStore::maxLength(int column) const { return validColumn(column) ? m_longest[size_t(column)] : 0; }

qint64 RecordStore::bytesUsed() const
{
    qint64 total = 0;
    for (const Part &part : m_parts) {
        for (const Column &c : part)
            total += c.text.capacity() + static_cast<qint64>(c.starts.capacity() * sizeof(quint32));
    }
    return total;
}
