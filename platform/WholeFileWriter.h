#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file's content as a whole: the new bytes go to an unnamed file
// in the target's directory, which takes the target's name only once it is
// complete, so a reader sees the old file or the new one and a process
// killed while writing leaves no file behind. Where the system has no
// unnamed files, a named temporary file does the same through QSaveFile.
// Links are followed and an existing file keeps its permissions, as with
// QSaveFile.
class WholeFileWriter
{
public:
    // Empty on success, else why PATH could not be written (the old file
    // stays as it was).
    static QString write(const QString &path, const QByteArray &bytes);

    // Removes what writes into DIRECTORY left when their process was killed
    // between naming the new file and renaming it over the target: the
    // temporary name carries the writer's process id, and only files of
    // processes that are gone are removed.
    static void removeLeftovers(const QString &directory);
};
