// Console entry of the completeness check: examines the default
// configuration file and lists the keys it lacks.
#include "config/CheckConfig.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return CheckConfig().PrintCheck(QString());
}
