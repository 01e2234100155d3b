/*
 * Builds a message box from an icon, a wrapped text and an OK button, and runs it through the
 * modal seam.
 */
#include "dialogs/CustomMessageBox.h"

#include "dialogs/BreakableText.h"
#include "platform/ModalSeam.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

CustomMessageBox::CustomMessageBox(const QString &title, const QString &text, const QString &iconName, QWidget *parent)
    : QDialog(parent),
      m_text(text),
      m_iconName(iconName)
{
    setWindowTitle(title);
    setMinimumSize(250, 70);
    setWindowModality(Qt::ApplicationModal);

    auto *mainLayout = new QVBoxLayout(this);
    auto *contentRow = new QHBoxLayout;
    auto *iconLabel = new QLabel(this);
    iconLabel->setObjectName(QStringLiteral("iconLabel"));
    if (!iconName.isEmpty()) {
        // A name without a matching icon gives a null pixmap; the label then stays empty, as for
        // an empty name.
        const QPixmap pixmap = QIcon(QStringLiteral(":/icons/") + iconName + QStringLiteral(".svg")).pixmap(64, 64);
        if (!pixmap.isNull())
            iconLabel->setPixmap(pixmap);
    }
    contentRow->addWidget(iconLabel, 0, Qt::AlignLeft);

    // Prints the text as passed in, without the break characters the label gets; endl flushes it
    // before the box blocks.
    QTextStream(stdout) << "TEXT=  " << text << Qt::endl;

    // A long path wraps inside the box instead of widening it past the screen.
    auto *textLabel = new QLabel(BreakableText::forLabel(text), this);
    textLabel->setObjectName(QStringLiteral("textLabel"));
    textLabel->setWordWrap(true);
    contentRow->addWidget(textLabel, 1);
    mainLayout->addLayout(contentRow);

    auto *buttonRow = new QHBoxLayout;
    // This stretch and the one after the button share the spare width and keep the button centred.
    buttonRow->addStretch();
    auto *okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    buttonRow->addWidget(okButton);
    buttonRow->addStretch();
    mainLayout->addLayout(buttonRow);
}

int CustomMessageBox::exec()
{
    // The qualified QDialog::exec runs the base version; a plain exec would call this override
    // again without end.
    const int answer = ModalSeam::exec(*this, [this] { return QDialog::exec(); });
    // Makes result() agree with the returned value when the seam answered and QDialog::exec never
    // ran.
    setResult(answer);
    return answer;
}
