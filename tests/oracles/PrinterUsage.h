#pragma once

#include <cstdio>
#include <cstring>
#include <optional>

// The command line the printing programs share. They serve the oracles of
// tests/oracles/ and lie with the test programs, not beside the user's:
// --help (or -h) prints the usage on standard output with status 0, and a call
// a program cannot take prints it on standard error with status 2.
//     if (const std::optional<int> status = PrinterUsage::help(argc, argv, kUsage))
//         return *status;
namespace PrinterUsage {

// 0 after printing USAGE when the arguments ask for help; nothing otherwise.
inline std::optional<int> help(int argc, char **argv, const char *usage)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(usage, stdout);
            return 0;
        }
    }
    return std::nullopt;
}

// 2 after printing USAGE on standard error.
inline int refuse(const char *usage)
{
    std::fputs(usage, stderr);
    return 2;
}

} // namespace PrinterUsage
