#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class BlockWriter;
class QSaveFile;

// The text of a result file, written while the run makes it: blocks go to a
// temporary file beside it on a writer thread of their own, and commit()
// puts the file in place whole. A run that stops or fails before commit()
// leaves no partial file and any earlier result as it was.
class ResultStream
{
public:
    ResultStream();
    // Without commit() the temporary file goes.
    ~ResultStream();
    ResultStream(const ResultStream &) = delete;
    ResultStream &operator=(const ResultStream &) = delete;

    bool open(const QString &path);
    // Queues the block; false once the file could not be written.
    bool write(QByteArray block);
    // A block the writer is done with, keeping its room (see BlockWriter::spare).
    QByteArray spare();
    // The bytes queued and not yet written (BlockWriter::queuedBytes).
    qint64 queuedBytes() const;
    // Waits for every block and puts them on disk: every byte of the text
    // is known to be written. False, with the system's reason, when one
    // was not; the earlier result stays.
    bool finish();
    // finish() where it was not called, then the text takes the result's
    // name in place of the earlier result.
    bool commit();

    QString path() const { return m_path; }
    QString errorString() const { return m_error; }

private:
    bool fail(const QString &reason);

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<BlockWriter> m_writer;
    QString m_error;
    bool m_finished = false;
};
