#include "platform/StopSignals.h"

#include <atomic>
#include <csignal>

namespace {

// Written by the handler alone; lock-free, so safe to set from a signal.
std::atomic<int> caught{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void onStopSignal(int number) { caught.store(number); }

} // namespace

void StopSignals::install()
{
#ifndef _WIN32
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // The handler is undone by its first call: a second signal ends the
    // process the system's way, should the run not react.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
#else
    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGINT, onStopSignal);
#endif
}

bool StopSignals::requested() { return caught.load() != 0; }

int StopSignals::signal() { return caught.load(); }
