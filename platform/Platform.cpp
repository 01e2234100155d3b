/*
 * Holds the optional replacement beside a built-in LinuxPlatform, and picks between them at each
 * call of current().
 */
#include "platform/Platform.h"

#include "platform/LinuxPlatform.h"

namespace {

std::unique_ptr<Platform> &replacement()
{
    static std::unique_ptr<Platform> platform;
    return platform;
}

} // namespace

Platform::~Platform() = default;

const Platform &Platform::current()
{
    static const LinuxPlatform system;
    const auto &replaced = replacement();
    return replaced ? *replaced : static_cast<const Platform &>(system);
}

std::unique_ptr<Platform> Platform::setCurrent(std::unique_ptr<Platform> platform)
{
    // Ownership of the old replacement passes to the caller, so references from current() to it
    // last only as long as the returned pointer.
    std::unique_ptr<Platform> previous = std::move(replacement());
    replacement() = std::move(platform);
    return previous;
}
