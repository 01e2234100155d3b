#include "config/Log.h"

#include "config/ConfigClass.h"
#include "platform/BlockWriter.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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
#ifdef Q_OS_UNIX
    // Never through a link: the run checks the name first, and a link put
    // there since is not followed either.
    const int descriptor = ::open(QFile::encodeName(filename).constData(),
                                  O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (truncate ? 0 : O_APPEND), 0666);
    const int openError = errno;
    // A file of several names (a hard link) has them elsewhere too: the
    // lines would change a file outside the output directory, or one the
    // program reads. The run refuses such a name first; one linked since is
    // refused here, before it is emptied.
    struct stat status = {};
    const bool shared =
        descriptor >= 0 && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink > 1;
    int failure = descriptor < 0 ? openError : shared ? EMLINK : 0;
    if (failure == 0 && truncate && ::ftruncate(descriptor, 0) != 0)
        failure = errno;
    const bool opened =
        failure == 0 && file->open(descriptor, mode | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
    const QString reason = failure != 0 ? qt_error_string(failure) : file->errorString();
    if (descriptor >= 0 && !opened)
        ::close(descriptor);
#else
    const bool opened = file->open(mode | QIODevice::Unbuffered);
    const QString reason = file->errorString();
#endif
    if (!opened) {
        m_error = QCoreApplication::translate("Log", "The run log %1 could not be opened: %2").arg(filename, reason);
#ifdef Q_OS_UNIX
        // The run's own words for such a name.
        if (const QString problem = shared ? ConfigClass::WriteTargetProblem(filename, true) : QString();
            !problem.isEmpty())
            m_error = problem;
#endif
        m_failed = true;
        return false;
    }
    m_file = std::move(file);
    m_writer = std::make_unique<BlockWriter>(*m_file, BlockWriter::DefaultQueueBytes, BlockWriter::Lines::Whole);
    m_openName = filename;
    m_buffer.clear();
    m_lineEnd =
        ConfigClass::GetArch() == QLatin1String("windows") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    return true;
}

void Log::stampAt(qint64 micros)
{
    // Lines made in the same microsecond share the stamp as it stands.
    if (micros == m_stampMicros)
        return;
    m_stampMicros = micros;
    constexpr qint64 perSecond = 1000000;
    const qint64 second = micros >= 0 ? micros / perSecond : (micros - perSecond + 1) / perSecond;
    // The date and time are formatted once a second (the time-zone rules
    // are slow); within the second only the fraction is made.
    if (second != m_stampSecond) {
        m_stampSecond = second;
        const QByteArray text = Clock::localText(second * 1000, QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        m_stampTextSize = qMin(text.size(), qsizetype(sizeof m_stampLine - 8));
        std::memcpy(m_stampLine, text.constData(), size_t(m_stampTextSize));
    }
    int fraction = int(micros - second * perSecond);
    char *out = m_stampLine + m_stampTextSize;
    // Six digits; none, and no point, at a whole second.
    if (fraction != 0) {
        *out = '.';
        for (int digit = 6; digit >= 1; --digit) {
            out[digit] = char('0' + fraction % 10);
            fraction /= 10;
        }
        out += 7;
    }
    *out++ = ' ';
    m_stampSize = out - m_stampLine;
}

void Log::appendLine(QByteArrayView text, QByteArrayView tail)
{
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
}

bool Log::writeLine(QByteArrayView text, QByteArrayView tail)
{
    stampAt(Clock::microsSinceEpoch());
    appendLine(text, tail);
    // A line of the file log goes to the file at once.
    return m_memory || writeBuffer();
}

bool Log::writeBuffer()
{
    if (m_buffer.isEmpty() || !m_file)
        return true;
    const bool ok = m_writer->write(std::move(m_buffer));
    m_buffer = QByteArray();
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
    // One clock read for the lines made at once; one resize for all of
    // them, then copies.
    stampAt(Clock::microsSinceEpoch());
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
    return m_memory || writeBuffer();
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
    return m_memory || writeBuffer();
}

bool Log::WriteBlock(QByteArray lines)
{
    if (!open(false))
        return false;
    if (!m_file)
        return WriteRaw(lines);
    // Handed to the writer thread as it is, after any lines before it.
    return writeBuffer() && (m_writer->write(std::move(lines)) || writerFailed());
}

QByteArray Log::spareBlock() { return m_writer ? m_writer->spare() : QByteArray(); }

qint64 Log::queuedBytes() const { return m_writer ? m_writer->queuedBytes() : 0; }
