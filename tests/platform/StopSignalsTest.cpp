// SIGTERM and SIGINT ask a console run to stop instead of ending the process;
// a second one of the same kind ends it the system's way. Each case runs in a
// process of its own: the handlers and the caught signal are the process's.
#include "platform/StopSignals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace {

// Exits with 0 when the signal was caught and asked to stop, with a number that says
// what went wrong otherwise.
[[noreturn]] void raiseOnceAndReport(int number)
{
    if (StopSignals::requested() || StopSignals::signal() != 0)
        std::_Exit(3);
    StopSignals::install();
    std::raise(number);
    if (!StopSignals::requested())
        std::_Exit(4);
    std::_Exit(StopSignals::signal() == number ? 0 : 5);
}

TEST(StopSignalsDeathTest, OneSignalAsksToStopAndTheProcessGoesOn)
{
    EXPECT_EXIT(raiseOnceAndReport(SIGTERM), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(raiseOnceAndReport(SIGINT), ::testing::ExitedWithCode(0), "");
}

TEST(StopSignalsDeathTest, ASecondSignalEndsTheProcess)
{
    for (const int number : {SIGTERM, SIGINT}) {
        EXPECT_EXIT(
            {
                StopSignals::install();
                std::raise(number);
                std::raise(number);
                std::_Exit(0);
            },
            ::testing::KilledBySignal(number), "")
            << number;
    }
}

} // namespace
