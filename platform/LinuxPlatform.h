#pragma once

#include "platform/Platform.h"

// The real platform of the running program. Named after the system it is
// built and tested on; the bundle and registry answers come from our own
// small layers, which report nothing where the system has no such thing.
class LinuxPlatform : public Platform
{
public:
    // Read in a build with the test suite alone: an absolute path there stands
    // in for "/var/opt", so that no program a test starts reaches the
    // machine's configuration directory.
    static constexpr const char *testConfigBaseVariable = "PELGANO_TEST_CONFIG_BASE";

    QString osDescription() const override;
    QString homeDir() const override;
    QString workingDir() const override;
    QString bundleResourcePath(const QString &name, const QString &type) const override;
    std::optional<QString> registryValue(const QString &key, const QString &name) const override;
    QString linuxConfigBase() const override;
};
