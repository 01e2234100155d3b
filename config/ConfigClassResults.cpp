#include "config/ConfigClass.h"

#include "config/Clock.h"
#include "config/ConfigClassInternal.h"
#include "config/Variables.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <limits>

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

void ConfigClass::fprint(const QString &text) const
{
    if (tracing())
        writeTrace(text, outputlog);
}
