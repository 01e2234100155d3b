#include "seeder/CopyApp.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    CopyApp window;
    const int loop = app.exec();
    // Closing the window early ends the loop; the copying still finishes first.
    const int status = window.exitStatus();
    return loop != 0 ? loop : status;
}
