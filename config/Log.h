#pragma once

#include "config/LogPart.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

class BlockWriter;
class QFile;

// The run log: time-stamped lines between a start and an end marker, appended
// to one UTF-8 file. The file stays open from the first line of a run to
// CloseLog; each call's lines go to the file at once, on a writer thread of
// their own, as whole lines (BlockWriter::Lines::Whole): the file ends with a
// whole line however the process ends (a killed one's guard sees to that). CloseLog and flush() wait until
// everything is on disk; call flush() before the run makes its records and
// before reporting an error, so that the log on disk shows what led to it.
// Each line carries the moment it was made, to the microsecond.
class Log
{
public:
    Log();
    ~Log();
    Log(const Log &) = delete;
    Log &operator=(const Log &) = delete;

    // A run's parts wait, compact, for a thread of their own that makes
    // their lines (WritePart) while they hold less than PartQueueBytes; it
    // makes them in blocks of about PartBlockBytes, and the writer thread
    // queues QueueBytes of lines at most. What a run's lines hold while the
    // disk falls behind stays small, and neither the workers nor the run's
    // delivery spend their time on them.
    static constexpr qint64 PartQueueBytes = qint64(4) << 20;
    static constexpr qsizetype PartBlockBytes = qsizetype(1) << 20;
    static constexpr qint64 QueueBytes = qint64(4) << 20;

    // The established interface: these names are fixed.

    // The run-log path, set by OpenLog and NewLog.
    QString filename;

    // Keeps the path and appends the START LOG marker.
    bool OpenLog(const QString &path);
    // Keeps the path and replaces the file's content with the START NEW LOG marker.
    bool NewLog(const QString &path);
    // Appends one line with the text; fails before the first OpenLog/NewLog.
    bool WriteLog(const QString &text);
    // Appends the END LOG marker, flushes and closes the file; a later
    // WriteLog opens it again for appending.
    bool CloseLog();

    // House names.

    // WriteLog for a text already in UTF-8 (a run writes a line per value),
    // given as one part or as two that the line joins.
    bool WriteLogUtf8(QByteArrayView text);
    bool WriteLogUtf8(QByteArrayView head, QByteArrayView tail);
    // Lines of several heads and one tail, as WriteLogUtf8(head, tail) would
    // write them one after the other (a record's lines, one per value).
    bool WriteLogLines(const QByteArrayView *heads, qsizetype count, QByteArrayView tail);
    // A part's lines, after any lines before it: the lines its calls would
    // have written to this log, with their moments. They are made on a
    // thread of their own; a failure shows at a later call.
    bool WritePart(LogPart part);
    // Puts every buffered line on disk.
    bool flush();

    // A log that only collects its lines in memory, ending them as a run log
    // opened with that line end would, for lines made in one piece and
    // appended to a file later (WriteRaw, WriteBlock); a run's parts hold
    // theirs in a LogPart, at a fraction of the bytes. The lines go into
    // room, a buffer that keeps its capacity (see spareBlock()). Each call
    // reads the clock once: the lines a call writes at once (a record's,
    // one per value) share its moment.
    void StartMemory(const QByteArray &lineEnd, QByteArray room = QByteArray());
    QByteArray TakeMemory();
    // Appends lines collected by such a log, as they are.
    bool WriteRaw(QByteArrayView lines);
    // The same for a whole block, handed to the writer thread without a copy.
    bool WriteBlock(QByteArray lines);
    // A block the writer thread is done with, empty but keeping its room, or
    // an empty array. Any thread may ask while the log is open.
    QByteArray spareBlock();
    // The bytes of lines and parts handed to the file and not yet written
    // (BlockWriter::queuedBytes). Any thread may ask while the log is open.
    qint64 queuedBytes() const;

    // Why the last failed operation failed.
    QString lastError() const { return m_error; }
    // True when a line since the last OpenLog or NewLog did not reach the
    // file (a full disk, a file-size limit): the log on disk is incomplete.
    bool failed() const { return m_failed; }

    // "yyyy-MM-dd HH:mm:ss.uuuuuu", without the fraction when it is zero.
    static QString timeStamp(const QDateTime &moment);

private:
    // Lines being made: the stamp of their moment and their bytes. The
    // calling thread and the parts' thread each have their own.
    struct Lines
    {
        qint64 second = -1;
        qint64 micros = std::numeric_limits<qint64>::min();
        // The whole stamp of the line, fraction and blank included; its
        // first textSize characters are the formatted second.
        char stamp[40] = {};
        qsizetype textSize = 0;
        qsizetype stampSize = 0;
        QByteArray buffer;
    };

    bool open(bool truncate);
    // The stamp of the moment and one blank, in lines.stamp.
    static void stampAt(Lines &lines, qint64 micros);
    // Adds the line, stamped with the moment in lines.stamp, to lines.buffer.
    void appendLine(Lines &lines, QByteArrayView text, QByteArrayView tail = QByteArrayView()) const;
    // The same for a line of each head, all ending in the tail.
    void appendLines(Lines &lines, const QByteArrayView *heads, qsizetype count, QByteArrayView tail) const;
    // A part's lines into lines.buffer, each block handed to the writer
    // thread as it is full when toWriter; false when one was refused.
    bool makePart(Lines &lines, const LogPart &part, bool toWriter);
    // The lines made so far to the writer thread; false when refused.
    bool handOnPartLines(Lines &lines);
    // One stamped line, handed to the file (or kept, in memory).
    bool writeLine(QByteArrayView text, QByteArrayView tail = QByteArrayView());
    // Hands the collected lines to the writer thread, after the parts.
    bool writeBuffer();
    // The parts' thread: makes the parts' lines in order until stopped.
    void runParts();
    // Waits until every part's lines are with the writer thread; false
    // when one was refused.
    bool partsDone();
    // Ends the parts' thread, after the parts.
    void stopParts();
    // Notes the writer thread's failure; false.
    bool writerFailed();
    void close();

    std::unique_ptr<QFile> m_file;
    std::unique_ptr<BlockWriter> m_writer; // owns the file's writes while it is open
    QString m_openName;                    // the path m_file was opened with
    // A run writes many lines a second: the line end is settled when the
    // file opens and the formatted second is reused until it changes.
    QByteArray m_lineEnd = QByteArrayLiteral("\n");
    // The lines of one call, or of a part in memory.
    Lines m_lines;
    QString m_error;
    bool m_failed = false;
    bool m_memory = false;

    // The parts waiting for their lines, and the thread that makes them.
    std::mutex m_partMutex;
    std::condition_variable m_partChanged;
    std::deque<LogPart> m_parts;
    qint64 m_partBytes = 0;                // the waiting parts' and the one being made
    std::atomic<qint64> m_partBytesNow{0}; // m_partBytes, for queuedBytes()
    bool m_partBusy = false;
    bool m_partStop = false;
    bool m_partRefused = false;
    Lines m_partLines; // the parts' thread's own
    std::thread m_partThread;
};
