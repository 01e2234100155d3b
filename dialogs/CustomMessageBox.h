#pragma once

#include <QDialog>
#include <QList>
#include <QString>

// A small modal box with one message, a large icon and a single "OK" button. The caller passes
// finished (translated) texts; the icon is the name of a compiled-in icon without folder and
// ending ("greenok", "redcross"); an empty name shows no icon.
class CustomMessageBox : public QDialog
{
    Q_OBJECT

public:
    CustomMessageBox(const QString &title, const QString &text, const QString &iconName, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    QString iconName() const { return m_iconName; }

    // Runs the box modally, unless a test queued an answer: then the box is not shown, its
    // title, text and icon are recorded, and the queued answer is returned.
    int exec() override;

    // ---- test seam ----
    struct Shown
    {
        QString title;
        QString text;
        QString icon;
    };
    // Answers the next box (QDialog::Accepted or QDialog::Rejected) without showing it.
    // Several calls queue several answers, used in order.
    static void setNextAnswer(int answer = QDialog::Accepted);
    // Every box answered through the seam since the last clearRecorded(), oldest first.
    static const QList<Shown> &recorded();
    static void clearRecorded();
    // Queued answers not used yet.
    static int pendingAnswers();

private:
    QString m_text;
    QString m_iconName;
};
