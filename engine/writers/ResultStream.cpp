#include "engine/writers/ResultStream.h"

#include "platform/BlockWriter.h"

#include <QCoreApplication>
#include <QSaveFile>

ResultStream::ResultStream() = default;

ResultStream::~ResultStream()
{
    // The writer thread lets go of the file before the file goes.
    m_writer.reset();
    m_file.reset();
}

bool ResultStream::fail(const QString &reason)
{
    if (m_error.isEmpty())
        m_error =
            QCoreApplication::translate("ResultStream", "Cannot write the result file %1: %2").arg(m_path, reason);
    return false;
}

bool ResultStream::open(const QString &path)
{
    m_writer.reset();
    m_path = path;
    m_error.clear();
    m_file = std::make_unique<QSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly))
        return fail(m_file->errorString());
    m_writer = std::make_unique<BlockWriter>(*m_file);
    return true;
}

bool ResultStream::write(QByteArray block)
{
    if (!m_writer)
        return false;
    return m_writer->write(std::move(block)) || fail(m_writer->errorString());
}

QByteArray ResultStream::spare() { return m_writer ? m_writer->spare() : QByteArray(); }

bool ResultStream::behind() const { return m_writer && m_writer->behind(); }

bool ResultStream::commit()
{
    if (!m_writer)
        return false;
    const bool written = m_writer->finish();
    const QString reason = m_writer->errorString();
    m_writer.reset();
    if (!written)
        return fail(reason);
    if (!m_file->commit())
        return fail(m_file->errorString());
    return true;
}
