#pragma once

#include <QString>

#include <memory>
#include <optional>

// What the configuration storage asks of the operating system: its
// one-line description, the home and working directories, the resources
// directory of a macOS application bundle and values of the Windows registry
// (read only). One program-wide object answers; tests replace it with a fake.
class Platform
{
public:
    virtual ~Platform();

    // System name, release and processor in one line, e.g.
    // "Linux-6.1.0-x86_64" or "macOS-14.2-arm64".
    virtual QString osDescription() const = 0;
    virtual QString homeDir() const = 0;
    virtual QString workingDir() const = 0;
    // Full path of the resource NAME.TYPE inside the running application's
    // bundle; empty when there is no bundle or no such resource.
    virtual QString bundleResourcePath(const QString &name, const QString &type) const = 0;
    // A text value under KEY (e.g. "SOFTWARE\\Pelgano") of the local-machine
    // hive; nothing when the key or value cannot be read.
    virtual std::optional<QString> registryValue(const QString &key, const QString &name) const = 0;
    // The directory that holds the Linux configuration directory: "/var/opt".
    virtual QString linuxConfigBase() const = 0;

    // The program-wide platform (the real one unless replaced).
    static const Platform &current();
    // Replaces the program-wide platform; nullptr restores the real one.
    // Returns the previous replacement, if any.
    static std::unique_ptr<Platform> setCurrent(std::unique_ptr<Platform> platform);
};
