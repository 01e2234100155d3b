/*
 * Asks the modal seam for a path first, opens the toolkit's chooser if it has none, and turns an
 * empty path into the caller's fallback.
 */
#include "dialogs/DirectoryChooser.h"

#include "platform/ModalSeam.h"

#include <QFileDialog>

QString DirectoryChooser::chooseDirectory(const QString &caption, const QString &startDirectory,
                                          const QString &fallback)
{
    std::optional<QString> chosen = ModalSeam::chosen(caption, startDirectory, QString());
    // No value means the seam has no answer; an empty string is an answer and counts as a cancel.
    if (!chosen)
        chosen = QFileDialog::getExistingDirectory(nullptr, caption, startDirectory, QFileDialog::ShowDirsOnly);
    return chosen->isEmpty() ? fallback : *chosen;
}

QString DirectoryChooser::chooseFile(const QString &caption, const QString &start, const QString &filter,
                                     const QString &fallback)
{
    std::optional<QString> chosen = ModalSeam::chosen(caption, start, filter);
    if (!chosen)
        chosen = QFileDialog::getOpenFileName(nullptr, caption, start, filter);
    return chosen->isEmpty() ? fallback : *chosen;
}
