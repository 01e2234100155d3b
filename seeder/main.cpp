#include "seeder/CopyApp.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

const char usage[] = "Usage: Orvane\n"
                     "Copies the installer volume's Configuration/*.json into ~/Library/Pelgano/ConfigData,\n"
                     "keeping a changed file in Backups/ first, while a small window asks to wait.\n"
                     "Takes no options. Exits with 0 when every directory and copy succeeded, 1 otherwise;\n"
                     "a failure is named in one line on standard output.\n";

} // namespace

int main(int argc, char **argv)
{
    // Before the application: --help needs no display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(usage, stdout);
            return 0;
        }
    }
    QApplication app(argc, argv);
    // The toolkit has taken its own options (-platform and the like); anything left is not ours.
    if (QCoreApplication::arguments().size() > 1) {
        std::fprintf(stderr, "Orvane: unexpected argument \"%s\" (\"Orvane --help\" shows the usage)\n",
                     QCoreApplication::arguments().at(1).toLocal8Bit().constData());
        return 2;
    }
    CopyApp window;
    const int loop = app.exec();
    // Closing the window early ends the loop; the copying still finishes first.
    const int status = window.exitStatus();
    return loop != 0 ? loop : status;
}
