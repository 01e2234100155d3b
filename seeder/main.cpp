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

// The toolkit's own command-line options, which the application object takes for itself
// (those of QGuiApplication, QApplication and the X11 platform): those followed by a value
// ("-platform offscreen", also "-style=fusion") and those that stand alone.
const char *const toolkitValueOptions[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "qwindowicon",
                                           "qwindowtitle",
                                           "geometry",
                                           "title",
                                           "icon",
                                           "session",
                                           "display",
                                           "name",
                                           "visual",
                                           "style",
                                           "stylesheet",
                                           "qmljsdebugger"};
const char *const toolkitFlags[] = {"reverse", "testability", "widgetcount", "qdebug", "qdevel", "nograb", "dograb"};

// How many arguments from ARGV[I] on make one option of the toolkit; 0 when ARGV[I] is none.
int toolkitArguments(int argc, char **argv, int i)
{
    const char *arg = argv[i];
    if (arg[0] != '-')
        return 0;
    // The toolkit takes "--platform" as "-platform".
    arg += arg[1] == '-' ? 2 : 1;
    for (const char *flag : toolkitFlags) {
        if (std::strcmp(arg, flag) == 0)
            return 1;
    }
    for (const char *option : toolkitValueOptions) {
        const size_t length = std::strlen(option);
        if (std::strncmp(arg, option, length) != 0)
            continue;
        if (arg[length] == '=')
            return 1;
        if (arg[length] == '\0')
            return i + 1 < argc ? 2 : 0;
    }
    return 0;
}

int refuse(const char *argument)
{
    std::fprintf(stderr, "Orvane: unexpected argument \"%s\" (\"Orvane --help\" shows the usage)\n", argument);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // The command line is judged before the application object, which needs a display and
    // talks of its runtime directory: --help needs neither, and a refusal is one line.
    for (int i = 1; i < argc;) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(usage, stdout);
            return 0;
        }
        const int taken = toolkitArguments(argc, argv, i);
        if (taken == 0)
            return refuse(argv[i]);
        i += taken;
    }
    QApplication app(argc, argv);
    // Whatever the toolkit left of its options is not ours either.
    if (QCoreApplication::arguments().size() > 1)
        return refuse(QCoreApplication::arguments().at(1).toLocal8Bit().constData());
    CopyApp window;
    const int loop = app.exec();
    // Closing the window early ends the loop; the copying still finishes first.
    const int status = window.exitStatus();
    return loop != 0 ? loop : status;
}
