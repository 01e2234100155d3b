#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <limits>
#include <memory>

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
    // Puts every buffered line on disk.
    bool flush();

    // A log that only collects its lines in memory, ending them as a run log
    // opened with that line end would: one part of a run writes its lines
    // here and the run appends them to the file in order. The lines go into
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
    // The bytes of lines handed to the file and not yet written
    // (BlockWriter::queuedBytes). Any thread may ask while the log is open.
    qint64 queuedBytes() const;
    const QByteArray &lineEnd() const { return m_lineEnd; }

    // Why the last failed operation failed.
    QString lastError() const { return m_error; }
    // True when a line since the last OpenLog or NewLog did not reach the
    // file (a full disk, a file-size limit): the log on disk is incomplete.
    bool failed() const { return m_failed; }

    // "yyyy-MM-dd HH:mm:ss.uuuuuu", without the fraction when it is zero.
    static QString timeStamp(const QDateTime &moment);

private:
    bool open(bool truncate);
    // The stamp of the moment and one blank, in m_stampLine.
    void stampAt(qint64 micros);
    // Adds the line, stamped with the moment in m_stampLine, to m_buffer.
    void appendLine(QByteArrayView text, QByteArrayView tail = QByteArrayView());
    // One stamped line, handed to the file (or kept, in memory).
    bool writeLine(QByteArrayView text, QByteArrayView tail = QByteArrayView());
    // Hands the collected lines to the writer thread.
    bool writeBuffer();
    // Notes the writer thread's failure; false.
    bool writerFailed();
    void close();

    std::unique_ptr<QFile> m_file;
    std::unique_ptr<BlockWriter> m_writer; // owns the file's writes while it is open
    QString m_openName;                    // the path m_file was opened with
    // A run writes many lines a second: the line end is settled when the
    // file opens and the formatted second is reused until it changes.
    QByteArray m_lineEnd = QByteArrayLiteral("\n");
    qint64 m_stampSecond = -1;
    qint64 m_stampMicros = std::numeric_limits<qint64>::min();
    // The whole stamp of the line, fraction and blank included; its first
    // m_stampTextSize characters are the formatted second.
    char m_stampLine[40] = {};
    qsizetype m_stampTextSize = 0;
    qsizetype m_stampSize = 0;
    // The lines of one call, or of a part in memory.
    QByteArray m_buffer;
    QString m_error;
    bool m_failed = false;
    bool m_memory = false;
};
