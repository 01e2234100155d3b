// Console maintenance of configuration directories.
//   pelgano-maintain          rebuild the template list of the default
//                             configuration, then offer to replace the copies
//                             of the configuration directory
//   pelgano-maintain convert  convert the older ".config" list files of the
//                             configuration and its templates to JSON
#include "config/ConfigClass.h"
#include "config/ConfigMaintenance.h"
#include "config/ConsoleHelp.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString program = QStringLiteral("pelgano-maintain");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Without a command: rebuilds the template list of the default configuration, then offers "
                       "to replace the copies of the configuration directory (only after an explicit yes)."));
    parser.addPositionalArgument(
        QStringLiteral("convert"),
        QStringLiteral("Converts the older key:value list files of the configuration and its templates to JSON."),
        QStringLiteral("[convert]"));
    if (const std::optional<int> status = ConsoleHelp::parse(parser, program, 1))
        return *status;
    const QStringList args = parser.positionalArguments();
    if (!args.isEmpty() && args.first() != QLatin1String("convert"))
        return ConsoleHelp::refuse(program, QStringLiteral("unknown command \"%1\"").arg(args.first()));

    ConfigClass storage;
    ConfigMaintenance maintenance(storage);
    if (args.isEmpty())
        return maintenance.Run();
    const bool config = maintenance.Convert_Config_to_JSON();
    if (!config)
        std::cout << "Configuration file not converted\n";
    const bool templates = maintenance.Convert_Templates_to_JSON();
    return config && templates ? 0 : 1;
}
