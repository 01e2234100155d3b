#include "seeder/CopyThread.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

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
    const QByteArray native = QFile::encodeName(expandHome(path));
    if (::mkdir(native.constData(), 0777) == 0)
        return Created;
    switch (errno) {
    case EEXIST: return Exists;
    case EACCES:
    case EPERM:
    case EROFS: return PermissionDenied;
    default: return OtherFailure;
    }
}

namespace {
QString errnoText(const QString &path)
{
    return QString::fromLocal8Bit(std::strerror(errno)) + QLatin1String(": ") + path;
}
} // namespace

// One file: written to a temporary name beside the target and renamed into
// place, so the target is either the old file or the whole new one. A target
// whose content differs is kept as NAME.bak first; an equal one is left alone.
bool CopyThread::copyOne(const QString &source, const QString &target, QString *problem) const
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *problem = in.errorString() + QLatin1String(": ") + source;
        return false;
    }
    const QByteArray content = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        *problem = in.errorString() + QLatin1String(": ") + source;
        return false;
    }
    const QFileInfo sourceInfo(source);
    const QFileInfo targetInfo(target);

    if (targetInfo.exists()) {
        if (targetInfo.isDir()) {
            *problem = QStringLiteral("a directory stands in the way: ") + target;
            return false;
        }
        // A protected file is the user's to replace, not ours.
        if (!targetInfo.isWritable()) {
            *problem = QStringLiteral("Permission denied: ") + target;
            return false;
        }
        QFile old(target);
        if (!old.open(QIODevice::ReadOnly)) {
            *problem = old.errorString() + QLatin1String(": ") + target;
            return false;
        }
        if (old.readAll() == content)
            return true;
        old.close();
        const QString backup = target + QLatin1String(".bak");
        QFile::remove(backup);
        if (!QFile::copy(target, backup)) {
            *problem = QStringLiteral("cannot keep a backup: ") + backup;
            return false;
        }
    }

    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit()) {
        *problem = out.errorString() + QLatin1String(": ") + target;
        return false;
    }

    QFile copied(target);
    if (!copied.setPermissions(sourceInfo.permissions())) {
        *problem = copied.errorString() + QLatin1String(": ") + target;
        return false;
    }
    if (!copied.open(QIODevice::ReadWrite)
        || !copied.setFileTime(sourceInfo.fileTime(QFileDevice::FileAccessTime), QFileDevice::FileAccessTime)
        || !copied.setFileTime(sourceInfo.fileTime(QFileDevice::FileModificationTime),
                               QFileDevice::FileModificationTime)) {
        *problem = errnoText(target);
        return false;
    }
    return true;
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
        QString problem;
        if (!copyOne(folder.filePath(name), target + QLatin1Char('/') + name, &problem)) {
            const QByteArray line = (QStringLiteral("JSON FILES TO COPY IN DIR: ") + target
                                     + QStringLiteral(" PROBLEM: ") + problem + QLatin1Char('\n'))
                                        .toUtf8();
            std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
            std::fflush(stdout);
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
    for (const QString &dir : {parent, destination}) {
        const int result = create_dir(dir);
        // An existing non-directory is as bad as a refused creation.
        if (result == PermissionDenied || result == OtherFailure || (result == Exists && !QFileInfo(dir).isDir()))
            m_failed = true;
    }
    extract_dmg(m_volumeRoot, destination);
    emit finished();
}
