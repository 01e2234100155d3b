/*
 * Extends the toolkit's message box with fixed button texts, an optional list and a modal run that
 * can be answered without showing. setList() rearranges the box's own grid, while ask() calls the
 * exec() override and so passes through the seam too.
 */
#include "dialogs/QuestionBox.h"

#include "platform/ModalSeam.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

QuestionBox::QuestionBox(Icon icon, const QString &title, const QString &text, const QString &yesText,
                         const QString &noText, QWidget *parent)
    : QMessageBox(icon, title, text, QMessageBox::Yes | QMessageBox::No, parent)
{
    button(QMessageBox::Yes)->setText(yesText);
    button(QMessageBox::No)->setText(noText);
}

void QuestionBox::setList(const QStringList &lines, const QString &question)
{
    // The informative text is set first: setting it builds the box's layout anew.
    setInformativeText(question);
    // The label and the button box are found by the object names the toolkit gives them. If one is
    // not found, no list is added and the question stays as plain informative text.
    auto *grid = qobject_cast<QGridLayout *>(layout());
    auto *questionLabel = findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
    auto *buttons = findChild<QDialogButtonBox *>(QStringLiteral("qt_msgbox_buttonbox"));
    if (!grid || !questionLabel || !buttons || m_list)
        return;

    m_list = new QPlainTextEdit(this);
    m_list->setObjectName(QStringLiteral("listText"));
    m_list->setReadOnly(true);
    m_list->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_list->setPlainText(lines.join(QLatin1Char('\n')));
    // With a line spacing of 16, a frame of 1 and a document margin of 4, three lines want 48 + 14
    // = 62 pixels. A hundred lines want 1614 and are cut to 540 where the screen has 1080 free.
    const int frame = 2 * (m_list->frameWidth() + int(m_list->document()->documentMargin())) + 4;
    const int wanted = int(lines.size()) * m_list->fontMetrics().lineSpacing() + frame;
    const int bound = screen()->availableGeometry().height() / 2;
    m_list->setFixedHeight(qMin(wanted, bound));
    m_list->setMinimumWidth(300);

    // The list takes the question's row; the question and the buttons move one row down.
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    // Positions are read before the widgets leave the grid, since indexOf() finds nothing
    // afterwards. With the question in row 1 and the buttons in row 2, the list takes row 1, the
    // question row 2 and the buttons max(2, 2) + 1 = 3.
    grid->getItemPosition(grid->indexOf(questionLabel), &row, &column, &rowSpan, &columnSpan);
    int buttonsRow = 0, buttonsColumn = 0, buttonsRowSpan = 0, buttonsColumnSpan = 0;
    grid->getItemPosition(grid->indexOf(buttons), &buttonsRow, &buttonsColumn, &buttonsRowSpan, &buttonsColumnSpan);
    grid->removeWidget(questionLabel);
    grid->removeWidget(buttons);
    grid->addWidget(m_list, row, column, 1, columnSpan);
    grid->addWidget(questionLabel, row + 1, column, 1, columnSpan);
    grid->addWidget(buttons, qMax(buttonsRow, row + 1) + 1, buttonsColumn, buttonsRowSpan, buttonsColumnSpan);
}

bool QuestionBox::ask() { return exec() == QMessageBox::Yes; }

int QuestionBox::exec()
{
    // The lambda names the base class, because a plain exec() would come back to this override.
    return ModalSeam::exec(*this, [this] { return QMessageBox::exec(); });
}

bool QuestionBox::event(QEvent *event)
{
    // Every text of the box is final; see the class comment.
    if (event->type() == QEvent::LanguageChange)
        return true;
    return QMessageBox::event(event);
}
