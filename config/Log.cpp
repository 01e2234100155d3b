#include "config/Log.h"

#include "config/BlockWriter.h"
#include "config/Clock.h"
#include "config/ConfigClass.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>

namespace {

QString marker(int hyphens, const char *text)
{
    const QString side(hyphens, QLatin1Char('-'));
    return side + QLatin1String(text) + side;
}

} // namespace

Log::Log() = default;

Log::~Log() { close(); }

QString Log::timeStamp(const QDateTime &moment)
{
    QString stamp = moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const int micros = moment.time().msec() * 1000;
    if (micros != 0)
        stamp += QStringLiteral(".%1").arg(micros, 6, 10, QLatin1Char('0'));
    return stamp;
}

namespace {
// Lines are handed to the file once this much has collected.
constexpr qsizetype bufferBytes = 256 * 1024;
} // namespace

void Log::close()
{
    if (m_file) {
        writeBuffer();
        if (!m_writer->finish())
            writerFailed();
        m_writer.reset();
        m_file->close();
        m_file.reset();
    }
}

bool Log::writerFailed()
{
    m_error = QCoreApplication::translate("Log", "The run log %1 could not be written: %2")
                  .arg(m_openName, m_writer->errorString());
    m_failed = true;
    return false;
}

bool Log::open(bool truncate)
{
    if (m_memory)
        return true;
    if (m_file && m_openName == filename && !truncate)
        return true;
    close();
    if (filename.isEmpty()) {
        m_error = QCoreApplication::translate("Log", "No run-log file is set");
        return false;
    }
    auto file = std::make_unique<QFile>(filename);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | (truncate ? QIODevice::Truncate : QIODevice::Append);
    if (!file->open(mode | QIODevice::Unbuffered)) {
        m_error = QCoreApplication::translate("Log", "The run log %1 could not be opened: %2")
                      .arg(filename, file->errorString());
        m_failed = true;
        return false;
    }
    m_file = std::move(file);
    m_writer = std::make_unique<BlockWriter>(*m_file);
    m_openName = filename;
    m_buffer.clear();
    m_buffer.reserve(bufferBytes + 4096);
    m_lineEnd =
        ConfigClass::GetArch() == QLatin1String("windows") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    return true;
}

void Log::stampAt(qint64 msecs)
{
    const qint64 second = msecs >= 0 ? msecs / 1000 : (msecs - 999) / 1000;
    if (second != m_stampSecond) {
        m_stampSecond = second;
        m_stampText = Clock::localText(second * 1000, QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    }
    const int millis = int(msecs - second * 1000);
    // Microseconds, six digits: the clock gives milliseconds. The formatted
    // second is the same text (19 characters) for all its lines.
    const qsizetype stampBytes = qMin(m_stampText.size(), qsizetype(sizeof m_stampLine - 8));
    std::memcpy(m_stampLine, m_stampText.constData(), size_t(stampBytes));
    char *out = m_stampLine + stampBytes;
    if (millis != 0) {
        const char fraction[7] = {
            '.', char('0' + millis / 100), char('0' + millis / 10 % 10), char('0' + millis % 10), '0', '0', '0'};
        std::memcpy(out, fraction, sizeof fraction);
        out += sizeof fraction;
    }
    *out++ = ' ';
    m_stampSize = out - m_stampLine;
}

bool Log::writeLine(QByteArrayView text, QByteArrayView tail)
{
    // A part of a run keeps the stamp of its start (StartMemory).
    if (!m_memory)
        stampAt(Clock::msecsSinceEpoch());
    // One resize and plain copies: this runs for every value of a run.
    const qsizetype start = m_buffer.size();
    m_buffer.resize(start + m_stampSize + text.size() + tail.size() + m_lineEnd.size());
    char *out = m_buffer.data() + start;
    auto put = [&out](const char *bytes, qsizetype count) {
        if (count > 0)
            std::memcpy(out, bytes, size_t(count));
        out += count;
    };
    put(m_stampLine, m_stampSize);
    put(text.data(), text.size());
    put(tail.data(), tail.size());
    put(m_lineEnd.constData(), m_lineEnd.size());
    return m_buffer.size() < bufferBytes || writeBuffer();
}

bool Log::writeBuffer()
{
    if (m_buffer.isEmpty() || !m_file)
        return true;
    const bool ok = m_writer->write(std::move(m_buffer));
    m_buffer = m_writer->spare();
    if (m_buffer.capacity() < bufferBytes)
        m_buffer.reserve(bufferBytes + 4096);
    return ok || writerFailed();
}

bool Log::OpenLog(const QString &path)
{
    filename = path;
    m_failed = false;
    return open(false) && writeLine(marker(20, "START LOG").toUtf8());
}

bool Log::NewLog(const QString &path)
{
    filename = path;
    m_failed = false;
    return open(true) && writeLine(marker(18, "START NEW LOG").toUtf8());
}

bool Log::WriteLog(const QString &text) { return open(false) && writeLine(text.toUtf8()); }

bool Log::WriteLogUtf8(QByteArrayView text) { return open(false) && writeLine(text); }

bool Log::WriteLogUtf8(QByteArrayView head, QByteArrayView tail) { return open(false) && writeLine(head, tail); }

bool Log::WriteLogLines(const QByteArrayView *heads, qsizetype count, QByteArrayView tail)
{
    if (!open(false))
        return false;
    if (!m_memory) {
        for (qsizetype i = 0; i < count; ++i) {
            if (!writeLine(heads[i], tail))
                return false;
        }
        return true;
    }
    // One stamp for the part: one resize for all the lines, then copies.
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < count; ++i)
        bytes += m_stampSize + heads[i].size() + tail.size() + m_lineEnd.size();
    const qsizetype start = m_buffer.size();
    m_buffer.resize(start + bytes);
    char *out = m_buffer.data() + start;
    for (qsizetype i = 0; i < count; ++i) {
        std::memcpy(out, m_stampLine, size_t(m_stampSize));
        out += m_stampSize;
        if (!heads[i].isEmpty())
            std::memcpy(out, heads[i].data(), size_t(heads[i].size()));
        out += heads[i].size();
        if (!tail.isEmpty())
            std::memcpy(out, tail.data(), size_t(tail.size()));
        out += tail.size();
        std::memcpy(out, m_lineEnd.constData(), size_t(m_lineEnd.size()));
        out += m_lineEnd.size();
    }
    return true;
}

bool Log::CloseLog()
{
    const bool written = open(false) && writeLine(marker(20, "END LOG").toUtf8());
    const bool flushed = flush();
    close();
    return written && flushed;
}

bool Log::flush()
{
    if (!m_file)
        return true;
    if (!writeBuffer())
        return false;
    return m_writer->drain() || writerFailed();
}

void Log::StartMemory(const QByteArray &lineEnd, QByteArray room)
{
    close();
    m_memory = true;
    m_lineEnd = lineEnd;
    stampAt(Clock::msecsSinceEpoch());
    room.resize(0); // keeps the room
    m_buffer.swap(room);
}

QByteArray Log::TakeMemory()
{
    QByteArray lines;
    lines.swap(m_buffer);
    return lines;
}

bool Log::WriteRaw(QByteArrayView lines)
{
    if (!open(false))
        return false;
    m_buffer.append(lines);
    return m_buffer.size() < bufferBytes || writeBuffer();
}

bool Log::WriteBlock(QByteArray lines)
{
    if (!open(false))
        return false;
    if (!m_file || lines.size() < bufferBytes)
        return WriteRaw(lines);
    // The lines collected before go first.
    if (!writeBuffer())
        return false;
    return m_writer->write(std::move(lines)) || writerFailed();
}

QByteArray Log::spareBlock() { return m_writer ? m_writer->spare() : QByteArray(); }
