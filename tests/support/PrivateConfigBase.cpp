/*
 * Points the configuration-base variable at a new temporary directory and ends the program when
 * that directory cannot be made.
 */
#include "tests/support/PrivateConfigBase.h"

#include "platform/LinuxPlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace PrivateConfigBase {

void install()
{
    // A variable that is set but empty counts as missing here, so a directory is still created.
    if (!qEnvironmentVariableIsEmpty(LinuxPlatform::testConfigBaseVariable))
        return;
    // Removed with the program's static objects, after the last test.
    static std::unique_ptr<QTemporaryDir> base;
    base = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/pelgano-config-base-XXXXXX"));
    if (!base->isValid()) {
        std::fprintf(stderr, "no temporary configuration base: %s\n", qPrintable(base->errorString()));
        std::exit(1);
    }
    qputenv(LinuxPlatform::testConfigBaseVariable, QFile::encodeName(base->path()));
}

} // namespace PrivateConfigBase
