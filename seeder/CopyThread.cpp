#include "seeder/CopyThread.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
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

// What stands at PATH when it is anything but a regular file (or a link to one) or nothing,
// named as the user would look for it, with WHY ("stands in the way"); empty otherwise.
// Opening a FIFO or a device would block or read without end, and a write through a dangling
// link would land somewhere the user did not choose.
QString notARegularFile(const QString &path, const QString &why)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    if (::lstat(native.constData(), &info) != 0)
        return {};
    if (S_ISLNK(info.st_mode)) {
        const QString to = QFileInfo(path).symLinkTarget();
        if (::stat(native.constData(), &info) != 0) {
            if (errno == ENOENT)
                return QStringLiteral("%1 is a link to %2, which does not exist").arg(path, to);
            return QStringLiteral("%1 is a link to %2, which cannot be reached: %3").arg(path, to, errorText(errno));
        }
    }
    if (S_ISREG(info.st_mode))
        return {};
    const QString what = S_ISDIR(info.st_mode)             ? QStringLiteral("a directory")
        : S_ISFIFO(info.st_mode)                           ? QStringLiteral("a FIFO")
        : (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) ? QStringLiteral("a device")
        : S_ISSOCK(info.st_mode)                           ? QStringLiteral("a socket")
                                                           : QStringLiteral("something that is not a file");
    return what + QLatin1Char(' ') + why + QLatin1String(": ") + path;
}

// Opens PATH for reading without ever waiting on it: whatever it is by the
// time it is opened must be a regular file. INFO is its state then, before
// any read has touched its access time.
bool openRegular(QFile &file, const QString &path, struct stat *info, QString *problem)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *problem = errorText(errno) + QLatin1String(": ") + path;
        return false;
    }
    if (::fstat(fd, info) != 0 || !S_ISREG(info->st_mode)) {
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

// The permission bits alone, without the file type.
mode_t modeBits(const struct stat &info) { return info.st_mode & 0777; }

bool sameTime(const timespec &a, const timespec &b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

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
// FROM is IN's state when it was opened: its mode, and its access and
// modification times to the nanosecond. They go on the temporary file while
// it is still open: a read-only file could no longer be opened to set its times.
bool writeCopy(QFile &in, const struct stat &from, const QString &fromPath, const QString &target, QString *problem)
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
            *problem = failure(in, fromPath);
            return false;
        }
        if (n == 0)
            break;
        if (out.write(block.constData(), n) != n) {
            *problem = failure(out, target);
            return false;
        }
    }
    if (!out.flush()) {
        *problem = failure(out, target);
        return false;
    }
    const timespec times[] = {from.st_atim, from.st_mtim};
    if (::futimens(out.handle(), times) != 0 || ::fchmod(out.handle(), modeBits(from)) != 0) {
        *problem = errorText(errno) + QLatin1String(": ") + target;
        return false;
    }
    if (!out.commit()) {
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

// The names in FOLDER in its listing order; none for a folder that is not there. False, with
// PROBLEM, for one that is there and cannot be read.
bool listFolder(const QString &folder, QStringList *names, QString *problem)
{
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(QFile::encodeName(folder).constData()), ::closedir);
    if (!dir) {
        // No volume mounted, or none with that folder: nothing to copy, and nothing wrong.
        if (errno == ENOENT || errno == ENOTDIR)
            return true;
        *problem = QStringLiteral("cannot read the folder %1: %2").arg(folder, errorText(errno));
        return false;
    }
    // In the folder's own order.
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir.get());
        if (!entry)
            break;
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            names->append(name);
    }
    if (errno != 0) {
        *problem = QStringLiteral("cannot read the folder %1: %2").arg(folder, errorText(errno));
        return false;
    }
    return true;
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
    struct stat sourceInfo;
    if (!openRegular(in, source, &sourceInfo, problem))
        return false;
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
        return writeCopy(in, sourceInfo, source, target, problem);
    if (targetInfo.isDir()) {
        *problem = QStringLiteral("a directory stands in the way: ") + target;
        return false;
    }
    QFile old;
    struct stat oldInfo;
    if (!openRegular(old, target, &oldInfo, problem))
        return false;
    const bool sameBytes = sameContent(in, old);
    const bool sameMode = modeBits(oldInfo) == modeBits(sourceInfo);
    // A file the user protected is the user's to replace, not ours; one that
    // is read-only because the volume's file is stays ours.
    const bool ours = targetInfo.isWritable() || sameMode;
    if (sameBytes && (!ours || (sameMode && sameTime(oldInfo.st_mtim, sourceInfo.st_mtim))))
        return true;
    if (!ours) {
        *problem = QStringLiteral("Permission denied: ") + target;
        return false;
    }
    if (!sameBytes) {
        const QString backup = backupPath(dir, targetInfo.fileName(), QDateTime::currentDateTime(), problem);
        if (backup.isEmpty())
            return false;
        if (!old.seek(0) || !writeCopy(old, oldInfo, target, backup, problem)) {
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
    const QByteArray nativeTarget = QFile::encodeName(target);
    if (unlock && ::chmod(nativeTarget.constData(), modeBits(oldInfo) | S_IWUSR) != 0) {
        *problem = QStringLiteral("Permission denied: ") + target;
        return false;
    }
    if (writeCopy(in, sourceInfo, source, target, problem))
        return true;
    if (unlock)
        ::chmod(nativeTarget.constData(), modeBits(oldInfo));
    return false;
}

bool CopyThread::extract_dmg(const QString &volumeRoot, const QString &destination)
{
    const QString target = expandHome(destination);
    const QDir folder(volumeRoot + QLatin1String("/Configuration"));
    bool ok = true;
    QStringList entries;
    if (QString problem; !listFolder(folder.path(), &entries, &problem)) {
        printProblem(target, problem);
        ok = false;
    }
    for (const QString &name : qAsConst(entries)) {
        if (name.startsWith(QLatin1Char('.')) || !name.endsWith(QLatin1String(".json"), Qt::CaseSensitive))
            continue;
        const QString from = folder.filePath(name);
        const QString to = target + QLatin1Char('/') + name;
        // What is no file on the volume, or something of the user's that is
        // no file in the destination, is named; the other files are still copied.
        QString problem = notARegularFile(from, QStringLiteral("is no file to copy"));
        if (problem.isEmpty())
            problem = notARegularFile(to, QStringLiteral("stands in the way"));
        if (!problem.isEmpty()) {
            printProblem(target, problem);
            ok = false;
            continue;
        }
        if (!copyOne(from, to, &problem)) {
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
