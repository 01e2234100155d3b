/*
 * Holds bytes in one temporary file that grows at its end and is read back at any offset. open()
 * must succeed first, since the other calls return false without a file. Appends and reads share
 * one file position, so m_size, not that position, marks where the next bytes go.
 */
#include "engine/SpillFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>

#include <cerrno>

SpillFile::SpillFile(QString what)
    : m_what(std::move(what))
{
}

// Defined here because the unique_ptr needs the complete QTemporaryFile, which the header only
// declares.
SpillFile::~SpillFile() = default;

bool SpillFile::open(const QString &directory)
{
    if (m_file)
        return true;
    m_directory = QDir::toNativeSeparators(directory.isEmpty() ? QDir::tempPath() : directory);
    // Its name is never asked for: that would give a file without one a name.
    auto file = std::make_unique<QTemporaryFile>(QDir(m_directory).filePath(QStringLiteral("pelgano-XXXXXX")));
    if (!file->open()) {
        m_error = QCoreApplication::translate("SpillFile", "Cannot create a temporary file for %1 in %2: %3")
                      .arg(m_what, m_directory, file->errorString());
        return false;
    }
    // Kept only once open, so after a failure isOpen() stays false and open() can be tried again.
    m_file = std::move(file);
    m_size = 0;
    return true;
}

bool SpillFile::failWrite()
{
    // A write that failed in the buffer leaves the file's message empty
    // ("Unknown error"); the system's reason is in errno.
    const int error = errno;
    m_error = QCoreApplication::translate("SpillFile", "Cannot write %1 to a temporary file in %2: %3")
                  .arg(m_what, m_directory, error != 0 ? qt_error_string(error) : m_file->errorString());
    return false;
}

bool SpillFile::append(QByteArrayView bytes)
{
    if (!m_file)
        return false;
    // Clears a code left by an earlier call, which failWrite() would report as the reason.
    errno = 0;
    // After 10 bytes appended and 4 read from offset 0, the position is 4 and must return to 10.
    if (m_file->pos() != m_size && !m_file->seek(m_size))
        return failWrite();
    if (!bytes.isEmpty() && m_file->write(bytes.data(), bytes.size()) != bytes.size())
        return failWrite();
    // Counted only after a full write, so the next append starts over any partial bytes.
    m_size += bytes.size();
    return true;
}

bool SpillFile::flush()
{
    if (!m_file)
        return false;
    errno = 0;
    return m_file->flush() || failWrite();
}

bool SpillFile::read(qint64 offset, char *data, qint64 size)
{
    if (!m_file || !m_file->seek(offset) || (size > 0 && m_file->read(data, size) != size)) {
        // A short read without a file error means the range passes the end.
        const bool error = m_file && m_file->error() != QFileDevice::NoError;
        m_error =
            QCoreApplication::translate("SpillFile", "Cannot read %1 back from their temporary file in %2: %3")
                .arg(m_what, m_directory,
                     error ? m_file->errorString() : QCoreApplication::translate("SpillFile", "it ends too soon"));
        return false;
    }
    return true;
}
