// pelgano-generate: one generation run of a configuration on the console,
// for machines without a display. Prints where the result file and the run
// log are. With no argument it runs the default configuration file. It needs
// QtCore alone: the run is the window's, without its window.

#include "config/CheckConfig.h"
#include "config/ConfigClass.h"
#include "config/ConfigRecord.h"
#include "config/ConsoleHelp.h"
#include "config/Log.h"
#include "engine/run/ChunkPool.h"
#include "engine/run/GenerationRun.h"
#include "platform/RandomSource.h"
#include "platform/RuntimeDir.h"
#include "platform/StopSignals.h"
#include "resources/PelganoResources.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

#include <cstdio>

namespace {

const QString program = QStringLiteral("pelgano-generate");

int fail(const QString &message, int status = 1)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(program), message.toLocal8Bit().constData());
    return status;
}

// A setting or a file name that no run takes: the configuration's fault, not the run's.
int refuse(const QString &message) { return fail(message, ConsoleHelp::UsageStatus); }

// The keys the window's completeness question names, the first few of them.
QString shownKeys(const QStringList &keys)
{
    constexpr qsizetype shownAtMost = 10;
    QString shown = keys.mid(0, shownAtMost).join(QStringLiteral(", "));
    if (keys.size() > shownAtMost)
        shown += QStringLiteral(" and %1 more").arg(keys.size() - shownAtMost);
    return shown;
}

} // namespace

int main(int argc, char *argv[])
{
    ChunkPool::tuneAllocator();
    RuntimeDir::ensure();
    PelganoResources::init();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(program);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs one generation of a configuration on the console and prints where the result file "
                       "and the run log are. Without FILE it runs the default configuration file."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Configuration file (.json)."),
                                 QStringLiteral("[FILE]"));
    if (const std::optional<int> status =
            ConsoleHelp::parse(parser, program, QStringLiteral("the configuration's ColumnOrder"),
                               QStringLiteral("the configuration's Dataset")))
        return *status;
    const QStringList args = parser.positionalArguments();
    if (args.size() > 1)
        return ConsoleHelp::refuse(program, QStringLiteral("one configuration file at most, not %1").arg(args.size()));

    // The messages in the interface language, as the window shows them.
    QTranslator interface;
    if (interface.load(ConfigClass().ReadLanguageFile()))
        QCoreApplication::installTranslator(&interface);

    ConfigClass storage;
    if (args.size() == 1)
        storage.SetConfigFile(QFileInfo(args.at(0)).absoluteFilePath());
    const QString configFile = storage.GetConfigFileJSON();
    const JsonFileResult loaded = storage.ReadJSON(configFile);
    if (!loaded.ok || loaded.object.isEmpty())
        return fail(loaded.message.isEmpty() ? QStringLiteral("%1 holds no configuration").arg(configFile)
                                             : loaded.message);
    ConfigRecord config = loaded.object;
    // A missing key would run with its default in silence: the window asks
    // first, a console run cannot.
    if (const auto [complete, missing] = CheckConfig::CheckRecord(config); !complete)
        return refuse(QStringLiteral("the configuration %1 lacks %2 of the keys a run reads: %3")
                          .arg(QDir::toNativeSeparators(configFile))
                          .arg(missing.size())
                          .arg(shownKeys(missing)));
    ConsoleHelp::useDataBesideProgram(config);

    const RunFiles files = ConfigClass::GetRunFiles(config, configFile);
    if (!files.ok())
        return refuse(QStringLiteral("the run cannot start: %1").arg(files.message));
    // The run makes the output directory, where the log lies, once it is
    // past its refusals.
    const QString &logFile = files.logFile;

    std::printf("Configuration: %s\n", QDir::toNativeSeparators(configFile).toLocal8Bit().constData());
    std::fflush(stdout);
    // As the generation dialog does: a fresh seed, then the run.
    RandomSource::seedFromSystem();
    Log log;
    GenerationRun run(config, log, logFile);
    // SIGTERM and SIGINT stop the run as the window's Stop does.
    StopSignals::install();
    GenerationRun::Hooks hooks;
    hooks.stopRequested = [] { return StopSignals::requested(); };
    const QString result = run.Run(hooks);
    if (result.isEmpty()) {
        if (run.refused())
            return refuse(QStringLiteral("the run cannot start: %1").arg(run.errorString()));
        // The window's box of a run without a country, as a line.
        if (run.stoppedForNoCountry()) {
            std::printf(
                "%s\n",
                QCoreApplication::translate("OutputWidgetDialog", "No country selected").toLocal8Bit().constData());
            return 1;
        }
        const int status = fail(QStringLiteral("the run stopped: %1").arg(run.errorString()));
        // Stopped by a signal: the status a shell expects of one.
        return StopSignals::requested() ? 128 + StopSignals::signal() : status;
    }
    std::printf("Result file: %s\nRun log: %s\n", QDir::toNativeSeparators(result).toLocal8Bit().constData(),
                QDir::toNativeSeparators(logFile).toLocal8Bit().constData());
    return 0;
}
