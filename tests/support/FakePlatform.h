#pragma once

#include "platform/Platform.h"

#include <QHash>
#include <QString>

// A platform whose answers a test sets: any of the four systems can be
// played on this machine.
class FakePlatform : public Platform
{
public:
    static QString descriptionMacArm() { return QStringLiteral("macOS-14.2-arm64-arm-64bit"); }
    static QString descriptionMacIntel() { return QStringLiteral("macOS-13.6-x86_64-i386-64bit"); }
    static QString descriptionLinux() { return QStringLiteral("Linux-6.1.0-18-amd64-x86_64-with-glibc2.36"); }
    static QString descriptionWindows() { return QStringLiteral("Windows-10-10.0.19045-SP0"); }

    QString description = descriptionLinux();
    QString home = QStringLiteral("/home/tester");
    QString cwd = QStringLiteral("/work/app");
    // Full path of the bundle's readme.txt; empty outside a bundle.
    QString bundleReadme;

    void setRegistry(const QString &key, const QString &name, const QString &value);

    QString osDescription() const override { return description; }
    QString homeDir() const override { return home; }
    QString workingDir() const override { return cwd; }
    QString bundleResourcePath(const QString &name, const QString &type) const override;
    std::optional<QString> registryValue(const QString &key, const QString &name) const override;
    QString linuxConfigBase() const override { return QStringLiteral("/var/opt"); }

private:
    QHash<QString, QString> m_registry;
};

// Installs a fake platform for the lifetime of the scope and puts the
// previous one back afterwards.
class ScopedFakePlatform
{
public:
    ScopedFakePlatform();
    ~ScopedFakePlatform();
    ScopedFakePlatform(const ScopedFakePlatform &) = delete;
    ScopedFakePlatform &operator=(const ScopedFakePlatform &) = delete;

    FakePlatform &operator*() const { return *m_fake; }
    FakePlatform *operator->() const { return m_fake; }

private:
    FakePlatform *m_fake;
    std::unique_ptr<Platform> m_previous;
};
