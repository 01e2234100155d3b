/*
 * Prepares a per-user runtime directory and publishes it through the process environment, only
 * after its type, owner and mode have passed.
 */
#include "platform/RuntimeDir.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace RuntimeDir {

void ensure()
{
#ifdef Q_OS_LINUX
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray dir = QFile::encodeName(QDir::tempPath() + QStringLiteral("/runtime-%1").arg(getuid()));
    ::mkdir(dir.constData(), 0700);
    struct stat info
    {
    };
    // Also covers a failed mkdir; lstat does not follow links, so a symbolic link fails S_ISDIR.
    if (::lstat(dir.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid())
        return;
    // mkdir leaves an existing directory's mode alone, so 0755, say, is tightened here.
    if ((info.st_mode & 0777) != 0700 && ::chmod(dir.constData(), 0700) != 0)
        return;
    qputenv("XDG_RUNTIME_DIR", dir);
#endif
}

} // namespace RuntimeDir
