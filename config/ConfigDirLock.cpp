/*
 * Takes the directory's lock file on construction, waiting up to waitMs, and turns a failure into
 * a message; callers check locked() before they touch the files.
 */
#include "config/ConfigDirLock.h"

#include "config/ConfigClass.h"
#include "platform/WholeFileWriter.h"

#include <QCoreApplication>
#include <QDir>

// The lock lasts as long as the object, since m_file releases it when destroyed.
ConfigDirLock::ConfigDirLock()
    : m_file(QDir(ConfigClass::GetConfigPath()).filePath(ConfigClass::progName + QStringLiteral(".lock")))
{
    m_locked = m_file.tryLock(waitMs);
    if (m_locked) {
        // No save of ours runs now but in a process that is gone.
        WholeFileWriter::removeLeftovers(ConfigClass::GetConfigPath());
        return;
    }
    const QString path = QDir::toNativeSeparators(m_file.fileName());
    // A failure is only recorded: the object still exists, with locked() false.
    switch (m_file.error()) {
    case QLockFile::LockFailedError:
        m_message = QCoreApplication::translate(
                        "ConfigClass", "The configuration directory is in use by another program (lock file %1)")
                        .arg(path);
        break;
    case QLockFile::PermissionError:
        m_message =
            QCoreApplication::translate("ConfigClass", "The lock file %1 cannot be made: permission denied").arg(path);
        break;
    default: m_message = QCoreApplication::translate("ConfigClass", "The lock file %1 cannot be made").arg(path); break;
    }
}
