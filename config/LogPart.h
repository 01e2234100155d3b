#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <vector>

// The run-log lines one part of a run makes on its worker, kept compact until
// the run's log writes them in order (Log::WritePart). A record's lines share
// their heads with the other records of its country and differ only in their
// tail and moment, so a record is held as its moment and tail: its lines,
// some three times the bytes of its result, are made only as the log's
// writer takes them, and what a run holds while that writer falls behind
// stays small. The lines are those Log::WriteLog and Log::WriteLogLines
// would write, each call's stamped with the moment it was made.
class LogPart
{
public:
    // One stamped line of the text.
    void WriteLog(const QString &text);
    // Lines of several heads and one tail, sharing one moment.
    void WriteLogLines(const QByteArrayView *heads, qsizetype count, QByteArrayView tail);

    // Room for about RECORDS records' calls of WriteLogLines.
    void reserve(qint64 records);
    // What the part holds, in bytes.
    qint64 bytes() const;

    // One call as read back: a line of TEXT, or one line per head of HEADS
    // (COUNT of them), each ending in TEXT.
    struct Call
    {
        qint64 micros = 0;
        const QByteArrayView *heads = nullptr;
        qsizetype count = 0;
        QByteArrayView text;
    };
    // The call at offset AT (0 for the first) into CALL; the next one's
    // offset, or size() after the last.
    qsizetype read(qsizetype at, Call &call) const;
    qsizetype size() const { return m_calls.size(); }

private:
    // A set of heads, copied once: the views point into bytes, whose data
    // stays where it is when the set moves.
    struct Heads
    {
        QByteArray bytes;
        std::vector<QByteArrayView> views;
    };
    // Index of the set equal to HEADS: the last one, or a new copy.
    qint32 headsOf(const QByteArrayView *heads, qsizetype count);
    void put(qint64 micros, qint32 heads, QByteArrayView text);

    // Each call: its moment, its set of heads (-1 for a text line), the
    // length of its text, the text.
    QByteArray m_calls;
    std::vector<Heads> m_heads;
};
