/*
 * Finds a bundle resource by checking the directory names above the executable and then looking
 * for the file itself.
 */
#include "platform/MacBundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString MacBundle::resourcePath(const QString &name, const QString &type)
{
    if (!QCoreApplication::instance())
        return {};
    return resourcePathFor(QCoreApplication::applicationDirPath(), name, type);
}

QString MacBundle::resourcePathFor(const QString &executableDir, const QString &name, const QString &type)
{
    QDir dir(executableDir);
    // The order matters: cdUp() moves dir from Contents/MacOS to Contents, and the resource path
    // below is built from there.
    if (dir.dirName() != QLatin1String("MacOS") || !dir.cdUp() || dir.dirName() != QLatin1String("Contents"))
        return {};
    const QFileInfo resource(dir.filePath(QStringLiteral("Resources/") + name + QLatin1Char('.') + type));
    if (!resource.isFile())
        return {};
    return resource.absoluteFilePath();
}
