#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QPlainTextEdit;

// A Yes/No question with buttons in the interface language. The caller passes finished
// (translated) texts. The box ignores the toolkit's language-change notice: a window that
// installs a catalogue sends it while the box may already run, and the toolkit would then put
// its own untranslated "&Yes" and "&No" back on the buttons.
//
//     QuestionBox box(QMessageBox::Information, title, text, trMain("Yes"), trMain("No"), this);
//     box.setDefaultButton(QMessageBox::No);
//     if (box.ask()) ...
class QuestionBox : public QMessageBox
{
    Q_OBJECT

public:
    QuestionBox(Icon icon, const QString &title, const QString &text, const QString &yesText, const QString &noText,
                QWidget *parent = nullptr);

    // Shows LINES in a read-only scrolling area below the text and QUESTION (the box's
    // informative text) below that area. The area is at most half the screen's height, so the
    // question and both buttons stay on the screen however long the list is.
    void setList(const QStringList &lines, const QString &question);
    QPlainTextEdit *list() const { return m_list; }

    // Runs the box modally; true when the user answered Yes.
    bool ask();
    // The modal run goes through the modal seam (platform/ModalSeam.h): a test's queued answer
    // comes back without the box being shown.
    int exec() override;

protected:
    bool event(QEvent *event) override;

private:
    QPlainTextEdit *m_list = nullptr;
};
