#pragma once

#include <QString>

// The program's file and directory choosers: the toolkit's dialogs without a parent. Tests
// answer them through the modal seam (ModalSeam::setNextFileName in platform/ModalSeam.h)
// instead of letting a dialog open.
class DirectoryChooser
{
public:
    DirectoryChooser() = delete;

    // An existing directory (directories only shown), or FALLBACK when the user cancels.
    static QString chooseDirectory(const QString &caption, const QString &startDirectory, const QString &fallback);
    // A file to open matching FILTER, or FALLBACK when the user cancels.
    static QString chooseFile(const QString &caption, const QString &start, const QString &filter,
                              const QString &fallback);
};
