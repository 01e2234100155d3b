#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <memory>

class QTemporaryFile;

// A temporary file for what a run keeps out of memory: made with O_EXCL and
// readable by the owner alone (where the system can, a file without a name,
// gone even when the process is), removed with the object. Bytes are added
// at its end and read back from anywhere. Its messages say what it holds and
// give the system's reason.
class SpillFile
{
public:
    // WHAT names the contents in messages ("the records").
    explicit SpillFile(QString what);
    ~SpillFile();
    SpillFile(const SpillFile &) = delete;
    SpillFile &operator=(const SpillFile &) = delete;

    // Creates the file in DIRECTORY (empty: the system's temporary directory)
    // unless it is open already.
    bool open(const QString &directory);
    bool isOpen() const { return m_file != nullptr; }
    // Adds BYTES at the end; what the buffer holds goes with flush(), where a
    // full disk may show first.
    bool append(QByteArrayView bytes);
    bool flush();
    // SIZE bytes from OFFSET; false when they cannot all be read.
    bool read(qint64 offset, char *data, qint64 size);
    // The bytes added so far.
    qint64 size() const { return m_size; }
    QString errorString() const { return m_error; }

private:
    bool failWrite();

    const QString m_what;
    QString m_directory;
    std::unique_ptr<QTemporaryFile> m_file;
    qint64 m_size = 0;
    QString m_error;
};
