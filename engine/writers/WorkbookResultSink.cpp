/*
 * Packs each chunk's rows with a short-lived writer and joins them, in the order write() gets
 * them, into the one workbook that m_writer keeps from open() to commit(). prepare() leaves
 * m_writer alone, as it runs on the workers. After a failed finish() or any commit(), m_writer is
 * gone and further calls end in neverCreated().
 */
#include "engine/writers/WorkbookResultSink.h"

#include "engine/writers/XlsxOutputWriter.h"

#include <QCoreApplication>

WorkbookResultSink::WorkbookResultSink(const WriterContext &context, const Names &names)
    : ResultSink(QStringLiteral("XLSX"), context, names)
{
}

WorkbookResultSink::~WorkbookResultSink() = default;

QString WorkbookResultSink::refusal() const
{
    return XlsxOutputWriter::SizeProblem(m_context.recordCount, m_context.columns.size());
}

bool WorkbookResultSink::open(const QString &resultFile)
{
    m_resultFile = resultFile;
    m_writer = std::make_unique<XlsxOutputWriter>(m_context);
    return m_writer->Headline(resultFile) || failWith(m_writer->errorString());
}

void WorkbookResultSink::prepare(PoolChunk &chunk) const
{
    // A chunk handed on in parts packs them as one stream.
    if (!chunk.last && !chunk.packing)
        chunk.packing = std::make_unique<SheetPacking>();
    // For a chunk in three parts the first creates the packing, the second goes on with it and the
    // third, marked last, ends the stream. A chunk in one part passes null, and PackRecords() uses
    // a packing of its own.
    chunk.sheet =
        XlsxOutputWriter(m_context).PackRecords(chunk.store, chunk.count, chunk.first, chunk.packing.get(), chunk.last);
}

bool WorkbookResultSink::write(PoolChunk &chunk)
{
    if (!m_writer)
        return neverCreated();
    const bool written = m_writer->WritePart(chunk.sheet) || failWith(m_writer->errorString());
    // Lets go of the packed bytes once they are handed on, whether or not that worked.
    chunk.sheet = SheetPart();
    return written;
}

bool WorkbookResultSink::finish(const std::function<void(const QString &line)> &log)
{
    if (!m_writer)
        return neverCreated();
    m_writer->setLog(log);
    // Has to be set before the workbook is saved: save() then keeps the finished package for
    // place(). Otherwise it would put the file in place at once and leave commit() nothing to
    // place.
    m_writer->setPlaceLater(true);
    if (!m_writer->Lastline(m_names.outputPath, m_names.resultName, m_type, m_names.resultEnding)) {
        const QString reason = m_writer->errorString();
        m_writer.reset();
        return failWith(reason);
    }
    m_resultFile = m_writer->resultFile();
    return true;
}

bool WorkbookResultSink::commit()
{
    if (!m_writer)
        return neverCreated();
    const bool placed = m_writer->place() || failWith(m_writer->errorString());
    m_writer.reset();
    return placed;
}

bool WorkbookResultSink::neverCreated()
{
    return fail(QCoreApplication::translate("WorkbookResultSink", "The workbook was never created."));
}
