#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>

// Answers the toolkit's own modal boxes while it lives: every QMessageBox that is shown is
// answered with the given button, every QFileDialog with the given path (an empty path
// cancels it). Title, text and icon of each box, and title and start directory of each file
// dialog, are recorded in the order the boxes appeared.
//
//     ModalBoxCloser closer(QMessageBox::Yes);
//     window.Init();                        // the question box is answered "Yes"
//     EXPECT_EQ(closer.boxes().value(0).text, "...");
class ModalBoxCloser : public QObject
{
    Q_OBJECT

public:
    struct Box
    {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool fileDialog = false;
        QString directory; // file dialogs: the directory it opened at
    };

    explicit ModalBoxCloser(QMessageBox::StandardButton answer = QMessageBox::Ok, const QString &filePath = QString());
    ~ModalBoxCloser() override;

    void setAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }
    // The path a file or directory dialog answers with; empty cancels it.
    void setFilePath(const QString &path) { m_filePath = path; }

    const QList<Box> &boxes() const { return m_boxes; }
    void clear() { m_boxes.clear(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMessageBox::StandardButton m_answer;
    QString m_filePath;
    QList<Box> m_boxes;
};
