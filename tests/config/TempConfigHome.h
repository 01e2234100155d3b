/*
 * Gives a test private home and working directories by installing a fake Platform for as long as
 * the object lives. The constructor creates the directories, swaps the fake in and keeps the
 * platform it replaced, which the destructor puts back. The path methods then name places below
 * the temporary root, and the two static helpers write and read raw bytes there.
 */
#pragma once

#include "ConfigClass.h"
#include "Platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// A macOS-like platform whose home and working directories lie in a fresh
// temporary directory, so the configuration directory is
// <home>/Library/Pelgano/ConfigData and nothing outside it is touched.
class TempConfigHome
{
public:
    TempConfigHome()
    {
        QDir(m_root.path()).mkpath(QStringLiteral("home"));
        QDir(m_root.path()).mkpath(QStringLiteral("work"));
        m_previous = Platform::setCurrent(std::make_unique<Fake>(home(), work()));
        // Must follow setCurrent: configDir() asks ConfigClass, whose answer depends on the
        // installed platform. Called earlier, it would name and create a directory of the previous
        // one.
        QDir().mkpath(configDir());
    }
    // The body runs before the members are destroyed, so the old platform is back before m_root
    // deletes its directory.
    ~TempConfigHome() { Platform::setCurrent(std::move(m_previous)); }
    TempConfigHome(const TempConfigHome &) = delete;
    TempConfigHome &operator=(const TempConfigHome &) = delete;

    QString root() const { return m_root.path(); }
    QString home() const { return m_root.filePath(QStringLiteral("home")); }
    QString work() const { return m_root.filePath(QStringLiteral("work")); }
    QString configDir() const { return ConfigClass::GetConfigPath(); }
    QString configFile(const QString &name) const { return QDir(configDir()).filePath(name); }

    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    static QByteArray readBytes(const QString &path)
    {
        // A file that cannot be opened reads the same as an empty one.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    class Fake : public Platform
    {
    public:
        Fake(QString home, QString work) : m_home(std::move(home)), m_work(std::move(work)) {}
        QString osDescription() const override { return QStringLiteral("macOS-14.2-arm64"); }
        QString homeDir() const override { return m_home; }
        QString workingDir() const override { return m_work; }
        QString bundleResourcePath(const QString &, const QString &) const override { return {}; }
        std::optional<QString> registryValue(const QString &, const QString &) const override
        {
            return std::nullopt;
        }

    private:
        QString m_home;
        QString m_work;
    };

    QTemporaryDir m_root;
    std::unique_ptr<Platform> m_previous;
};
