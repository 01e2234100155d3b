#include "platform/WholeFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>

#ifdef Q_OS_LINUX
#include "platform/Descriptor.h"

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QLatin1StringView kTemporaryMark(".pelgano-save-");

QString errorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The file a write of PATH replaces: links followed as QSaveFile follows
// them, so that the target of a link is written and the link stays.
QString finalTarget(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

QString viaSaveFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return {};
    const QString reason = file.errorString();
    file.cancelWriting();
    return reason.isEmpty() ? QStringLiteral("unknown error") : reason;
}

#ifdef Q_OS_LINUX

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= n;
    }
    return true;
}

// The temporary name: hidden, marked as ours, with the writer's process id
// and unique. It exists only between the link and the rename of one write.
QByteArray temporaryName(const QByteArray &directory, const QByteArray &fileName)
{
    return directory + "/." + fileName + kTemporaryMark.data() + QByteArray::number(::getpid()) + '-'
        + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

// nullopt: the system has no unnamed files here; the caller falls back.
std::optional<QString> viaUnnamedFile(const QString &target, const QByteArray &bytes)
{
    const QFileInfo info(target);
    const QByteArray directory = QFile::encodeName(info.absolutePath());
    const QByteArray native = QFile::encodeName(info.absoluteFilePath());
    const QByteArray fileName = QFile::encodeName(info.fileName());

    struct stat existing;
    const bool exists = ::stat(native.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return QCoreApplication::translate("ConfigClass", "Filename refers to a directory");
    if (exists && ::access(native.constData(), W_OK) != 0)
        return QCoreApplication::translate("ConfigClass", "Existing file %1 is not writable").arg(target);

    // Until its mode is set the file is the owner's alone.
    const Descriptor fd(::open(directory.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, exists ? 0600 : 0666));
    if (fd.get() < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
            return std::nullopt;
        return errorText(errno);
    }
    if (!writeAll(fd.get(), bytes) || ::fdatasync(fd.get()) != 0)
        return errorText(errno);
    if (exists && ::fchmod(fd.get(), existing.st_mode & 07777) != 0)
        return errorText(errno);

    const QByteArray handle = "/proc/self/fd/" + QByteArray::number(fd.get());
    // A new file takes its name in one step; nothing else is ever named.
    if (!exists) {
        if (::linkat(AT_FDCWD, handle.constData(), AT_FDCWD, native.constData(), AT_SYMLINK_FOLLOW) == 0)
            return QString();
        if (errno == ENOENT && ::access("/proc/self/fd", F_OK) != 0)
            return std::nullopt;
        if (errno != EEXIST)
            return errorText(errno);
    }
    // An existing file cannot be replaced by an unnamed one: the new one is
    // named beside it and renamed over it at once.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray temporary = temporaryName(directory, fileName);
        if (::linkat(AT_FDCWD, handle.constData(), AT_FDCWD, temporary.constData(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST)
                continue;
            if (errno == ENOENT && ::access("/proc/self/fd", F_OK) != 0)
                return std::nullopt;
            return errorText(errno);
        }
        if (::rename(temporary.constData(), native.constData()) == 0)
            return QString();
        const int error = errno;
        ::unlink(temporary.constData());
        return errorText(error);
    }
    return errorText(EEXIST);
}

#endif

} // namespace

QString WholeFileWriter::write(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return QCoreApplication::translate("ConfigClass", "No file name given");
#ifdef Q_OS_LINUX
    if (const std::optional<QString> result = viaUnnamedFile(finalTarget(path), bytes))
        return *result;
#endif
    return viaSaveFile(path, bytes);
}

void WholeFileWriter::removeLeftovers(const QString &directory)
{
#ifdef Q_OS_LINUX
    const QDir dir(directory);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString &name : names) {
        const qsizetype mark = name.indexOf(kTemporaryMark);
        if (!name.startsWith(QLatin1Char('.')) || mark < 0)
            continue;
        const QString tail = name.mid(mark + kTemporaryMark.size());
        bool ok = false;
        const qint64 pid = tail.section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
        if (!ok || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
            continue;
        if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            QFile::remove(dir.filePath(name));
    }
#else
    Q_UNUSED(directory);
#endif
}
