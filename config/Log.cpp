#include "config/Log.h"

#include "config/ConfigClass.h"
#include "config/LogPart.h"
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

// Room left in a block of a part's lines for the next record's.
constexpr qsizetype recordRoom = 8 * 1024;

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
    stopParts();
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
    m_writer = std::make_unique<BlockWriter>(*m_file, QueueBytes, BlockWriter::Lines::Whole);
    m_openName = filename;
    m_lines.buffer.clear();
    m_partRefused = false;
    m_lineEnd =
        ConfigClass::GetArch() == QLatin1String("windows") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    return true;
}

void Log::stampAt(Lines &lines, qint64 micros)
{
    // Lines made in the same microsecond share the stamp as it stands.
    if (micros == lines.micros)
        return;
    lines.micros = micros;
    constexpr qint64 perSecond = 1000000;
    const qint64 second = micros >= 0 ? micros / perSecond : (micros - perSecond + 1) / perSecond;
    // The date and time are formatted once a second (the time-zone rules
    // are slow); within the second only the fraction is made.
    if (second != lines.second) {
        lines.second = second;
        const QByteArray text = Clock::localText(second * 1000, QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        lines.textSize = qMin(text.size(), qsizetype(sizeof lines.stamp - 8));
        std::memcpy(lines.stamp, text.constData(), size_t(lines.textSize));
    }
    int fraction = int(micros - second * perSecond);
    char *out = lines.stamp + lines.textSize;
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
    lines.stampSize = out - lines.stamp;
}

void Log::appendLine(Lines &lines, QByteArrayView text, QByteArrayView tail) const
{
    const QByteArrayView head[] = {text};
    appendLines(lines, head, 1, tail);
}

void Log::appendLines(Lines &lines, const QByteArrayView *heads, qsizetype count, QByteArrayView tail) const
{
    // One resize for all of them, then plain copies: this runs for every
    // value of a run.
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < count; ++i)
        bytes += lines.stampSize + heads[i].size() + tail.size() + m_lineEnd.size();
    const qsizetype start = lines.buffer.size();
    lines.buffer.resize(start + bytes);
    char *out = lines.buffer.data() + start;
    auto put = [&out](const char *bytes, qsizetype size) {
        if (size > 0)
            std::memcpy(out, bytes, size_t(size));
        out += size;
    };
    for (qsizetype i = 0; i < count; ++i) {
        put(lines.stamp, lines.stampSize);
        put(heads[i].data(), heads[i].size());
        put(tail.data(), tail.size());
        put(m_lineEnd.constData(), m_lineEnd.size());
    }
}

bool Log::writeLine(QByteArrayView text, QByteArrayView tail)
{
    stampAt(m_lines, Clock::microsSinceEpoch());
    appendLine(m_lines, text, tail);
    // A line of the file log goes to the file at once.
    return m_memory || writeBuffer();
}

bool Log::writeBuffer()
{
    if (m_lines.buffer.isEmpty() || !m_file)
        return true;
    // After the parts handed over before.
    const bool partsWritten = partsDone();
    const bool ok = m_writer->write(std::move(m_lines.buffer));
    m_lines.buffer = QByteArray();
    return (partsWritten && ok) || writerFailed();
}

bool Log::WriteLogLines(const QByteArrayView *heads, qsizetype count, QByteArrayView tail)
{
    if (!open(false))
        return false;
    // One clock read for the lines made at once.
    stampAt(m_lines, Clock::microsSinceEpoch());
    appendLines(m_lines, heads, count, tail);
    return m_memory || writeBuffer();
}

bool Log::makePart(Lines &lines, const LogPart &part, bool toWriter)
{
    bool ok = true;
    LogPart::Call call;
    for (qsizetype at = 0; at < part.size();) {
        // Blocks of whole calls' lines, in a block the writer is done with
        // where it has one: fresh memory costs more than the lines.
        if (toWriter && lines.buffer.capacity() < PartBlockBytes) {
            lines.buffer = m_writer->spare();
            lines.buffer.reserve(PartBlockBytes);
        }
        // Filled to a record's lines short of the room, so that the blocks
        // keep their size and a queue of them holds whole ones.
        const qsizetype full = PartBlockBytes - recordRoom;
        while (at < part.size() && (!toWriter || lines.buffer.size() < full)) {
            at = part.read(at, call);
            stampAt(lines, call.micros);
            if (call.heads)
                appendLines(lines, call.heads, call.count, call.text);
            else
                appendLine(lines, call.text);
        }
        // A full block goes at once; the rest waits for the next part.
        if (toWriter && lines.buffer.size() >= full)
            ok = handOnPartLines(lines) && ok;
    }
    return ok;
}

bool Log::handOnPartLines(Lines &lines)
{
    if (lines.buffer.isEmpty())
        return true;
    const bool ok = m_writer->write(std::move(lines.buffer));
    lines.buffer = QByteArray();
    return ok;
}

bool Log::WritePart(LogPart part)
{
    if (!open(false))
        return false;
    if (m_memory)
        return makePart(m_lines, part, false);
    // The lines before the part go first.
    if (!writeBuffer())
        return false;
    std::unique_lock<std::mutex> lock(m_partMutex);
    if (!m_partThread.joinable()) {
        m_partStop = false;
        m_partLines.buffer = QByteArray();
        m_partThread = std::thread([this] { runParts(); });
    }
    m_partChanged.wait(lock, [&] { return m_partBytes < PartQueueBytes || m_partRefused; });
    m_partBytes += part.bytes();
    m_partBytesNow.store(m_partBytes, std::memory_order_relaxed);
    m_parts.push_back(std::move(part));
    m_partChanged.notify_all();
    return !m_partRefused || writerFailed();
}

void Log::runParts()
{
    std::unique_lock<std::mutex> lock(m_partMutex);
    for (;;) {
        m_partChanged.wait(lock, [&] { return m_partStop || !m_parts.empty(); });
        if (m_parts.empty())
            return;
        LogPart part = std::move(m_parts.front());
        m_parts.pop_front();
        m_partBusy = true;
        lock.unlock();
        bool ok = makePart(m_partLines, part, true);
        const qint64 bytes = part.bytes();
        part = LogPart();
        lock.lock();
        // The lines of the last part waiting go to the writer in a block
        // shorter than the others.
        if (m_parts.empty()) {
            lock.unlock();
            ok = handOnPartLines(m_partLines) && ok;
            lock.lock();
        }
        m_partBusy = false;
        m_partBytes -= bytes;
        m_partBytesNow.store(m_partBytes, std::memory_order_relaxed);
        m_partRefused = m_partRefused || !ok;
        m_partChanged.notify_all();
    }
}

bool Log::partsDone()
{
    std::unique_lock<std::mutex> lock(m_partMutex);
    m_partChanged.wait(lock, [&] { return m_parts.empty() && !m_partBusy; });
    return !m_partRefused;
}

void Log::stopParts()
{
    if (!m_partThread.joinable())
        return;
    {
        const std::lock_guard<std::mutex> lock(m_partMutex);
        m_partStop = true;
        m_partChanged.notify_all();
    }
    m_partThread.join();
    if (m_partRefused)
        writerFailed();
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
    if (!partsDone())
        return writerFailed();
    return m_writer->drain() || writerFailed();
}

void Log::StartMemory(const QByteArray &lineEnd, QByteArray room)
{
    close();
    m_memory = true;
    m_lineEnd = lineEnd;
    room.resize(0); // keeps the room
    m_lines.buffer.swap(room);
}

QByteArray Log::TakeMemory()
{
    QByteArray lines;
    lines.swap(m_lines.buffer);
    return lines;
}

bool Log::WriteRaw(QByteArrayView lines)
{
    if (!open(false))
        return false;
    m_lines.buffer.append(lines);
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

qint64 Log::queuedBytes() const
{
    return (m_writer ? m_writer->queuedBytes() : 0) + m_partBytesNow.load(std::memory_order_relaxed);
}
