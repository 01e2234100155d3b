#pragma once

#include <QList>
#include <QString>

// The program's file and directory choosers: the toolkit's dialogs without a parent. Tests
// answer them through setNextFileName instead of letting a dialog open.
class DirectoryChooser
{
public:
    DirectoryChooser() = delete;

    // An existing directory (directories only shown), or FALLBACK when the user cancels.
    static QString chooseDirectory(const QString &caption, const QString &startDirectory, const QString &fallback);
    // A file to open matching FILTER, or FALLBACK when the user cancels.
    static QString chooseFile(const QString &caption, const QString &start, const QString &filter,
                              const QString &fallback);

    // ---- test seam ----
    struct Shown
    {
        QString caption;
        QString start;  // the directory or file the chooser opened at
        QString filter; // empty for the directory chooser
    };
    // Answers the next chooser with NAME without showing it; an empty name cancels it.
    // Several calls queue several answers, used in order.
    static void setNextFileName(const QString &name);
    // Every chooser answered through the seam since the last clearRecorded(), oldest first.
    static const QList<Shown> &recorded();
    static void clearRecorded();
    // Queued answers not used yet.
    static int pendingAnswers();
};
