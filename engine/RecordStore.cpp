#include "engine/RecordStore.h"

#include "engine/Utf8.h"

void RecordStore::clear()
{
    m_expected = 0;
    for (Column &column : m_columns) {
        column.text.clear();
        column.text.squeeze();
        std::vector<qint64>().swap(column.starts);
        column.longest = 0;
    }
}

void RecordStore::reserve(qint64 records)
{
    // Beyond ten million records the buffers simply grow; a wrong guess must
    // not claim memory up front.
    m_expected = qBound<qint64>(0, records, qint64(10000000));
}

void RecordStore::append(int column, const QString &value)
{
    if (!validColumn(column))
        return;
    Column &c = m_columns[static_cast<size_t>(column)];
    const qint64 row = static_cast<qint64>(c.starts.size());
    if (row == 0 && m_expected > 0)
        c.starts.reserve(static_cast<size_t>(m_expected));
    // After a sample of texts, room for the whole run at their mean length
    // and a tenth more.
    constexpr qint64 sample = 1024;
    if (row == sample && m_expected > sample)
        c.text.reserve(c.text.size() / sample * m_expected * 11 / 10);
    c.starts.push_back(c.text.size());
    Utf8::append(c.text, value);
    c.longest = qMax<qint64>(c.longest, value.size());
}

void RecordStore::appendStore(const RecordStore &other)
{
    for (size_t i = 0; i < m_columns.size(); ++i) {
        Column &c = m_columns[i];
        const Column &o = other.m_columns[i];
        if (o.starts.empty())
            continue;
        // The first part tells the mean length: room for the whole run at once.
        if (c.starts.empty() && m_expected > qint64(o.starts.size())) {
            c.starts.reserve(static_cast<size_t>(m_expected));
            c.text.reserve(o.text.size() / qint64(o.starts.size()) * m_expected * 11 / 10);
        }
        const qint64 shift = c.text.size();
        for (const qint64 start : o.starts)
            c.starts.push_back(start + shift);
        c.text.append(o.text);
        c.longest = qMax(c.longest, o.longest);
    }
}

qint64 RecordStore::size(int column) const
{
    return validColumn(column) ? static_cast<qint64>(m_columns[static_cast<size_t>(column)].starts.size()) : 0;
}

QString RecordStore::value(int column, qint64 row) const
{
    const QByteArrayView text = utf8(column, row);
    return text.isEmpty() ? QString() : QString::fromUtf8(text);
}

QByteArrayView RecordStore::utf8(int column, qint64 row) const
{
    if (!validColumn(column))
        return QByteArrayView();
    const Column &c = m_columns[static_cast<size_t>(column)];
    const qint64 count = static_cast<qint64>(c.starts.size());
    if (row < 0 || row >= count)
        return QByteArrayView();
    const qint64 begin = c.starts[static_cast<size_t>(row)];
    const qint64 end = row + 1 < count ? c.starts[static_cast<size_t>(row + 1)] : c.text.size();
    return QByteArrayView(c.text.constData() + begin, end - begin);
}

qint64 RecordStore::maxLength(int column) const
{
    return validColumn(column) ? m_columns[static_cast<size_t>(column)].longest : 0;
}

qint64 RecordStore::bytesUsed() const
{
    qint64 total = 0;
    for (const Column &c : m_columns)
        total += c.text.capacity() + static_cast<qint64>(c.starts.capacity() * sizeof(qint64));
    return total;
}
