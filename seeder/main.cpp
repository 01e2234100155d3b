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
// (those of QGuiApplication, QApplication and the X11 platform); VALUE: followed by one.
struct ToolkitOption
{
    const char *name;
    bool value;
};
const ToolkitOption toolkitOptions[] = {
    {"platform", true},        {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},        {"qwindowtitle", true},  {"geometry", true},
    {"title", true},           {"icon", true},               {"session", true},       {"display", true},
    {"name", true},            {"visual", true},             {"style", true},         {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},           {"testability", false},  {"widgetcount", false},
    {"qdebug", false},         {"qdevel", false},            {"nograb", false},       {"dograb", false},
};

// How many arguments from ARGV[I] on make one option of the toolkit ("-platform offscreen":
// 2, "-style=fusion": 1); 0 when ARGV[I] is none of them.
int toolkitArguments(int argc, char **argv, int i)
{
    const char *arg = argv[i];
    if (arg[0] != '-')
        return 0;
    // The toolkit takes "--platform" as "-platform".
    arg += arg[1] == '-' ? 2 : 1;
    for (const ToolkitOption &option : toolkitOptions) {
        const size_t length = std::strlen(option.name);
        if (std::strncmp(arg, option.name, length) != 0)
            continue;
        if (arg[length] == '\0')
            return option.value ? (i + 1 < argc ? 2 : 0) : 1;
        if (option.value && arg[length] == '=')
            return 1;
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
