/*
 * Answers the platform questions of a running program: Qt supplies the system description and the
 * directories, while bundle resources and registry values are passed on to MacBundle and
 * WindowsRegistry. No state is kept, so each call asks afresh.
 */
#include "platform/LinuxPlatform.h"

#include "platform/MacBundle.h"
#include "platform/WindowsRegistry.h"

#include <QDir>
#include <QSysInfo>

QString LinuxPlatform::osDescription() const
{
    const QString kernel = QSysInfo::kernelType();
    const QString arch = QSysInfo::currentCpuArchitecture();
    QString system;
    QString release;
    // The product version is taken here because the Darwin kernel counts differently: macOS 14.2
    // runs kernel 23.2.0, and "macOS-14.2-arm64" is wanted.
    if (kernel == QLatin1String("darwin")) {
        system = QStringLiteral("macOS");
        release = QSysInfo::productVersion();
    } else if (kernel == QLatin1String("linux")) {
        system = QStringLiteral("Linux");
        release = QSysInfo::kernelVersion();
    } else if (kernel == QLatin1String("winnt")) {
        system = QStringLiteral("Windows");
        release = QSysInfo::productVersion();
    } else {
        // An unlisted kernel keeps the name Qt gives it, such as "freebsd", so the line still has
        // its three parts.
        system = kernel;
        release = QSysInfo::kernelVersion();
    }
    return system + QLatin1Char('-') + release + QLatin1Char('-') + arch;
}

QString LinuxPlatform::homeDir() const { return QDir::toNativeSeparators(QDir::homePath()); }

QString LinuxPlatform::workingDir() const { return QDir::toNativeSeparators(QDir::currentPath()); }

QString LinuxPlatform::bundleResourcePath(const QString &name, const QString &type) const
{
    return MacBundle::resourcePath(name, type);
}

QString LinuxPlatform::linuxConfigBase() const
{
#ifdef PELGANO_TEST_CONFIG_BASE_SEAM
    const QString base = qEnvironmentVariable(testConfigBaseVariable);
    // An unset variable reads as an empty string, which is not absolute, so it falls through to
    // the fixed directory as a relative path does.
    if (QDir::isAbsolutePath(base))
        return base;
#endif
    return QStringLiteral("/var/opt");
}

std::optional<QString> LinuxPlatform::registryValue(const QString &key, const QString &name) const
{
    return WindowsRegistry::localMachineValue(key, name);
}
