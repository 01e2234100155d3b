#pragma once

// A disk that takes every write and fails only when the data is to reach it:
// while a FailingSync lives, each fsync() and fdatasync() of the process
// fails with its error, as a network volume or a thin one can. The program
// that links FailingSync.cpp defines those two calls itself, ahead of the C
// library's, so that Qt's syncs fail too.

#include <cerrno>

class FailingSync
{
public:
    explicit FailingSync(int error = EIO);
    ~FailingSync();
    FailingSync(const FailingSync &) = delete;
    FailingSync &operator=(const FailingSync &) = delete;

    // The syncs failed since it was made.
    int failed() const;
};
