/*
 * An event filter on the whole application sees message boxes and file dialogs as they are shown,
 * records what each one displays and queues the configured answer on a zero timer. Show events are
 * only observed and pass on to their widget. Answer and path are copied at that moment, so a later
 * setAnswer() or setFilePath() affects only boxes shown afterwards.
 */
#include "tests/support/ModalBoxCloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QPointer>
#include <QTimer>

ModalBoxCloser::ModalBoxCloser(QMessageBox::StandardButton answer, const QString &filePath)
    : m_answer(answer),
      m_filePath(filePath)
{
    qApp->installEventFilter(this);
}

ModalBoxCloser::~ModalBoxCloser() { qApp->removeEventFilter(this); }

bool ModalBoxCloser::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show)
        return false;
    // The answer waits for the box's own event loop: answering inside show() would close the
    // box before exec() starts waiting for it.
    if (auto *box = qobject_cast<QMessageBox *>(watched)) {
        m_boxes.append({box->windowTitle(), box->text(), box->icon(), false, QString()});
        const QMessageBox::StandardButton answer = m_answer;
        QPointer<QMessageBox> guard(box);
        QTimer::singleShot(0, box, [guard, answer] {
            if (!guard)
                return;
            // A box that lacks the configured button, such as an Ok-only box when the answer is
            // Yes, is ended with done() instead.
            if (QAbstractButton *button = guard->button(answer))
                button->click();
            else
                guard->done(answer);
        });
    } else if (auto *dialog = qobject_cast<QFileDialog *>(watched)) {
        m_boxes.append(
            {dialog->windowTitle(), QString(), QMessageBox::NoIcon, true, dialog->directory().absolutePath()});
        const QString path = m_filePath;
        QPointer<QFileDialog> guard(dialog);
        QTimer::singleShot(0, dialog, [guard, path] {
            if (!guard)
                return;
            if (path.isEmpty()) {
                guard->reject();
                return;
            }
            guard->selectFile(path);
            // The cast is needed because accept() is protected in QFileDialog but public in
            // QDialog.
            static_cast<QDialog *>(guard.data())->accept(); // QFileDialog's own check runs
        });
    }
    return false;
}
