/*
 * Defines fsync and fdatasync for the test program itself, so that both fail with a chosen error
 * while a FailingSync object lives and otherwise reach the kernel.
 */
#include "tests/hostile/FailingSync.h"

#include <atomic>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<int> failWith{0};
std::atomic<int> failedSyncs{0};

// -1 with the armed error, or what the system's call gives.
int sync(long call, int fd)
{
    if (const int error = failWith.load()) {
        ++failedSyncs;
        errno = error;
        return -1;
    }
    // Goes by system call number, because calling fsync by name would come back here.
    return int(::syscall(call, fd));
}

} // namespace

extern "C" int fsync(int fd) { return sync(SYS_fsync, fd); }

extern "C" int fdatasync(int fd) { return sync(SYS_fdatasync, fd); }

FailingSync::FailingSync(int error)
{
    // Cleared before arming, so no failure is missed in the count.
    failedSyncs = 0;
    failWith = error;
}

FailingSync::~FailingSync() { failWith = 0; }

int FailingSync::failed() const { return failedSyncs.load(); }
