#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QObject;

// The one test seam of every modal box and file chooser the program opens. Each box and
// chooser asks the seam before it opens; a test queues the answers beforehand, and the seam
// records what each one would have shown instead of showing it. It lives below the windows
// (QtCore alone) so that the dialogs, the templates window, the main window and the
// generation dialog all reach the same queue: it reads a box through its Qt properties.
//
//     ModalSeam::setNextAnswer(QMessageBox::Yes, QStringLiteral("Delete the template a?"));
//     widget.DeleteButtonClicked();          // the question is answered Yes, not shown
//     EXPECT_EQ(ModalSeam::recorded().value(0).buttons, (QStringList{"Yes", "No"}));
//
// Under test (setUnderTest) nothing is ever shown: a box or chooser that finds no answer, an
// answer the box has no button for, or one queued for another text is a fault and is
// answered as cancelled, so the test fails with a message instead of waiting for a click.
class ModalSeam
{
public:
    ModalSeam() = delete;

    // What a box or a chooser showed.
    struct Shown
    {
        bool chooser = false;
        QString title;         // the window title; a chooser's caption
        QString text;          // the message; the directory or file a chooser starts at
        QString detail;        // the box's informative text; a chooser's filter
        QString icon;          // "greenok", "redcross", or the toolkit's "Information", "Critical", ...; empty: none
        QStringList buttons;   // the labels, in the order the box made them
        QString defaultButton; // the label of the default button, if one is set
        QString list;          // the scrolling list of a question, if it has one

        // A chooser's fields by their own names.
        QString caption() const { return title; }
        QString start() const { return text; }
        QString filter() const { return detail; }
    };

    // ---- the program's side ----
    // Runs BOX (a QDialog or a QMessageBox) with SHOW, which is its modal run, unless an
    // answer is queued or a test runs; gives the box's result.
    static int exec(QObject &box, const std::function<int()> &show);
    // The queued answer for a chooser (empty: cancelled), or nullopt when the chooser must open.
    static std::optional<QString> chosen(const QString &caption, const QString &start, const QString &filter);

    // ---- the tests' side ----
    // Answers the next box with ANSWER (QDialog::Accepted or Rejected for a dialog, the button's
    // QMessageBox::StandardButton for a message box). EXPECTED, when given, is the text or the
    // title that box must show. LOOK sees the box before the answer goes back; it may show and
    // grab it. Several calls queue several answers, used in order, with those of setNextFileName.
    static void setNextAnswer(int answer = 1, const QString &expected = QString(),
                              const std::function<void(QObject *)> &look = {});
    // Answers the next chooser with NAME; an empty name cancels it. EXPECTED as above (the caption).
    static void setNextFileName(const QString &name, const QString &expected = QString());
    // While on, a box with a single button (a message, not a question) that finds no queued
    // answer is answered with that button and recorded; questions still need their answers.
    static void setAcknowledgeMessages(bool on);
    // Every box and chooser answered since the last clearRecorded(), oldest first.
    static const QList<Shown> &recorded();
    static void clearRecorded();
    // Queued answers not used yet.
    static int pendingAnswers();

    static void setUnderTest(bool on);
    // The faults since the last call, with one for every answer left unused; then the queue,
    // the record and the acknowledging are reset for the next test.
    static QStringList takeFaults();
};
