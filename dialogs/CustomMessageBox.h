#pragma once

#include <QDialog>
#include <QString>

// A small modal box with one message, a large icon and a single "OK" button. The caller passes
// finished (translated) texts; the icon is the name of a compiled-in icon without folder and
// ending ("greenok", "redcross"); an empty name shows no icon.
class CustomMessageBox : public QDialog
{
    Q_OBJECT
    // Read by the modal seam, which records what a box showed.
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString iconName READ iconName CONSTANT)

public:
    CustomMessageBox(const QString &title, const QString &text, const QString &iconName, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    QString iconName() const { return m_iconName; }

    // Runs the box modally through the modal seam (platform/ModalSeam.h): a test's queued
    // answer comes back without the box being shown.
    int exec() override;

private:
    QString m_text;
    QString m_iconName;
};
