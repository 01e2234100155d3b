#include "app/MainWindow.h"
#include "config/ConfigClass.h"
#include "config/RuntimeDir.h"
#include "engine/ChunkPool.h"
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

    MainWindow window;
    window.show();
    window.setWindowIcon(icon);
    ConfigClass().fprint(QStringLiteral("START"));
    return app.exec();
}
