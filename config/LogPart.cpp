/*
 * Packs log calls into one byte array and reads them back. Both write calls take the clock and end
 * in put, which appends a fixed header and the text; WriteLogLines first has headsOf turn its
 * heads into an index, so that a repeated set is stored once. A reader starts read at offset 0 and
 * passes each returned offset back in until it equals size().
 */
#include "config/LogPart.h"

#include "platform/Clock.h"

#include <cstring>

namespace {

// Eight bytes of moment, four of head-set index and four of text length: 16 bytes ahead of each
// text.
constexpr qsizetype callHeader = qsizetype(sizeof(qint64) + 2 * sizeof(qint32));

} // namespace

void LogPart::WriteLog(const QString &text) { put(Clock::microsSinceEpoch(), -1, text.toUtf8()); }

void LogPart::WriteLogLines(const QByteArrayView *heads, qsizetype count, QByteArrayView tail)
{
    put(Clock::microsSinceEpoch(), headsOf(heads, count), tail);
}

// Allows 8 bytes of tail per record: 100 records reserve 100 * (16 + 8) + 256 = 2656 bytes.
void LogPart::reserve(qint64 records) { m_calls.reserve(qsizetype(records) * (callHeader + 8) + 256); }

qint64 LogPart::bytes() const
{
    qint64 bytes = m_calls.size();
    for (const Heads &set : m_heads)
        bytes += set.bytes.size();
    return bytes;
}

// Looks no further back than the last set, so heads coming as A, B, A are stored three times.
qint32 LogPart::headsOf(const QByteArrayView *heads, qsizetype count)
{
    // A country's records come one after another with the same heads.
    if (!m_heads.empty()) {
        const std::vector<QByteArrayView> &last = m_heads.back().views;
        bool same = qsizetype(last.size()) == count;
        for (qsizetype i = 0; same && i < count; ++i)
            same = last[size_t(i)] == heads[i];
        if (same)
            return qint32(m_heads.size() - 1);
    }
    Heads set;
    qsizetype total = 0;
    for (qsizetype i = 0; i < count; ++i)
        total += heads[i].size();
    set.bytes.reserve(total);
    for (qsizetype i = 0; i < count; ++i)
        set.bytes.append(heads[i]);
    // Views are taken only once bytes is complete, since an append that reallocates would leave
    // them dangling.
    const char *at = set.bytes.constData();
    for (qsizetype i = 0; i < count; ++i) {
        set.views.emplace_back(at, heads[i].size());
        at += heads[i].size();
    }
    m_heads.push_back(std::move(set));
    return qint32(m_heads.size() - 1);
}

void LogPart::put(qint64 micros, qint32 heads, QByteArrayView text)
{
    const qint32 length = qint32(text.size());
    const qsizetype start = m_calls.size();
    m_calls.resize(start + callHeader + length);
    char *out = m_calls.data() + start;
    // Copied bytewise because headers are not aligned: after a first text of 5 bytes the next one
    // starts at offset 21.
    std::memcpy(out, &micros, sizeof micros);
    std::memcpy(out + sizeof micros, &heads, sizeof heads);
    std::memcpy(out + sizeof micros + sizeof heads, &length, sizeof length);
    if (length > 0)
        std::memcpy(out + callHeader, text.data(), size_t(length));
}

qsizetype LogPart::read(qsizetype at, Call &call) const
{
    const char *in = m_calls.constData() + at;
    qint32 heads = 0;
    qint32 length = 0;
    std::memcpy(&call.micros, in, sizeof call.micros);
    std::memcpy(&heads, in + sizeof call.micros, sizeof heads);
    std::memcpy(&length, in + sizeof call.micros + sizeof heads, sizeof length);
    // A view, not a copy: it holds only until the next put, whose resize may move the bytes.
    call.text = QByteArrayView(in + callHeader, length);
    if (heads >= 0) {
        const std::vector<QByteArrayView> &set = m_heads[size_t(heads)].views;
        call.heads = set.data();
        call.count = qsizetype(set.size());
    } else {
        call.heads = nullptr;
        call.count = 0;
    }
    return at + callHeader + length;
}
