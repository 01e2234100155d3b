#pragma once

#include <gtest/gtest.h>

#include <iostream>

// Ends a loop of many comparisons after its first few failures: one fault in
// a generator otherwise prints the same failure for every draw, thousands of
// blocks of it. Ask `more()` in the loop's condition (of every nested loop).
class FailureLimit
{
public:
    explicit FailureLimit(int limit = 5)
        : m_limit(limit),
          m_start(failures())
    {
    }

    // False once LIMIT failures have come since the limit was made; says so once.
    bool more()
    {
        if (failures() - m_start < m_limit)
            return true;
        if (!m_said) {
            std::cout << "[  LIMIT   ] the loop stops after " << m_limit << " failures\n";
            m_said = true;
        }
        return false;
    }

private:
    static int failures()
    {
        const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
        if (!test)
            return 0;
        const ::testing::TestResult *result = test->result();
        int failed = 0;
        for (int i = 0; i < result->total_part_count(); ++i) {
            if (result->GetTestPartResult(i).failed())
                ++failed;
        }
        return failed;
    }

    int m_limit;
    int m_start;
    bool m_said = false;
};
