#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>

// Reads a written workbook back: every part of the package must inflate to
// its recorded size and checksum, and every XML part must be well-formed.
// The workbook library writes its parts through temporary files without
// checking those writes, so a full disk or a file-size limit yields a
// truncated part inside an otherwise valid package; this finds it.
namespace XlsxPackageCheck {

// Empty when the package at PATH is complete, else why it is not.
QString Problem(const QString &path);
// The same, also handing back the content of every part by its name.
QString Problem(const QString &path, QMap<QString, QByteArray> *parts);
// The same, handing every part's name and content to TAKE in the order of
// the package's directory.
using PartTaker = std::function<void(const QString &name, const QByteArray &content)>;
QString Problem(const QString &path, const PartTaker &take);

} // namespace XlsxPackageCheck
