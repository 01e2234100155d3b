#include "seeder/CopyThread.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CopyThread::CopyThread(const QString &volumeRoot, const QString &destination, int pauseMs, QObject *parent)
    : QThread(parent),
      m_volumeRoot(volumeRoot),
      m_destination(destination),
      m_pauseMs(pauseMs)
{
}

QString CopyThread::expandHome(const QString &path)
{
    if (path == QLatin1String("~"))
        return QDir::homePath();
    if (path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

int CopyThread::create_dir(const QString &path)
{
    int error = 0;
    return makeDir(path, &error);
}

int CopyThread::makeDir(const QString &path, int *error)
{
    const QByteArray native = QFile::encodeName(expandHome(path));
    if (::mkdir(native.constData(), 0777) == 0)
        return Created;
    *error = errno;
    switch (*error) {
    case EEXIST: return Exists;
    case EACCES:
    case EPERM:
    case EROFS: return PermissionDenied;
    default: return OtherFailure;
    }
}

namespace {

QString errorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// What stands at TARGET when it is anything but a regular file or nothing,
// named as the user would look for it; empty otherwise. Opening a FIFO or a
// device to compare it would block or read without end, and a write
// through a dangling link would land somewhere the user did not choose.
QString notARegularFile(const QString &target)
{
    const QByteArray native = QFile::encodeName(target);
    struct stat info;
    if (::lstat(native.constData(), &info) != 0)
        return {};
    if (S_ISLNK(info.st_mode)) {
        const QString to = QFileInfo(target).symLinkTarget();
        if (::stat(native.constData(), &info) != 0) {
            if (errno == ENOENT)
                return QStringLiteral("%1 is a link to %2, which does not exist").arg(target, to);
            return QStringLiteral("%1 is a link to %2, which cannot be reached: %3").arg(target, to, errorText(errno));
        }
    }
    if (S_ISREG(info.st_mode))
        return {};
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("a directory stands in the way: ") + target;
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("a FIFO stands in the way: ") + target;
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return QStringLiteral("a device stands in the way: ") + target;
    if (S_ISSOCK(info.st_mode))
        return QStringLiteral("a socket stands in the way: ") + target;
    return QStringLiteral("something that is not a file stands in the way: ") + target;
}

// Opens PATH for reading without ever waiting on it: whatever it is by the
// time it is opened must be a regular file.
bool openRegular(QFile &file, const QString &path, QString *problem)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *problem = errorText(errno) + QLatin1String(": ") + path;
        return false;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        *problem = QStringLiteral("not a regular file: ") + path;
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *problem = file.errorString() + QLatin1String(": ") + path;
        return false;
    }
    return true;
}

void printProblem(const QString &destination, const QString &problem)
{
    const QByteArray line = (QStringLiteral("JSON FILES TO COPY IN DIR: ") + destination + QStringLiteral(" PROBLEM: ")
                             + problem + QLatin1Char('\n'))
                                .toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

QString failure(const QFileDevice &file, const QString &path)
{
    return file.errorString() + QLatin1String(": ") + path;
}

// The owner, group and other bits only: the "user" flags describe whoever
// runs the seeder, not the file.
QFileDevice::Permissions modeBits(const QFileInfo &info)
{
    return info.permissions() & QFileDevice::Permissions(0x7077);
}

// Both files are read from their start; at most one block of each is held.
bool sameContent(QFile &a, QFile &b)
{
    if (a.size() != b.size())
        return false;
    QByteArray blockA(CopyThread::blockSize, Qt::Uninitialized);
    QByteArray blockB(CopyThread::blockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 n = a.read(blockA.data(), CopyThread::blockSize);
        if (n <= 0)
            return n == 0 && b.read(blockB.data(), 1) == 0;
        if (b.read(blockB.data(), n) != n || std::memcmp(blockA.constData(), blockB.constData(), size_t(n)) != 0)
            return false;
    }
}

// IN from where it stands to TARGET in blocks, under a temporary name that is
// renamed into place, so TARGET is either the old file or the whole new one.
// The times and the mode go on the temporary file while it is still open: a
// read-only file could no longer be opened to set its times.
bool writeCopy(QFile &in, const QFileInfo &from, const QString &target, QString *problem)
{
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        *problem = failure(out, target);
        return false;
    }
    QByteArray block(CopyThread::blockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(block.data(), CopyThread::blockSize);
        if (n < 0) {
            *problem = failure(in, from.filePath());
            return false;
        }
        if (n == 0)
            break;
        if (out.write(block.constData(), n) != n) {
            *problem = failure(out, target);
            return false;
        }
    }
    if (!out.flush() || !out.setFileTime(from.fileTime(QFileDevice::FileAccessTime), QFileDevice::FileAccessTime)
        || !out.setFileTime(from.fileTime(QFileDevice::FileModificationTime), QFileDevice::FileModificationTime)
        || !out.setPermissions(modeBits(from)) || !out.commit()) {
        *problem = failure(out, target);
        return false;
    }
    return true;
}

// A free name in DIR's backup folder for NAME replaced at WHEN:
// "Backups/AddressBook_2026-12-16_171501.json", then "..._2.json" and on.
QString backupPath(const QString &dir, const QString &name, const QDateTime &when, QString *problem)
{
    const QString folder = dir + QLatin1Char('/') + CopyThread::backupFolder;
    if (!QDir().mkpath(folder)) {
        *problem = QStringLiteral("cannot make the backup folder: ") + folder;
        return QString();
    }
    const QFileInfo info(name);
    const QString base = folder + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('_')
        + when.toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
    const QString ending = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString path = base + ending;
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = base + QLatin1Char('_') + QString::number(n) + ending;
    return path;
}

} // namespace

// One file, copied in blocks with its mode and times. A target whose content
// differs is kept in the backup folder first; one that already has the
// volume's content, mode and time is left alone.
// Backups stay out of the configuration directory itself, because Pelgano
// reads every file there as a possible template.
bool CopyThread::copyOne(const QString &source, const QString &target, QString *problem) const
{
    QFile in;
    if (!openRegular(in, source, problem))
        return false;
    const QFileInfo sourceInfo(source);
    const QFileInfo targetInfo(target);
    const QString dir = targetInfo.path();

    // Earlier versions kept the backup as NAME.bak beside the file, where it
    // showed up as a template that cannot be loaded: it joins the others.
    const QFileInfo oldBackup(target + QLatin1String(".bak"));
    if (oldBackup.isFile()) {
        const QString moved = backupPath(dir, targetInfo.fileName(), oldBackup.lastModified(), problem);
        if (moved.isEmpty())
            return false;
        if (!QFile::rename(oldBackup.filePath(), moved)) {
            *problem = QStringLiteral("cannot keep a backup: ") + moved;
            return false;
        }
    }

    if (!targetInfo.exists())
        return writeCopy(in, sourceInfo, target, problem);
    if (targetInfo.isDir()) {
        *problem = QStringLiteral("a directory stands in the way: ") + target;
        return false;
    }
    QFile old;
    if (!openRegular(old, target, problem))
        return false;
    const bool sameBytes = sameContent(in, old);
    // A file the user protected is the user's to replace, not ours; one that
    // is read-only because the volume's file is stays ours.
    const bool ours = targetInfo.isWritable() || modeBits(targetInfo) == modeBits(sourceInfo);
    if (sameBytes
        && (!ours
            || (modeBits(targetInfo) == modeBits(sourceInfo)
                && targetInfo.lastModified() == sourceInfo.lastModified())))
        return true;
    if (!ours) {
        *problem = QStringLiteral("Permission denied: ") + target;
        return false;
    }
    if (!sameBytes) {
        const QString backup = backupPath(dir, targetInfo.fileName(), QDateTime::currentDateTime(), problem);
        if (backup.isEmpty())
            return false;
        if (!old.seek(0) || !writeCopy(old, targetInfo, backup, problem)) {
            *problem = QStringLiteral("cannot keep a backup: ") + *problem;
            return false;
        }
    }
    if (!in.seek(0)) {
        *problem = failure(in, source);
        return false;
    }
    // Only a writable file may be replaced through a temporary one; a
    // read-only one gets its mode back when the copy fails.
    const bool unlock = !targetInfo.isWritable();
    if (unlock && !QFile::setPermissions(target, modeBits(targetInfo) | QFileDevice::WriteOwner)) {
        *problem = QStringLiteral("Permission denied: ") + target;
        return false;
    }
    if (writeCopy(in, sourceInfo, target, problem))
        return true;
    if (unlock)
        QFile::setPermissions(target, modeBits(targetInfo));
    return false;
}

bool CopyThread::extract_dmg(const QString &volumeRoot, const QString &destination)
{
    const QString target = expandHome(destination);
    const QDir folder(volumeRoot + QLatin1String("/Configuration"));
    // Listing order, names ending in ".json" exactly, no dot-files, no subfolders.
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    bool ok = true;
    for (const QString &name : entries) {
        if (name.startsWith(QLatin1Char('.')) || !name.endsWith(QLatin1String(".json"), Qt::CaseSensitive))
            continue;
        const QString to = target + QLatin1Char('/') + name;
        // Something of the user's that is no file keeps its place; the
        // other files are still copied.
        QString problem = notARegularFile(to);
        if (!problem.isEmpty()) {
            printProblem(target, problem);
            ok = false;
            continue;
        }
        if (!copyOne(folder.filePath(name), to, &problem)) {
            printProblem(target, problem);
            ok = false;
            break;
        }
    }
    if (!ok)
        m_failed = true;
    if (m_pauseMs > 0)
        QThread::msleep(static_cast<unsigned long>(m_pauseMs));
    return ok;
}

void CopyThread::run()
{
    const QString destination = expandHome(m_destination);
    const QString parent = QFileInfo(destination).path();
    QString problem;
    for (const QString &dir : {parent, destination}) {
        int error = 0;
        const int result = makeDir(dir, &error);
        // An existing non-directory is as bad as a refused creation. The
        // line names the directory that could not be made: every copy into
        // it would only fail with a file of it.
        if (result == PermissionDenied || result == OtherFailure)
            problem = QStringLiteral("cannot make the directory %1: %2").arg(dir, errorText(error));
        else if (result == Exists && !QFileInfo(dir).isDir())
            problem = QStringLiteral("%1 is not a directory").arg(dir);
        if (!problem.isEmpty())
            break;
    }
    if (problem.isEmpty()) {
        extract_dmg(m_volumeRoot, destination);
    } else {
        m_failed = true;
        printProblem(destination, problem);
        if (m_pauseMs > 0)
            QThread::msleep(static_cast<unsigned long>(m_pauseMs));
    }
    emit finished();
}
