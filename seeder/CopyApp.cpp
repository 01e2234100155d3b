#include "seeder/CopyApp.h"

#include "seeder/CopyThread.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

CopyApp::CopyApp()
    : CopyApp(CopyThread::defaultVolumeRoot(), CopyThread::defaultDestination(), CopyThread::defaultPauseMs)
{
}

CopyApp::CopyApp(const QString &volumeRoot, const QString &destination, int pauseMs, QWidget *parent)
    : QWidget(parent)
{
    init_ui();
    copy_thread = std::make_unique<CopyThread>(volumeRoot, destination, pauseMs);
    // Queued: the worker raises the signal on its own thread, the window is
    // closed on the user-interface thread.
    connect(copy_thread.get(), &CopyThread::finished, this, &CopyApp::close_app, Qt::QueuedConnection);
    copy_thread->start();
}

// The worker must not outlive its object, even when the user closed the
// window early and the event loop ended before the copying did.
CopyApp::~CopyApp()
{
    if (copy_thread)
        copy_thread->wait();
}

void CopyApp::init_ui()
{
    setWindowTitle(QStringLiteral("Pelgano"));
    setGeometry(100, 100, 300, 100);
    auto *layout = new QVBoxLayout;
    for (const QString &text :
         {QStringLiteral("Copying files, please wait..."), QStringLiteral("Kopiere Dateien, bitte warten..."),
          QStringLiteral("Copie des fichiers, veuillez patienter..."),
          QStringLiteral("Kopírování souborů, čekejte prosím...")}) {
        auto *label = new QLabel(text);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label, 0, Qt::AlignCenter);
    }
    setLayout(layout);
    show();
}

int CopyApp::exitStatus()
{
    copy_thread->wait();
    return copy_thread->failed() ? 1 : 0;
}

void CopyApp::close_app()
{
    close();
    QApplication::exit(0);
}

bool CopyApp::copyingFinished() const { return copy_thread && copy_thread->isFinished(); }
