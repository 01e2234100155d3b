#pragma once

#include "tests/support/FakePlatform.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A throw-away home for the configuration storage: a fake platform playing
// macOS outside an application bundle, with its home and working directory
// in a temporary directory, so that the configuration directory
// (home/Library/Pelgano/ConfigData, created here), the input directory
// (cwd/TestData) and the output directory (home/) are all private to the test.
class TempConfigDir
{
public:
    TempConfigDir();

    bool isValid() const { return m_valid; }
    // The temporary directory that holds home and the working directory.
    QString root() const { return m_root.path(); }
    QString home() const;
    QString cwd() const;
    QString configDir() const; // exists
    QString inputDir() const;  // not created
    // Path of NAME inside the configuration directory.
    QString configFile(const QString &name) const;
    FakePlatform &platform() const { return *m_platform; }

    // Writes BYTES to PATH, making the directories on the way; false when
    // the file could not be written.
    static bool writeBytes(const QString &path, const QByteArray &bytes);
    // The content of PATH; empty when it cannot be read.
    static QByteArray readBytes(const QString &path);

private:
    QTemporaryDir m_root;
    ScopedFakePlatform m_platform;
    bool m_valid = false;
};
