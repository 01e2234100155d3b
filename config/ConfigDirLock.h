#pragma once

#include <QLockFile>
#include <QString>

// The lock file of the configuration directory, held while one change of
// the template list reads the configuration file, changes it and writes it
// back, so that two instances never change the list from the same old
// state. The holder shows no box while it holds the lock: another instance
// waits for it a few seconds at most. A lock left by a killed process is
// taken over, and so are the files its last save left unfinished.
class ConfigDirLock
{
public:
    ConfigDirLock();
    ConfigDirLock(const ConfigDirLock &) = delete;
    ConfigDirLock &operator=(const ConfigDirLock &) = delete;

    bool locked() const { return m_locked; }
    // Why the lock could not be had; empty when it is held.
    QString message() const { return m_message; }

    // How long a change waits for another instance's change to end.
    static constexpr int waitMs = 5000;

private:
    QLockFile m_file;
    bool m_locked = false;
    QString m_message;
};
