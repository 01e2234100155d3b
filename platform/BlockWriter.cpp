#include "platform/BlockWriter.h"

#include "platform/LogGuard.h"

#include <QFileDevice>
#include <QIODevice>

#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
constexpr qsizetype minSpareBytes = 64 * 1024;

qint64 fileSize(QIODevice &device)
{
    const auto *file = qobject_cast<QFileDevice *>(&device);
    return file ? qMax<qint64>(0, file->size()) : 0;
}

// The file of DEVICE open for reading, where the system allows it: a file
// open for writing alone does not give its own bytes back.
#ifdef Q_OS_UNIX
int readerOf(QIODevice &device)
{
#ifdef Q_OS_LINUX
    const auto *file = qobject_cast<QFileDevice *>(&device);
    if (!file || file->handle() < 0)
        return -1;
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(file->handle());
    return ::open(self.constData(), O_RDONLY | O_CLOEXEC);
#else
    Q_UNUSED(device);
    return -1;
#endif
}
#endif

std::unique_ptr<LogGuard> guardOf(QIODevice &device, qint64 start)
{
    const auto *file = qobject_cast<QFileDevice *>(&device);
    return file && file->handle() >= 0 ? std::make_unique<LogGuard>(file->handle(), start) : nullptr;
}

// How much of DATA goes in one write to a file of END bytes that no guard
// mends: the system copies a write a page at a time and may stop between
// pages when the process is killed, so a write goes in whole or cut at a
// page boundary. The write ends at a line end and crosses a page boundary
// only inside its first line (the line that crosses it is cut or not
// whatever is done).
qint64 unguardedWrite(const char *data, qint64 left, qint64 end)
{
    constexpr qint64 page = 4096; // divides the page size of every system
    const qint64 room = page - end % page;
    if (left <= room)
        return left;
    // The first line, then whole lines up to the first boundary past its end.
    const char *lineEnd = static_cast<const char *>(std::memchr(data, '\n', size_t(left)));
    const qint64 first = lineEnd ? lineEnd - data + 1 : left;
    const qint64 boundary = first <= room ? room : room + (first - room + page - 1) / page * page;
    if (boundary >= left)
        return left;
    const void *last = memrchr(data + first, '\n', size_t(boundary - first));
    return last ? static_cast<const char *>(last) - data + 1 : first;
}

} // namespace

BlockWriter::BlockWriter(QIODevice &device, qint64 queueBytes, Lines lines)
    : m_device(device),
      m_limit(qMax<qint64>(1, queueBytes)),
      m_lines(lines),
      m_end(lines == Lines::Whole ? fileSize(device) : -1),
#ifdef Q_OS_UNIX
      m_reader(lines == Lines::Whole ? readerOf(device) : -1),
#endif
      m_guard(lines == Lines::Whole ? guardOf(device, m_end) : nullptr),
      m_thread([this] { run(); })
{
}

qint64 BlockWriter::writeAll(const char *data, qint64 bytes)
{
    // A write that fills the disk or reaches a size limit stores part of the
    // block without an error; the write of the rest then fails with the
    // system's reason ("No space left on device").
    qint64 written = 0;
    while (written < bytes) {
        const qint64 step = m_device.write(data + written, bytes - written);
        if (step <= 0)
            break;
        written += step;
    }
    return written;
}

bool BlockWriter::startOnWholeLine(QString &error)
{
    auto *file = qobject_cast<QFileDevice *>(&m_device);
    if (!file)
        return true;
    // One look at the size per block: while it is where this writer left
    // it, the file ends with this writer's own whole line.
    const qint64 size = file->size();
    if (m_endsWhole && size == m_end)
        return true;
    m_end = size;
    char last = '\n';
#ifdef Q_OS_UNIX
    if (size > 0 && m_reader.get() >= 0 && ::pread(m_reader.get(), &last, 1, off_t(size - 1)) != 1)
        last = '\n'; // unreadable: as it was
#endif
    if (last != '\n') {
        if (writeAll("\n", 1) != 1) {
            error = m_device.errorString();
            return false;
        }
        ++m_end;
    }
    m_endsWhole = true;
    return true;
}

bool BlockWriter::writeLines(const QByteArray &block, QString &error)
{
    // A guarded file takes the block in one write: whatever a kill cuts,
    // the guard cuts back to a whole line.
    const bool guarded = m_guard && m_guard->active();
    auto *file = qobject_cast<QFileDevice *>(&m_device);
    if (!startOnWholeLine(error)) {
        m_endsWhole = false;
        return false;
    }
    const char *data = block.constData();
    qint64 left = block.size();
    while (left > 0) {
        const qint64 bytes = guarded ? left : unguardedWrite(data, left, m_end);
        const qint64 written = writeAll(data, bytes);
        if (written != bytes) {
            // The reason first: taking the file back sets another.
            error = m_device.errorString();
            // Back to the last whole line that reached it; the space goes
            // back to the disk.
            const void *last = written > 0 ? memrchr(data, '\n', size_t(written)) : nullptr;
            m_end += last ? static_cast<const char *>(last) - data + 1 : 0;
            if (file)
                file->resize(m_end);
            m_endsWhole = false;
            return false;
        }
        m_end += bytes;
        data += bytes;
        left -= bytes;
    }
    return true;
}

BlockWriter::~BlockWriter() { finish(); }

void BlockWriter::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_queue.empty())
            return; // stopped, and everything is written
        QByteArray block = std::move(m_queue.front());
        m_queue.pop_front();
        const qint64 bytes = block.size();
        m_writing = true;
        const bool skip = m_failed && m_lines == Lines::Any;
        lock.unlock();

        bool ok = true;
        QString error;
        if (!skip) {
            if (m_lines == Lines::Whole) {
                ok = writeLines(block, error);
            } else {
                ok = writeAll(block.constData(), bytes) == bytes;
                if (!ok)
                    error = m_device.errorString();
            }
        }
        // Only a block of the writer's own is kept for reuse: emptying a
        // block that is shared would copy it.
        const bool reusable = block.isDetached() && block.capacity() >= minSpareBytes;
        if (reusable)
            block.resize(0); // keeps the room
        else
            block = QByteArray();

        lock.lock();
        m_queued -= bytes;
        m_queuedNow.store(m_queued, std::memory_order_relaxed);
        m_writing = false;
        if (!ok && !m_failed) {
            m_failed = true;
            m_error = error;
        }
        // The blocks no maker took for a while are more than it needs.
        const auto now = std::chrono::steady_clock::now();
        while (!m_spare.empty() && now - m_spare.front().kept > SpareAge) {
            m_spareBytes -= m_spare.front().block.capacity();
            m_spare.pop_front();
        }
        // Counted without the block itself: a maker that keeps the queue
        // full gets back the block each write frees, instead of a fresh one
        // faulted in for every block.
        if (reusable && m_spare.size() < size_t(MaxSpareBlocks) && m_queued + m_spareBytes <= m_limit) {
            m_spareBytes += block.capacity();
            m_spare.push_back({std::move(block), now});
        }
        m_changed.notify_all();
    }
}

bool BlockWriter::write(QByteArray block)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const bool keepGoing = m_lines == Lines::Whole;
    if ((m_failed && !keepGoing) || m_stop)
        return false;
    if (block.isEmpty())
        return !m_failed;
    // A block larger than the whole queue still goes, alone.
    m_changed.wait(lock, [&] { return (m_failed && !keepGoing) || m_queued == 0 || m_queued < m_limit; });
    if (m_failed && !keepGoing)
        return false;
    m_queued += block.size();
    m_queuedNow.store(m_queued, std::memory_order_relaxed);
    m_queue.push_back(std::move(block));
    m_changed.notify_all();
    return !m_failed;
}

bool BlockWriter::drain()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.empty() && !m_writing; });
    return !m_failed;
}

bool BlockWriter::finish()
{
    const bool ok = drain();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    // The writes ended as they should: nothing for the guard to mend.
    m_guard.reset();
    return ok;
}

bool BlockWriter::failed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failed;
}

QString BlockWriter::errorString() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_error;
}

QByteArray BlockWriter::spare()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_spare.empty())
        return QByteArray();
    QByteArray block = std::move(m_spare.back().block);
    m_spare.pop_back();
    m_spareBytes -= block.capacity();
    return block;
}
