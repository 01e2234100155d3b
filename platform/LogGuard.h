#pragma once

#include <QString>
#include <QtGlobal>

// Keeps the end of a log whole when its process dies. The system copies a
// write into a file a page at a time and stops between pages when the
// process is killed (SIGKILL), so a killed write can end the file mid-line,
// and no write of the dying process can mend that. A small process of its
// own, pelgano-logguard beside the program, in a session of its own (a kill
// of the writer's whole process group leaves it), holds the file while it is
// written: when this process ends without closing the guard (killed,
// crashed), it cuts the file back to its last whole line, never below where
// this process began writing. A guard that could not start leaves the file
// as the writes leave it; active() says which.
class LogGuard
{
public:
    // Guards the file open for writing at DESCRIPTOR; the bytes from START
    // on are this process's.
    LogGuard(int descriptor, qint64 start);
    // The writes ended as they should: the guard leaves the file as it is.
    ~LogGuard();
    LogGuard(const LogGuard &) = delete;
    LogGuard &operator=(const LogGuard &) = delete;

    bool active() const { return m_process > 0; }

    // The guard program beside the running one.
    static QString program();

private:
    int m_socket = -1; // the guard's end of the process reads end of file when this process dies
    qint64 m_process = -1;
};
