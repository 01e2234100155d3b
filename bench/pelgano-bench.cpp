// pelgano-bench: runs one generation through the same run as the Generate
// button, with no window, and prints one JSON line with its figures. It needs
// QtCore alone; pelgano-bench-preview is the same program with --preview, which
// also opens the result preview (offscreen) and times that.

#include "config/ConfigClass.h"
#include "config/ConfigRecord.h"
#include "config/ConsoleHelp.h"
#include "config/Log.h"
#include "config/Variables.h"
#include "engine/run/ChunkPool.h"
#include "engine/run/GenerationRun.h"
#include "platform/RandomSource.h"
#include "platform/RuntimeDir.h"
#include "platform/StopSignals.h"

#ifdef PELGANO_BENCH_PREVIEW
#include "engine/rundialog/RunClassDialog.h"

#include <QApplication>
#else
#include <QCoreApplication>
#endif
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/resource.h>

#include <climits>
#include <cstdio>
#include <limits>
#include <utility>

namespace {

// Used for failures once the command line has been accepted: the configuration, the run's files or
// the run itself. It gives exit code 1 and writes to stderr, so stdout carries nothing but the
// JSON line of a finished run. The prefix is the application name, so main sets that name before
// the first call.
int fail(const QString &message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 message.toLocal8Bit().constData());
    return 1;
}

// The highest resident memory of the whole process so far, not the current use, so a later call
// never gives less than an earlier one. 204800 kilobytes give 200.0.
double peakRssMiB()
{
    struct rusage usage
    {
    };
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

} // namespace

// Works in a fixed order: options are checked, the configuration is read, the options are set over
// it, the run's files are resolved, and only then does the timed run start. Both builds leave a
// result path and a reference to the run behind, from which the shared code below fills the line.
int main(int argc, char *argv[])
{
    // As the programs that run generations do.
    ChunkPool::tuneAllocator();
#ifdef PELGANO_BENCH_PREVIEW
    // Only an unset or empty variable is replaced, so a caller can still choose a real display. It
    // has to happen before QApplication is constructed, which reads the variable to load its
    // platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    RuntimeDir::ensure();
    QApplication app(argc, argv);
    const QString program = QStringLiteral("pelgano-bench-preview");
#else
    QCoreApplication app(argc, argv);
    const QString program = QStringLiteral("pelgano-bench");
#endif
    // fail() reads this name back for its prefix.
    QCoreApplication::setApplicationName(program);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times one generation run of Pelgano."));
    const QCommandLineOption configOption(QStringLiteral("config"), QStringLiteral("Configuration file."),
                                          QStringLiteral("FILE"));
    const QCommandLineOption recordsOption(QStringLiteral("records"), QStringLiteral("Number of records."),
                                           QStringLiteral("N"));
    const QCommandLineOption datasetOption(QStringLiteral("dataset"),
                                           QStringLiteral("Country codes, ';'-separated (listed below)."),
                                           QStringLiteral("CODES"));
    const QCommandLineOption columnsOption(
        QStringLiteral("columns"),
        QStringLiteral("Column codes, one character per column, in output order (listed below)."),
        QStringLiteral("CODES"));
    const QCommandLineOption formatOption(QStringLiteral("format"), QStringLiteral("CSV, JSON, XML, SQL or Excel."),
                                          QStringLiteral("FORMAT"));
    const QCommandLineOption outputOption(QStringLiteral("output-dir"), QStringLiteral("Directory of the result."),
                                          QStringLiteral("DIR"));
    parser.addOptions({configOption, recordsOption, datasetOption, columnsOption, formatOption, outputOption});
#ifdef PELGANO_BENCH_PREVIEW
    const QCommandLineOption previewOption(QStringLiteral("preview"),
                                           QStringLiteral("Also time opening the result preview."));
    parser.addOption(previewOption);
#endif
    const QCommandLineOption threadsOption(
        QStringLiteral("threads"), QStringLiteral("Worker threads (default: one per core)."), QStringLiteral("N"));
    parser.addOption(threadsOption);
#ifndef PELGANO_BENCH_PREVIEW
    // The dialog runs with the run's own chunk size and bounds, so the preview
    // program does not offer them.
    const QCommandLineOption chunkOption(
        QStringLiteral("chunk-size"), QStringLiteral("Records per chunk (default: the run's)."), QStringLiteral("N"));
    parser.addOption(chunkOption);
    const QCommandLineOption partOption(QStringLiteral("part-bytes"),
                                        QStringLiteral("Bytes of records after which a chunk is handed on in parts."),
                                        QStringLiteral("N"));
    const QCommandLineOption flightOption(QStringLiteral("flight-bytes"),
                                          QStringLiteral("Bytes the chunks in flight may hold."), QStringLiteral("N"));
    const QCommandLineOption aheadOption(
        QStringLiteral("ahead-bytes"),
        QStringLiteral("Bytes the made chunks waiting and the writers' queues may hold before a chunk starts."),
        QStringLiteral("N"));
    parser.addOptions({partOption, flightOption, aheadOption});
#endif
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("A fixed seed, for comparing two builds' results."),
                                        QStringLiteral("N"));
    parser.addOption(seedOption);
    if (const std::optional<int> status =
            ConsoleHelp::parse(parser, program, QStringLiteral("--columns"), QStringLiteral("--dataset")))
        return *status;
    // The program takes options alone. Without this check "pelgano-bench 5000" would ignore the
    // number and run with the configuration's own record count.
    if (!parser.positionalArguments().isEmpty())
        return ConsoleHelp::refuse(
            program, QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
    if (!parser.isSet(configOption))
        return ConsoleHelp::refuse(program, QStringLiteral("--config FILE is required"));

    // Every value is checked before the configuration is read and the run starts.
    const auto wholeNumber = [&](const QCommandLineOption &option, qint64 least, qint64 *value) {
        // toLongLong clears ok for text such as "12x" and for numbers beyond 64 bits. The target
        // is overwritten even when the text is refused, so a caller must give up on false. The
        // callers ask isSet first, which leaves the default in place for an option not given.
        bool ok = false;
        *value = parser.value(option).toLongLong(&ok);
        return ok && *value >= least;
    };
    // 0 is a valid request as well as the start value, so whether to override the configuration is
    // decided by isSet further down, not by this number.
    qint64 records = 0;
    if (parser.isSet(recordsOption) && !wholeNumber(recordsOption, 0, &records))
        return ConsoleHelp::refuse(program,
                                   QStringLiteral("--records needs a whole number of at least 0, not \"%1\"")
                                       .arg(parser.value(recordsOption)));
    // An unknown code would give a run of placeholder values, not an error.
    if (parser.isSet(datasetOption)) {
        const QStringList unknown = ConsoleHelp::unknownCountryCodes(parser.value(datasetOption));
        if (!unknown.isEmpty())
            return ConsoleHelp::refuse(program, QStringLiteral("unknown country code \"%1\"").arg(unknown.first()));
    }
    if (parser.isSet(columnsOption)) {
        const QString unknown = ConsoleHelp::unknownColumnCodes(parser.value(columnsOption));
        if (!unknown.isEmpty())
            return ConsoleHelp::refuse(program, QStringLiteral("unknown column code \"%1\"").arg(unknown.at(0)));
    }
    // The comparison minds case, so a format has to be spelled as it stands in the list that the
    // message prints.
    if (parser.isSet(formatOption) && !Variables::OFormat.contains(parser.value(formatOption)))
        return ConsoleHelp::refuse(program,
                                   QStringLiteral("unknown output format \"%1\" (it is one of %2)")
                                       .arg(parser.value(formatOption), Variables::OFormat.join(u", ")));
    // Kept in 64 bits because wholeNumber writes that type. The bound of INT_MAX makes the later
    // int(threads) exact; without it 4294967297 would pass the check and turn into 1 thread.
    qint64 threads = ChunkPool::defaultThreads();
    if (parser.isSet(threadsOption) && (!wholeNumber(threadsOption, 1, &threads) || threads > INT_MAX))
        return ConsoleHelp::refuse(program,
                                   QStringLiteral("--threads needs a whole number of at least 1, not \"%1\"")
                                       .arg(parser.value(threadsOption)));
    // The preview program has no option that changes this, so its line reports the default.
    qint64 chunkSize = ChunkPool::DefaultChunkSize;
#ifndef PELGANO_BENCH_PREVIEW
    if (parser.isSet(chunkOption) && !wholeNumber(chunkOption, 1, &chunkSize))
        return ConsoleHelp::refuse(program,
                                   QStringLiteral("--chunk-size needs a whole number of at least 1, not \"%1\"")
                                       .arg(parser.value(chunkOption)));
    // A bound whose option is missing keeps the value that Bounds gives it.
    ChunkPool::Bounds bounds;
    // Each option is paired with the field it fills, and wholeNumber writes straight into that
    // field. A new bound needs an option, its registration with the parser and a pair here.
    for (const auto &[option, value] : {std::pair{&partOption, &bounds.partBytes},
                                        {&flightOption, &bounds.flightBytes},
                                        {&aheadOption, &bounds.aheadBytes}}) {
        if (parser.isSet(*option) && !wholeNumber(*option, 1, value))
            return ConsoleHelp::refuse(program,
                                       QStringLiteral("--%1 needs a whole number of at least 1, not \"%2\"")
                                           .arg(option->names().first(), parser.value(*option)));
    }
#endif
    // Starts as true so that a missing option passes the check. The 0 that seed then holds is no
    // seed: the code below asks isSet again before using it.
    bool seedOk = true;
    // Read apart from wholeNumber because a seed may use all 64 bits unsigned;
    // 18446744073709551615 would not fit a qint64.
    const quint64 seed = parser.isSet(seedOption) ? parser.value(seedOption).toULongLong(&seedOk) : 0;
    if (!seedOk)
        return ConsoleHelp::refuse(program,
                                   QStringLiteral("--seed needs a whole number of 0 to %1, not \"%2\"")
                                       .arg(std::numeric_limits<quint64>::max())
                                       .arg(parser.value(seedOption)));

    ConfigClass storage;
    const JsonFileResult loaded = storage.ReadJSON(QFileInfo(parser.value(configOption)).absoluteFilePath());
    // An object without any key is refused like an unreadable file, since it holds no settings to
    // run with.
    if (!loaded.ok || loaded.object.isEmpty()) {
        return fail(
            QStringLiteral("the configuration %1 cannot be read: %2").arg(parser.value(configOption), loaded.message));
    }
    // The options are set over this copy in memory; nothing in main writes it back to the
    // configuration file.
    ConfigRecord config = loaded.object;
    // Comes before the options are applied, so that a value given on the command line has the last
    // word.
    ConsoleHelp::useDataBesideProgram(config);
    if (parser.isSet(recordsOption))
        config.set(QStringLiteral("NumberRecords"), records);
    if (parser.isSet(datasetOption))
        config.set(QStringLiteral("Dataset"), parser.value(datasetOption));
    if (parser.isSet(columnsOption))
        config.set(QStringLiteral("ColumnOrder"), parser.value(columnsOption));
    if (parser.isSet(formatOption))
        config.set(QStringLiteral("OutputFormat"), parser.value(formatOption));
    if (parser.isSet(outputOption)) {
        // Made absolute here, so that a relative DIR is taken from the current directory of the
        // caller.
        const QString dir = QFileInfo(parser.value(outputOption)).absoluteFilePath();
        config.set(QStringLiteral("OutputPath"), dir);
    }

    // Resolved only after the options are set, because the output directory and the format decide
    // these paths. Moving it up would check other files than the run writes.
    const RunFiles files = ConfigClass::GetRunFiles(config, QFileInfo(parser.value(configOption)).absoluteFilePath());
    if (!files.ok())
        return fail(QStringLiteral("the run cannot start: %1").arg(files.message));
    // Resolving the files created nothing, so the directory is made here. mkpath also succeeds
    // when the directory exists already.
    if (!QDir().mkpath(files.outputDir))
        return fail(QStringLiteral("the output directory %1 cannot be created").arg(files.outputDir));
    const QString &logFile = files.logFile;

    // Starts after the configuration is read and checked, so those steps are not in the figure.
    // Seeding and setting up the run are, and in the preview program so is building the dialog.
    QElapsedTimer timer;
    timer.start();
#ifdef PELGANO_BENCH_PREVIEW
    // The dialog seeds the generator from the system; a fixed seed replaces that.
    RunClassDialog dialog(QStringLiteral(":/languages/en"), logFile, config);
    // Stands between the dialog's construction and its Run: earlier, the dialog's own seeding
    // would replace the fixed seed; later, the records would already be made.
    if (parser.isSet(seedOption))
        RandomSource::seed(seed);
    dialog.setThreads(int(threads));
    StopSignals::install();
    const QString result = dialog.Run(false);
    // A reference into the dialog, which therefore has to outlive every use of run below.
    const GenerationRun &run = dialog.run();
#else
    // As the generation dialog does: a fresh seed, then the run.
    if (parser.isSet(seedOption))
        RandomSource::seed(seed);
    else
        RandomSource::seedFromSystem();
    // Declared before the run that is given it, so it is destroyed after that run.
    Log log;
    GenerationRun run(config, log, logFile);
    run.setThreads(int(threads));
    run.setChunkSize(chunkSize);
    run.setChunkBounds(bounds);
    // SIGTERM and SIGINT stop the run as the window's Stop does.
    StopSignals::install();
    GenerationRun::Hooks hooks;
    hooks.stopRequested = [] { return StopSignals::requested(); };
    const QString result = run.Run(hooks);
#endif
    // Taken before the result is looked at, so nothing below counts towards the run. 2500000000
    // nanoseconds give 2.5.
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // An empty path means that the run gave no result; the reason is then asked of the run, and no
    // JSON line is printed.
    if (result.isEmpty())
        return fail(QStringLiteral("the run stopped: %1").arg(run.errorString()));

    // The count comes from the run, not from the option's variable, which is still 0 when
    // --records was not given.
    const qint64 made = run.NoOfLines();
    // QJsonObject keeps its keys sorted, so the printed line shows them in alphabetical order,
    // whatever the order of these inserts.
    QJsonObject line;
    line.insert(QStringLiteral("records"), made);
    line.insert(QStringLiteral("columns"), run.colOrder());
    line.insert(QStringLiteral("format"), run.outputType());
    line.insert(QStringLiteral("threads"), threads);
    line.insert(QStringLiteral("chunk_size"), chunkSize);
    line.insert(QStringLiteral("seconds"), seconds);
    // The test avoids a division by zero. 1000000 records in 2.5 seconds give 400000.
    line.insert(QStringLiteral("records_per_second"), seconds > 0 ? double(made) / seconds : 0.0);
    // Read before the preview opens, so the preview's memory is not part of the figure.
    line.insert(QStringLiteral("peak_rss_mib"), peakRssMiB());
#ifndef PELGANO_BENCH_PREVIEW
    // 1 << 20 is the number of bytes in a MiB, so 268435456 bytes give 256.
    line.insert(QStringLiteral("peak_flight_mib"), double(run.peakFlightBytes()) / (1 << 20));
#endif
    line.insert(QStringLiteral("result_file"), result);
    line.insert(QStringLiteral("result_bytes"), QFileInfo(result).size());
    line.insert(QStringLiteral("log_file"), logFile);
    line.insert(QStringLiteral("log_bytes"), QFileInfo(logFile).size());
#ifdef PELGANO_BENCH_PREVIEW
    if (parser.isSet(previewOption)) {
        QElapsedTimer shown;
        shown.start();
        dialog.NewView();
        dialog.show();
        // show() alone leaves the first painting waiting in the event queue. Handling the events
        // here brings that work into the measured time.
        QCoreApplication::processEvents();
        line.insert(QStringLiteral("preview_seconds"), double(shown.nsecsElapsed()) / 1e9);
        dialog.hide();
    }
#endif
    // The compact form has no line breaks, and breaks inside strings are escaped, so each run
    // stays on one line for a script to read.
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    return 0;
}
