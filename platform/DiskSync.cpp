/*
 * Calls fsync on the file's descriptor, which covers only bytes already flushed out of the
 * QFileDevice's own write buffer.
 */
#include "platform/DiskSync.h"

#include <QFileDevice>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

QString DiskSync::toDisk(const QFileDevice &file)
{
#ifdef Q_OS_UNIX
    errno = 0;
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return qt_error_string(errno);
#else
    (void)file;
#endif
    return QString();
}
