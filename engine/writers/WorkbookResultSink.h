#pragma once

#include "engine/writers/ResultSink.h"

#include <memory>

class XlsxOutputWriter;

// The workbook: each chunk's rows packed on its worker and joined into the
// sheet as the chunks come, so that it holds no record; the writer owns the
// workbook's temporary file, which finish() completes and commit() puts in
// place.
class WorkbookResultSink : public ResultSink
{
public:
    WorkbookResultSink(const WriterContext &context, const Names &names);
    ~WorkbookResultSink() override;

    // A run longer than a sheet is refused whole: never a cut workbook.
    QString refusal() const override;
    // One chunk per worker and one more: the chunks' records and log lines
    // are what a run holds in flight, and the run's thread only hands the
    // packed rows on.
    int chunksAheadPerWorker() const override { return 1; }
    bool open(const QString &resultFile) override;
    // The chunk's rows, as the sheet's XML packed on the worker.
    void prepare(PoolChunk &chunk) const override;
    bool write(PoolChunk &chunk) override;
    bool finish(const std::function<void(const QString &line)> &log) override;
    bool commit() override;

private:
    bool neverCreated();

    std::unique_ptr<XlsxOutputWriter> m_writer;
};
