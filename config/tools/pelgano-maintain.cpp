// Console maintenance of configuration directories.
//   pelgano-maintain          rebuild the template list of the default
//                             configuration, then offer to replace the copies
//                             of the configuration directory
//   pelgano-maintain convert  convert the older ".config" list files of the
//                             configuration and its templates to JSON
#include "config/ConfigClass.h"
#include "config/ConfigMaintenance.h"

#include <QCoreApplication>

#include <cstring>
#include <iostream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ConfigClass storage;
    ConfigMaintenance maintenance(storage);
    if (argc == 1)
        return maintenance.Run();
    if (argc == 2 && std::strcmp(argv[1], "convert") == 0) {
        const bool config = maintenance.Convert_Config_to_JSON();
        if (!config)
            std::cout << "Configuration file not converted\n";
        const bool templates = maintenance.Convert_Templates_to_JSON();
        return config && templates ? 0 : 1;
    }
    std::cerr << "usage: pelgano-maintain [convert]\n";
    return 2;
}
