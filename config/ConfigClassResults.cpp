#include "config/ConfigClass.h"

#include "config/ConfigClassInternal.h"
#include "config/Variables.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <limits>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace ConfigClassDetail;

namespace ConfigClassDetail {

bool tracing() { return Variables::printok || Variables::fileprintok; }

void writeTrace(const QString &text, const QString &traceFile)
{
    const QString line = Clock::now().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss ")) + text;
    if (Variables::printok) {
        std::fputs(line.toLocal8Bit().constData(), stdout);
        std::fputc('\n', stdout);
    }
    if (Variables::fileprintok && !traceFile.isEmpty()) {
        QFile file(traceFile);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write((line + QLatin1Char('\n')).toUtf8());
    }
}

QString traceFilePath() { return joinPath(outputDirectory(), QStringLiteral("output.log")); }

// A trace line from the path-resolving operations, which need no object.
void note(const QString &text)
{
    if (tracing())
        writeTrace(text, traceFilePath());
}

} // namespace ConfigClassDetail

// ---------------------------------------------------------------------------
// Result files and trace

namespace {

QByteArray joinPieces(const QStringList &pieces)
{
    QByteArray bytes;
    for (const QString &piece : pieces)
        bytes.append(piece.toUtf8());
    return bytes;
}

} // namespace

StorageResult ConfigClass::WriteResultFile(const QStringList &pieces, const QString &outputPath,
                                           const QString &outputName, const QString &outputType,
                                           const QString &outputEnding) const
{
    const QString path = GetResultFile(outputPath, outputName, outputType, outputEnding);
    return writeBytes(path, joinPieces(pieces), QStringLiteral("ERROR IN WRITING TO FILE: "));
}

StorageResult ConfigClass::AppendResultFile(const QStringList &pieces, const QString &outputPath,
                                            const QString &outputName, const QString &outputType,
                                            const QString &outputEnding) const
{
    const QString path = GetResultFile(outputPath, outputName, outputType, outputEnding);
    QByteArray bytes;
    if (QFileInfo::exists(path)) {
        const ReadBytes old = readAll(path, std::numeric_limits<qint64>::max());
        if (!old.ok) {
            fprint(QStringLiteral("ERROR IN APPENDING TO FILE: ") + path);
            return StorageResult::failure(
                path,
                QCoreApplication::translate("ConfigClass", "The file %1 could not be read: %2").arg(path, old.error));
        }
        bytes = old.bytes;
    }
    bytes.append(joinPieces(pieces));
    return writeBytes(path, bytes, QStringLiteral("ERROR IN APPENDING TO FILE: "));
}

QString ConfigClass::WriteTargetProblem(const QString &path, bool runLog)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    // A link is refused whatever it points to: the run would write outside
    // the output directory, or replace the link the user made.
    if (info.isSymLink()) {
        const QString shown = QDir::toNativeSeparators(path);
        return runLog
            ? QCoreApplication::translate("ConfigClass", "The run log %1 is a link; a run never writes through a link")
                  .arg(shown)
            : QCoreApplication::translate("ConfigClass",
                                          "The result file %1 is a link; a run never writes through a link")
                  .arg(shown);
    }
    if (!info.exists())
        return QString();
#ifdef Q_OS_UNIX
    struct stat status = {};
    const QByteArray name = QFile::encodeName(path);
    const bool stated = ::stat(name.constData(), &status) == 0;
#endif
    // A result takes the place of what has its name: a pipe or a device
    // would be replaced by a plain file, and a directory would fail only once
    // the records are made. A log is appended to: a pipe without a reader
    // would stall the run, a device would take or lose its lines.
    if (!info.isFile()) {
        const QString shown = QDir::toNativeSeparators(path);
        return runLog
            ? QCoreApplication::translate("ConfigClass",
                                          "The run log %1 is not a regular file; a run writes only regular files")
                  .arg(shown)
            : QCoreApplication::translate("ConfigClass",
                                          "The result file %1 is not a regular file; a run writes only regular files")
                  .arg(shown);
    }
#ifdef Q_OS_UNIX
    // A log is appended to, and a file of several names (a hard link) has
    // them elsewhere too: outside the output directory, or a file the
    // program reads. A result is replaced, so its other names keep theirs.
    if (runLog && stated && status.st_nlink > 1)
        return QCoreApplication::translate(
                   "ConfigClass", "The run log %1 has %2 names (hard links); a run appends only to a file of one name")
            .arg(QDir::toNativeSeparators(path))
            .arg(status.st_nlink);
    // The superuser may write any file: a file without a write permission
    // bit is one the user protected, and is kept for every user.
    const bool protectedFile =
        stated && (::access(name.constData(), W_OK) != 0 || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0);
#else
    const bool protectedFile = !info.isWritable();
#endif
    // The text the text formats' save file gives for such a file.
    if (protectedFile)
        return QCoreApplication::translate("ConfigClass", "Existing file %1 is not writable")
            .arg(QDir::toNativeSeparators(path));
    return QString();
}

void ConfigClass::fprint(const QString &text) const
{
    if (tracing())
        writeTrace(text, outputlog);
}
