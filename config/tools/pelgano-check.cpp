// Console entry of the completeness check: examines the default
// configuration file and lists the keys it lacks.
#include "config/CheckConfig.h"
#include "config/ConsoleHelp.h"

#include <QCommandLineParser>
#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Checks the default configuration file for completeness: prints True or False, then "
                       "every key it lacks. Exits with 0 when it is complete, 1 otherwise."));
    if (const std::optional<int> status = ConsoleHelp::parse(parser, QStringLiteral("pelgano-check"), 0))
        return *status;
    return CheckConfig().PrintCheck(QString());
}
