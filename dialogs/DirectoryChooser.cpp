#include "dialogs/DirectoryChooser.h"

#include <QFileDialog>
#include <QQueue>

#include <optional>

namespace {

QQueue<QString> &queuedNames()
{
    static QQueue<QString> names;
    return names;
}

QList<DirectoryChooser::Shown> &recordedChoosers()
{
    static QList<DirectoryChooser::Shown> choosers;
    return choosers;
}

// The queued answer for a chooser, recorded; nullopt when none is queued and the dialog must open.
std::optional<QString> queuedAnswer(const DirectoryChooser::Shown &shown)
{
    if (queuedNames().isEmpty())
        return std::nullopt;
    recordedChoosers().append(shown);
    return queuedNames().dequeue();
}

} // namespace

QString DirectoryChooser::chooseDirectory(const QString &caption, const QString &startDirectory,
                                          const QString &fallback)
{
    std::optional<QString> chosen = queuedAnswer({caption, startDirectory, QString()});
    if (!chosen)
        chosen = QFileDialog::getExistingDirectory(nullptr, caption, startDirectory, QFileDialog::ShowDirsOnly);
    return chosen->isEmpty() ? fallback : *chosen;
}

QString DirectoryChooser::chooseFile(const QString &caption, const QString &start, const QString &filter,
                                     const QString &fallback)
{
    std::optional<QString> chosen = queuedAnswer({caption, start, filter});
    if (!chosen)
        chosen = QFileDialog::getOpenFileName(nullptr, caption, start, filter);
    return chosen->isEmpty() ? fallback : *chosen;
}

void DirectoryChooser::setNextFileName(const QString &name) { queuedNames().enqueue(name); }

const QList<DirectoryChooser::Shown> &DirectoryChooser::recorded() { return recordedChoosers(); }

void DirectoryChooser::clearRecorded() { recordedChoosers().clear(); }

int DirectoryChooser::pendingAnswers() { return queuedNames().size(); }
