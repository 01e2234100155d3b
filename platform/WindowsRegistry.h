#pragma once

#include <QString>

#include <optional>

// Read-only access to text values of the local-machine hive of the Windows
// registry. Elsewhere every lookup fails.
class WindowsRegistry
{
public:
    static std::optional<QString> localMachineValue(const QString &key, const QString &name);
};
