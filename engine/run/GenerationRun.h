#pragma once

#include "engine/ColumnCodes.h"
#include "engine/RecordStore.h"
#include "engine/run/ChunkPool.h"
#include "engine/run/RecordAssembly.h"
#include "engine/writers/ColumnTitles.h"
#include "engine/writers/OutputWriter.h"
#include "engine/writers/PieceList.h"
#include "engine/writers/TextResultSink.h"

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class ConfigClass;
class ConfigRecord;
class DataTables;
class Log;
class LogPart;
class RecordAssembly;
class ResultSink;

// One generation run without any window: from the configuration record to
// the records in memory, the result file and the run log. The generation
// dialog drives it with progress updates; tests and the benchmark drive it
// directly.
class GenerationRun
{
public:
    struct Hooks
    {
        // One progress update before each record (value 0 to 99).
        std::function<void(int value)> progress;
        // The run stopped: no country was chosen, or text says why the run
        // could not go on.
        std::function<void(bool noCountry, const QString &text)> stopped;
        // The output language's catalogue, for the default column titles;
        // missing: the run's own (outputCatalogue()).
        const QTranslator *translator = nullptr;
        // Asked while the records are made: true ends the run after the
        // chunks in progress.
        std::function<bool()> stopRequested;
    };

    // config is read by reference until Run returns; log is the run log.
    // The output language is the record's (OutputLanguageIndex).
    GenerationRun(const ConfigRecord &config, Log &log, const QString &logPath);
    ~GenerationRun();
    GenerationRun(const GenerationRun &) = delete;
    GenerationRun &operator=(const GenerationRun &) = delete;

    // The run stopped because the configuration holds a setting no run can
    // take (RunChecks) or names a result or run log no run may write, before
    // it opened any file or, for a result that changed while the data
    // loaded, before the result; errorString() says which.
    bool refused() const { return m_refused; }

    // Worker threads that make the records; 0 (the default) is one per core.
    void setThreads(int threads) { m_threads = threads; }
    int threads() const { return m_threads; }
    // Records per chunk. The output depends on it (each chunk draws from its
    // own stream), never on the thread count; tests make chunks small.
    void setChunkSize(qint64 records) { m_chunkSize = records; }
    // The bytes after which a chunk is handed on in parts, and those the
    // chunks in flight may hold (ChunkPool::Bounds); tests make them small.
    void setChunkBounds(const ChunkPool::Bounds &bounds) { m_bounds = bounds; }
    // The most bytes the chunks in flight held at once in the last run.
    qint64 peakFlightBytes() const { return m_peakFlightBytes; }
    // The memory the record store keeps before it puts records in a
    // temporary file in DIRECTORY (empty: the system's); tests make it small.
    void setStoreBudget(qint64 bytes, const QString &directory = QString())
    {
        m_values.setMemoryBudget(bytes);
        m_values.setSpillDirectory(directory);
    }
    QString errorString() const { return m_error; }
    // Whether the run stopped because Dataset named no country (not an error).
    bool stoppedForNoCountry() const { return m_noCountry; }

    // The preview shows this many pieces of a text result at most.
    static constexpr qint64 PreviewPieces = TextResultSink::PreviewPieces;
    static constexpr qint64 PreviewBytes = TextResultSink::PreviewBytes;

    // What else the run left for the preview (its values, pieces, titles and
    // counts are below).
    QString outputType() const { return m_outputType; }
    QString outputDirectory() const { return m_outputDir; }
    int outputLanguage() const { return m_outputLanguage; }
    // True when my_output() holds fewer than PreviewPieces although the
    // result has more: the pieces passed the preview's bytes.
    bool previewCut() const { return m_previewCut; }

    // The records each country gets: the quotient, and one more for each of
    // the first countries until the remainder is used up.
    static QVector<qint64> Shares(qint64 records, int countries);
    // The codes of Dataset in their order; empty codes are skipped.
    static QStringList DataSetCodes(const QString &dataset);
    // The output type of the record's OutputFormat ("Excel" is "XLSX").
    static QString OutputTypeOf(const ConfigRecord &config);
    // The output-language index of the record's Language value.
    static int OutputLanguageIndex(const ConfigRecord &config);
    // The catalogue of the output language (":/languages/" and its code).
    const QTranslator &outputCatalogue() const { return m_catalogue; }

    // The established interface: these names are fixed.

    // The whole run: the steps below in their order. Returns the full path of
    // the result file, or an empty text when the run stopped early
    // (errorString() then says why, and Hooks::stopped is called).
    QString Run(const Hooks &hooks);
    bool closeResult() const { return m_closeResult; }

    // What the run left for the preview.
    const RecordStore &values() const { return m_values; }
    // The first pieces of a text result, PreviewPieces of them when it has
    // that many or more (the file holds the whole text).
    const PieceList &my_output() const { return m_output; }
    const QStringList &thisHeadline() const { return m_titles; }
    QString colOrder() const { return m_colOrder; }
    qint64 NoOfLines() const { return m_noOfLines; }
    QString resultFile() const { return m_resultFile; }
    const ColumnCodes::Selection &selected() const { return m_selected; }

private:
    // The countries of the run and the records each one gets.
    struct Countries
    {
        qint64 records = 0; // NumberRecords
        QStringList codes;  // Dataset's, in their order
        QVector<qint64> shares;
        QVector<qint64> starts; // of each country's first record, counted from 0
    };
    // What the steps that read the configuration settle for the steps that
    // make and write the records.
    struct Plan
    {
        QString outputPath; // OutputPath as the record holds it
        QString inputPath;  // InputPath as the record holds it
        QString keyEnding;  // CSVFile: the ending of the key and data files
        QString resultName;
        QString resultEnding;
        Countries countries;
    };
    // What every chunk's maker reads besides its tables; none of it changes
    // while the workers run.
    struct Drawing
    {
        RecordAssembly::Settings settings;
        quint64 runSeed = 0;
        const Countries &countries;
    };
    // How the chunks went: the records handed on, and why the pool stopped.
    struct Delivery
    {
        bool complete = false;
        qint64 delivered = 0;
        QString failure; // empty: stopped by request, or complete
    };
    // A chunk in the making on its worker: what the steps of MakeChunk share.
    struct ChunkWork
    {
        ChunkPool::Chunk &chunk;
        LogPart &lines; // the part's run-log lines
        const DataTables &tables;
        const Drawing &drawing;
        qint64 end; // one past the chunk's last record
    };

    // Empties what the last run left.
    void clearResults();
    // The steps of Run. A step that returns false has stopped the run and
    // set the reason; the later steps read what the earlier ones put in the
    // plan.
    // Settings: refuses, before any file is opened, a configuration whose
    // result would be placeholders or a file its reader refuses (RunChecks).
    bool CheckSettings(const QTranslator *catalogue);
    // Log: checks the names of the run log and the result file
    // (ConfigClass::GetRunFiles), opens the run log and makes the output
    // directory.
    bool StartLog(Plan &plan);
    // Key: reads the key file into the storage that later reads the data.
    bool ReadKey(Plan &plan);
    // Columns: the selection from ColumnOrder; no known code stops the run.
    bool ReadColumns();
    // The record count, the bounds of the whole-number settings, the
    // countries and their shares; no country is a stop of its own
    // (Hooks::stopped with noCountry true, nothing logged).
    bool ReadCounts(Countries &countries);
    // Result name: the output type, the result name and its ending; logs the
    // format settings that stand for their defaults.
    bool CheckResultName(Plan &plan);
    // Titles: the defaults from the catalogue, overridden by the record.
    void ReadTitles(const QTranslator *catalogue);
    // Records: the result's sink (a result it refuses stops the run before
    // anything is read), the world data and every country's data, then the
    // records in chunks on the workers, handed to the sink and appended to
    // values() in record order.
    bool MakeRecords(const Plan &plan, const Hooks &hooks);
    // Result: the closing of the result, every byte of it written beside
    // the earlier result.
    bool WriteResult();
    // Ends the log of a finished run, then puts the result in place: a log
    // that lost lines fails the run and keeps the earlier result.
    bool Finish();

    // The steps of MakeRecords.
    // The sink of the result, refused before a record is made or a file opened.
    bool createSink(const Plan &plan);
    // The world data, then each country's once, however often it is named.
    bool loadTables(const Plan &plan, DataTables &tables);
    // The log lines of the split over the countries.
    void logSplit(const Countries &countries);
    // The settings, the one draw that seeds the run and the log's line end.
    Drawing prepareDrawing(const Countries &countries) const;
    // A last look for a stop, and the start of the log on disk.
    bool readyToOpen(const Hooks &hooks, qint64 records);
    // Opens the result's sink: its file, and the heading where it can come first.
    bool OpenResult(const Plan &plan);
    // The records in chunks on the workers, delivered in record order.
    Delivery runPool(const DataTables &tables, const Drawing &drawing, const Hooks &hooks);
    // On the run's thread, each chunk in order: its log lines, its part of
    // the result and its records; false stops the pool.
    bool deliverChunk(ChunkPool::Chunk &chunk, const Hooks &hooks, Delivery &delivery);
    // The lines of a finished generation: countries left without a record,
    // and the counts.
    void logCounts(const Countries &countries, qint64 delivered);

    // One chunk, on a worker: its records from its own random stream, its
    // log lines and what the sink makes of it (a text result's pieces).
    // Reads only what no one changes while the workers run.
    void MakeChunk(ChunkPool::Chunk &chunk, const DataTables &tables, const Drawing &drawing) const;
    // Room for the next RECORDS records of a part and their log lines.
    void startPart(ChunkWork &work, qint64 records) const;
    // The chunk's records of one country, FROM to TO (0-based, TO not
    // included); false when the pool stops.
    bool makeCountryRecords(ChunkWork &work, int country, qint64 from, qint64 to) const;
    // The chunk's records up to END, made since its last part, become a part:
    // their log lines and what the sink makes of them.
    void endPart(ChunkPool::Chunk &chunk, LogPart &lines, qint64 end, bool last) const;
    // A country's two log lines, where its first record is: in the run's
    // log (Log) or in a chunk's (LogPart).
    template <class Lines>
    static void LogCountryStart(Lines &log, const Countries &countries, int country);
    // What the writers read of the run, for the whole run or one chunk.
    WriterContext FormatContext(qint64 records) const;

    void logLine(const QString &text);
    // Logs the reason of a stop; returns false.
    bool fail(const QString &reason);
    // Ends a stopped run: the log on disk, then the user is told.
    QString stopped(const Hooks &hooks);

    const ConfigRecord &m_config;
    Log &m_log;
    QString m_logPath;
    int m_outputLanguage;
    QTranslator m_catalogue;

    // The storage that holds the key, from ReadKey to the data's loading.
    std::unique_ptr<ConfigClass> m_storage;
    bool m_noCountry = false;
    bool m_refused = false;

    ColumnCodes::Selection m_selected{};
    RecordStore m_values;
    PieceList m_output;
    bool m_previewCut = false;
    QStringList m_titles;
    QString m_colOrder;
    qint64 m_noOfLines = 0;
    QString m_outputType;
    QString m_outputDir;
    QString m_resultFile;
    QString m_error;
    bool m_closeResult = true;
    int m_threads = 0;
    qint64 m_chunkSize = ChunkPool::DefaultChunkSize;
    ChunkPool::Bounds m_bounds;
    qint64 m_peakFlightBytes = 0;
    // Where the records go as they come, from MakeRecords to Finish.
    std::unique_ptr<ResultSink> m_sink;
};
