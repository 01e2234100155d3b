#include "dialogs/DirectoryChooser.h"

#include <QFileDialog>

QString DirectoryChooser::choose(const QString &caption, const QString &startDirectory, const QString &fallback)
{
    const QString chosen =
        QFileDialog::getExistingDirectory(nullptr, caption, startDirectory, QFileDialog::ShowDirsOnly);
    return chosen.isEmpty() ? fallback : chosen;
}
