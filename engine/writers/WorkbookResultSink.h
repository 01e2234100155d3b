#pragma once

#include "engine/writers/ResultSink.h"

#include <memory>

class XlsxOutputWriter;

// The workbook: its rows written as the chunks come, so that it holds no
// record; the writer owns the workbook's temporary file and puts it in
// place when commit() closes it.
class WorkbookResultSink : public ResultSink
{
public:
    WorkbookResultSink(const WriterContext &context, const Names &names);
    ~WorkbookResultSink() override;

    // A run longer than a sheet is refused whole: never a cut workbook.
    QString refusal() const override;
    // One thread writes the rows, so chunks beyond one per worker would only
    // wait for it and hold memory.
    int chunksAheadPerWorker() const override { return 1; }
    bool open(const QString &resultFile) override;
    bool write(ChunkPool::Chunk &chunk) override;
    bool commit(const std::function<void(const QString &line)> &log) override;

private:
    std::unique_ptr<XlsxOutputWriter> m_writer;
};
