/*
 * Runs the process-wide set-up, then creates the application object and after it the main window,
 * whose fonts and widgets need it. The event loop's result becomes the exit status.
 */
#include "app/MainWindow.h"
#include "config/ConfigClass.h"
#include "dialogs/WindowFit.h"
#include "engine/run/ChunkPool.h"
#include "platform/RuntimeDir.h"
#include "resources/PelganoResources.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    ChunkPool::tuneAllocator();
    RuntimeDir::ensure();
    PelganoResources::init();
    QApplication app(argc, argv);
    const QIcon icon(QStringLiteral(":/icons/pgoicon.ico"));
    QApplication::setWindowIcon(icon);
    // Every window inside the screen, buttons in view, also on a laptop's.
    WindowFit::install();

    MainWindow window;
    window.show();
    window.setWindowIcon(icon);
    ConfigClass().fprint(QStringLiteral("START"));
    return app.exec();
}
