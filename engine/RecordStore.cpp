#include "engine/RecordStore.h"

#include "engine/SpillFile.h"
#include "engine/Utf8.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace {
// A part's offsets are 32 bits wide; a buffer that would grow beyond them
// continues in a new part.
constexpr qint64 partBytes = qint64(std::numeric_limits<quint32>::max());

qint64 startBytes(qint64 count) { return count * qint64(sizeof(quint32)); }

} // namespace

RecordStore::RecordStore() = default;
RecordStore::~RecordStore() = default;
RecordStore::RecordStore(RecordStore &&other) noexcept = default;
RecordStore &RecordStore::operator=(RecordStore &&other) noexcept = default;

void RecordStore::clear()
{
    m_expected = 0;
    std::vector<Part>().swap(m_parts);
    for (std::vector<qint64> &ends : m_ends)
        std::vector<qint64>().swap(ends);
    m_longest.fill(0);
    m_held = 0;
    m_newestBytes = 0;
    m_firstHeld = 0;
    m_spill.reset();
    m_cache = {};
    m_error.clear();
}

void RecordStore::reserve(qint64 records)
{
    // Beyond ten million records the buffers simply grow; a wrong guess must
    // not claim memory up front.
    m_expected = qBound<qint64>(0, records, qint64(10000000));
}

void RecordStore::setMemoryBudget(qint64 bytes) { m_budget = qMax<qint64>(0, bytes); }

void RecordStore::setSpillDirectory(const QString &directory) { m_spillDirectory = directory; }

qint64 RecordStore::bytesOf(const Columns &columns)
{
    qint64 total = 0;
    for (const Column &c : columns)
        total += c.text.capacity() + startBytes(qint64(c.starts.capacity()));
    return total;
}

void RecordStore::addPart(Part &&part)
{
    // The part before the new one is complete now: it counts for the budget.
    if (!m_parts.empty() && m_parts.back().held)
        m_held += m_newestBytes;
    m_parts.push_back(std::move(part));
    const Part &added = m_parts.back();
    m_newestBytes = added.held ? bytesOf(*added.held) : 0;
    for (int i = 0; i < ColumnCount; ++i) {
        std::vector<qint64> &ends = m_ends[size_t(i)];
        const qint64 before = ends.empty() ? 0 : ends.back();
        ends.push_back(before + qint64(added.held->at(size_t(i)).starts.size()));
    }
}

RecordStore::Columns &RecordStore::lastPart()
{
    if (m_parts.empty()) {
        Part part;
        part.held = std::make_unique<Columns>();
        addPart(std::move(part));
    }
    return *m_parts.back().held;
}

void RecordStore::append(int column, const QString &value)
{
    if (!validColumn(column))
        return;
    if (!m_parts.empty()) {
        const Column &last = m_parts.back().held->at(size_t(column));
        if (last.text.size() + 3 * value.size() > partBytes) {
            Part part;
            part.held = std::make_unique<Columns>();
            addPart(std::move(part));
        }
    }
    Column &c = lastPart()[size_t(column)];
    const size_t startsRoom = c.starts.capacity();
    const qint64 row = static_cast<qint64>(c.starts.size());
    if (row == 0 && m_expected > 0)
        c.starts.reserve(static_cast<size_t>(m_expected));
    // After a sample of texts, room for the whole run at their mean length
    // and a tenth more.
    constexpr qint64 sample = 1024;
    const bool reserved = row == sample && m_expected > sample;
    if (reserved)
        c.text.reserve(qMin(partBytes, c.text.size() / sample * m_expected * 11 / 10));
    c.starts.push_back(quint32(c.text.size()));
    Utf8::append(c.text, value);
    // The text only grows: its room changed when it was reserved or has
    // outgrown the room it had.
    if (reserved || c.text.size() > c.room) {
        const qint64 room = c.text.capacity();
        m_newestBytes += room - c.room;
        c.room = room;
    }
    if (c.starts.capacity() != startsRoom)
        m_newestBytes += startBytes(qint64(c.starts.capacity())) - startBytes(qint64(startsRoom));
    ++m_ends[size_t(column)].back();
    m_longest[size_t(column)] = qMax<qint64>(m_longest[size_t(column)], value.size());
}

bool RecordStore::appendStore(RecordStore &&other)
{
    for (size_t p = 0; p < other.m_parts.size(); ++p) {
        Part &part = other.m_parts[p];
        if (!part.held) {
            // Only a store larger than its own budget has such parts: they
            // come back into memory before this store takes them.
            auto columns = std::make_unique<Columns>();
            for (int i = 0; i < ColumnCount; ++i) {
                if (!other.readColumn(p, i, columns->at(size_t(i)))) {
                    m_error = other.m_error;
                    return false;
                }
            }
            part.held = std::move(columns);
        }
        if (!joinLast(*part.held))
            addPart(std::move(part));
    }
    for (int i = 0; i < ColumnCount; ++i)
        m_longest[size_t(i)] = qMax(m_longest[size_t(i)], other.m_longest[size_t(i)]);
    other.clear();
    return keepWithinBudget();
}

bool RecordStore::joinLast(const Columns &columns)
{
    // Each part costs an entry per column in the index, kept for the whole
    // run: small parts go into the last one while it is small.
    if (m_parts.empty() || !m_parts.back().held || m_parts.size() <= m_firstHeld)
        return false;
    Columns &last = *m_parts.back().held;
    // A part stays a small share of the budget, so the parts in memory are several.
    if (bytesOf(last) + bytesOf(columns) > qMin(JoinedPartBytes, m_budget / 4))
        return false;
    for (int i = 0; i < ColumnCount; ++i) {
        const Column &from = columns[size_t(i)];
        if (from.starts.empty())
            continue;
        Column &into = last[size_t(i)];
        const quint32 shift = quint32(into.text.size());
        into.starts.reserve(into.starts.size() + from.starts.size());
        for (const quint32 start : from.starts)
            into.starts.push_back(start + shift);
        into.text.append(from.text);
        into.room = into.text.capacity();
        m_ends[size_t(i)].back() += qint64(from.starts.size());
    }
    m_newestBytes = bytesOf(last);
    return true;
}

bool RecordStore::keepWithinBudget()
{
    // After a failed write the parts stay in memory: the run ends anyway.
    if (!m_error.isEmpty())
        return false;
    while (m_held > m_budget && m_firstHeld + 1 < m_parts.size()) {
        Part &part = m_parts[m_firstHeld];
        const qint64 bytes = bytesOf(*part.held);
        if (!spill(part))
            return false;
        m_held -= bytes;
        ++m_firstHeld;
    }
    return true;
}

bool RecordStore::spill(Part &part)
{
    if (!m_spill)
        m_spill = std::make_unique<SpillFile>(QCoreApplication::translate("RecordStore", "the records"));
    SpillFile &file = *m_spill;
    const qint64 offset = file.size();
    bool written = file.open(m_spillDirectory);
    for (int i = 0; written && i < ColumnCount; ++i) {
        const Column &c = part.held->at(size_t(i));
        written = file.append(c.text)
            && file.append(
                QByteArrayView(reinterpret_cast<const char *>(c.starts.data()), startBytes(qint64(c.starts.size()))));
    }
    if (!written || !file.flush())
        return failed(file.errorString());
    part.offset = offset;
    for (int i = 0; i < ColumnCount; ++i)
        part.bytes[size_t(i)] = quint32(part.held->at(size_t(i)).text.size());
    part.held.reset();
    return true;
}

qint64 RecordStore::spilledBytes() const { return m_spill ? m_spill->size() : 0; }

bool RecordStore::failed(const QString &what) const
{
    if (m_error.isEmpty())
        m_error = what;
    return false;
}

qint64 RecordStore::countIn(size_t part, int column) const
{
    const std::vector<qint64> &ends = m_ends[size_t(column)];
    return ends[part] - (part == 0 ? 0 : ends[part - 1]);
}

bool RecordStore::readColumn(size_t part, int column, Column &into) const
{
    const Part &p = m_parts[part];
    qint64 at = p.offset;
    for (int i = 0; i < column; ++i)
        at += qint64(p.bytes[size_t(i)]) + startBytes(countIn(part, i));
    const qint64 bytes = p.bytes[size_t(column)];
    const qint64 count = countIn(part, column);
    into.text.resize(bytes);
    into.room = into.text.capacity();
    into.starts.resize(size_t(count));
    if (!m_spill || !m_spill->read(at, into.text.data(), bytes)
        || !m_spill->read(at + bytes, reinterpret_cast<char *>(into.starts.data()), startBytes(count))) {
        into = Column();
        return failed(m_spill ? m_spill->errorString()
                              : QCoreApplication::translate("RecordStore", "The records' temporary file is gone"));
    }
    // Offsets that do not rise within the text would read outside it.
    quint32 previous = 0;
    for (const quint32 start : into.starts) {
        if (start < previous || start > bytes) {
            into = Column();
            return failed(QCoreApplication::translate("RecordStore", "The records' temporary file was changed"));
        }
        previous = start;
    }
    return true;
}

const RecordStore::Column *RecordStore::columnOf(size_t part, int column) const
{
    const Part &p = m_parts[part];
    if (p.held)
        return &p.held->at(size_t(column));
    // The least recently used of the parts read back makes room.
    Loaded *slot = &m_cache.front();
    for (Loaded &loaded : m_cache) {
        if (loaded.valid && loaded.part == part) {
            slot = &loaded;
            break;
        }
        if (!loaded.valid || (slot->valid && loaded.used < slot->used))
            slot = &loaded;
    }
    if (!slot->valid || slot->part != part) {
        slot->part = part;
        slot->valid = true;
        slot->have.fill(false);
    }
    slot->used = ++m_reads;
    Column &c = slot->columns[size_t(column)];
    if (!slot->have[size_t(column)]) {
        if (!readColumn(part, column, c))
            return nullptr;
        slot->have[size_t(column)] = true;
    }
    return &c;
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
    const Column *c = columnOf(part, column);
    if (!c)
        return QByteArrayView();
    const qint64 count = static_cast<qint64>(c->starts.size());
    const qint64 begin = c->starts[static_cast<size_t>(local)];
    const qint64 end = local + 1 < count ? qint64(c->starts[static_cast<size_t>(local + 1)]) : c->text.size();
    return QByteArrayView(c->text.constData() + begin, end - begin);
}

qint64 RecordStore::maxLength(int column) const { return validColumn(column) ? m_longest[size_t(column)] : 0; }

// The newest part is never spilled, so the parts in memory are those
// before it that m_held counts and the newest one; a store moved from has
// no parts, whatever its counts say.
qint64 RecordStore::bytesUsed() const { return m_parts.empty() ? 0 : m_held + m_newestBytes; }
