/*
 * Lays out a directory tree below one temporary root and points the fake platform at it. The path
 * methods derive each location from home() or cwd(), and the static helpers move whole files as
 * bytes.
 */
#include "tests/support/TempConfigDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TempConfigDir::TempConfigDir()
{
    m_platform->description = FakePlatform::descriptionMacIntel();
    m_platform->home = home();
    m_platform->cwd = cwd();
    // Making configDir() also makes home() on the way; the first step that fails leaves m_valid
    // false.
    m_valid = m_root.isValid() && QDir().mkpath(configDir()) && QDir().mkpath(cwd());
}

QString TempConfigDir::home() const { return m_root.filePath(QStringLiteral("home")); }

QString TempConfigDir::cwd() const { return m_root.filePath(QStringLiteral("work")); }

QString TempConfigDir::configDir() const { return home() + QStringLiteral("/Library/Pelgano/ConfigData"); }

QString TempConfigDir::inputDir() const { return cwd() + QStringLiteral("/TestData"); }

QString TempConfigDir::configFile(const QString &name) const { return configDir() + QLatin1Char('/') + name; }

bool TempConfigDir::writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as a failure too.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray TempConfigDir::readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
