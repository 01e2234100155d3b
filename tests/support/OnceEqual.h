#pragma once

#include <QTest>

// What VALUE gives once it equals EXPECTED, or after TIMEOUT milliseconds of
// events: compare it in the test, so that a timeout fails the test. QtTest's
// QTRY macros would report a timeout to QtTest alone, and the test would pass.
template <typename Value, typename Expected>
auto onceEqual(const Value &value, const Expected &expected, int timeout = 5000)
{
    [[maybe_unused]] const bool equal = QTest::qWaitFor([&] { return value() == expected; }, timeout);
    return value();
}
