#pragma once

// Helpers that the section sources of ConfigClass (ConfigClass*.cpp) share.
// They belong to the class's implementation; nothing outside config/ConfigClass*
// includes this header.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

namespace ConfigClassDetail {

// ---- paths (ConfigClassPaths.cpp) ----
bool onWindows();
bool isSeparator(QChar c, bool windows);
QString joinPath(const QString &head, const QString &tail);
std::optional<QString> registryPath(const QString &name, int *attempt = nullptr);
QString homeJoin(const QStringList &parts);
QString outputDirectory();

// ---- reading files (ConfigClassFiles.cpp) ----
bool decodeUtf8(const QByteArray &bytes, QString *text);

struct ReadBytes
{
    bool ok = false;
    QByteArray bytes;
    QString error;
    // The file is there but may not be read: not a regular file, or too large.
    bool refused = false;
};

ReadBytes readAll(const QString &path, qint64 limit);

// ---- trace (ConfigClassResults.cpp) ----
bool tracing();
void writeTrace(const QString &text, const QString &traceFile);
QString traceFilePath();
void note(const QString &text);

} // namespace ConfigClassDetail
