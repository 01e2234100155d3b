// pelgano-generate: one generation run of a configuration on the console,
// for machines without a display. Prints where the result file and the run
// log are. With no argument it runs the default configuration file.

#include "config/ConfigClass.h"
#include "config/ConfigRecord.h"
#include "config/ConsoleHelp.h"
#include "engine/run/ChunkPool.h"
#include "engine/run/GenerationRun.h"
#include "engine/rundialog/RunClassDialog.h"
#include "platform/RuntimeDir.h"
#include "platform/StopSignals.h"
#include "resources/PelganoResources.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

int fail(const QString &message, int status = 1)
{
    std::fprintf(stderr, "pelgano-generate: %s\n", message.toLocal8Bit().constData());
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    // The run needs no window; the generation dialog still wants a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ChunkPool::tuneAllocator();
    RuntimeDir::ensure();
    PelganoResources::init();
    QApplication app(argc, argv);

    QCoreApplication::setApplicationName(QStringLiteral("pelgano-generate"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs one generation of a configuration on the console and prints where the result file "
                       "and the run log are. Without FILE it runs the default configuration file."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Configuration file (.json)."),
                                 QStringLiteral("[FILE]"));
    const QString program = QStringLiteral("pelgano-generate");
    if (const std::optional<int> status =
            ConsoleHelp::parse(parser, program, QStringLiteral("the configuration's ColumnOrder"),
                               QStringLiteral("the configuration's Dataset")))
        return *status;
    const QStringList args = parser.positionalArguments();
    if (args.size() > 1)
        return ConsoleHelp::refuse(program, QStringLiteral("one configuration file at most, not %1").arg(args.size()));

    ConfigClass storage;
    if (args.size() == 1)
        storage.SetConfigFile(QFileInfo(args.at(0)).absoluteFilePath());
    const QString configFile = storage.GetConfigFileJSON();
    const JsonFileResult loaded = storage.ReadJSON(configFile);
    if (!loaded.ok || loaded.object.isEmpty())
        return fail(loaded.message.isEmpty() ? QStringLiteral("%1 holds no configuration").arg(configFile)
                                             : loaded.message);
    ConfigRecord config = loaded.object;
    ConsoleHelp::useDataBesideProgram(config);

    const RunFiles files = ConfigClass::GetRunFiles(config, configFile);
    if (!files.ok())
        return fail(QStringLiteral("the run cannot start: %1").arg(files.message));
    const QString &outputDir = files.outputDir;
    if (!ConfigClass::create_dir(outputDir) || !QFileInfo(outputDir).isDir())
        return fail(QStringLiteral("the output directory %1 cannot be created").arg(outputDir));
    const QString &logFile = files.logFile;

    std::printf("Configuration: %s\n", QDir::toNativeSeparators(configFile).toLocal8Bit().constData());
    RunClassDialog dialog(ConfigClass().ReadLanguageFile(), logFile, config);
    StopSignals::install();
    const QString result = dialog.Run(false);
    if (result.isEmpty()) {
        // A setting no run can take is the configuration's fault, not the run's.
        if (dialog.run().refused())
            return fail(QStringLiteral("the run cannot start: %1").arg(dialog.errorString()), ConsoleHelp::UsageStatus);
        // The text of a run without a country is already printed.
        const int status = dialog.run().stoppedForNoCountry()
            ? 1
            : fail(QStringLiteral("the run stopped: %1").arg(dialog.errorString()));
        // Stopped by a signal: the status a shell expects of one.
        return StopSignals::requested() ? 128 + StopSignals::signal() : status;
    }
    std::printf("Result file: %s\nRun log: %s\n", QDir::toNativeSeparators(result).toLocal8Bit().constData(),
                QDir::toNativeSeparators(logFile).toLocal8Bit().constData());
    return 0;
}
