#pragma once

#include <QFile>
#include <QtGlobal>

// A process number no process has: one above the system's largest, so that a
// lock or a temporary name "of a process that is gone" is one for certain.
inline qint64 goneProcessId()
{
    QFile pidMax(QStringLiteral("/proc/sys/kernel/pid_max"));
    const qint64 largest = pidMax.open(QIODevice::ReadOnly) ? pidMax.readAll().trimmed().toLongLong() : 0;
    return largest > 0 ? largest + 1 : qint64(1) << 22; // the kernel's own limit
}
