#pragma once

#include <QString>

// The resources of a macOS application bundle: the running program lies in
// NAME.app/Contents/MacOS, its resources in NAME.app/Contents/Resources.
class MacBundle
{
public:
    // Full path of the resource NAME.TYPE of the main bundle; empty when the
    // program does not run from a bundle or the resource is missing.
    static QString resourcePath(const QString &name, const QString &type);
    // The same for a given executable directory (the bundle's Contents/MacOS).
    static QString resourcePathFor(const QString &executableDir, const QString &name, const QString &type);
};
