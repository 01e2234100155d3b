#pragma once

#include "engine/writers/OutputWriter.h"
#include "engine/writers/PoolChunk.h"

#include <QString>

#include <functional>
#include <memory>

class PieceList;

// Where a run's records go as the chunks come: one kind per result (the
// streamed text of the text formats, the workbook), each owning its file,
// the file's temporary name and its commit. The run only hands chunks on;
// a sink destroyed before commit() leaves no file and an earlier result as
// it was.
class ResultSink
{
public:
    // The run's parts of the result name, for the closing step.
    struct Names
    {
        QString outputPath;
        QString resultName;
        QString resultEnding;
    };

    // The sink for OUTPUTTYPE. CONTEXT is the whole run's (its values the
    // run's record store, which holds every delivered chunk by commit());
    // PREVIEW receives the first pieces of a text result.
    static std::unique_ptr<ResultSink> create(const QString &outputType, const WriterContext &context,
                                              const Names &names, PieceList &preview);

    virtual ~ResultSink();
    ResultSink(const ResultSink &) = delete;
    ResultSink &operator=(const ResultSink &) = delete;

    // Why this result cannot be written at all, known before any record is
    // made or any file opened; empty when it can.
    virtual QString refusal() const { return QString(); }
    // Chunks the workers may make ahead per worker (ChunkPool): a text
    // result's delivery only hands its pieces on, and two per worker keep
    // every worker busy while one chunk is delivered.
    virtual int chunksAheadPerWorker() const { return 2; }
    // The bytes of delivered chunks still queued for the result's file,
    // which the run counts in its budget of chunks ahead (ChunkPool::Queued).
    // Any thread may ask.
    virtual qint64 queuedBytes() const { return 0; }
    // Opens the temporary file beside RESULTFILE and writes the heading.
    virtual bool open(const QString &resultFile) = 0;
    // On a worker: what the sink needs of the chunk besides its records.
    // Touches only the chunk.
    virtual void prepare(PoolChunk & /*chunk*/) const {}
    // On the run's thread, each chunk once, in record order, before the run
    // takes its records over.
    virtual bool write(PoolChunk &chunk) = 0;
    // The closing: every byte of the result written and on disk, the earlier
    // result still in place; the writer's run-log lines ("SAVE ...") go to
    // LOG. False, with the system's reason, when a byte did not reach it.
    virtual bool finish(const std::function<void(const QString &line)> &log) = 0;
    // After finish(): the file takes the result's name, replacing the
    // earlier result. Nothing is written any more, so only the rename can fail.
    virtual bool commit() = 0;

    // True when the preview was given fewer pieces than it shows at most
    // although the result has more.
    virtual bool previewCut() const { return false; }

    // The full path of the result file (after commit: where it was put).
    QString resultFile() const { return m_resultFile; }
    QString errorString() const { return m_error; }

protected:
    ResultSink(const QString &outputType, const WriterContext &context, const Names &names);

    // Keeps the first reason; returns false.
    bool fail(const QString &reason);
    // The writer's reason, else FALLBACK's, else a plain one; returns false.
    bool failWith(const QString &writerError, const QString &fallback = QString());

    const QString m_type;
    const WriterContext m_context;
    const Names m_names;
    QString m_resultFile;

private:
    QString m_error;
};
