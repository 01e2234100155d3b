/*
 * Chooses the sink for a result type and keeps the error state that sinks share. XLSX gets the
 * workbook sink and any other type the text sink, which alone receives the preview list.
 */
#include "engine/writers/ResultSink.h"

#include "engine/writers/TextResultSink.h"
#include "engine/writers/WorkbookResultSink.h"

#include <QCoreApplication>

std::unique_ptr<ResultSink> ResultSink::create(const QString &outputType, const WriterContext &context,
                                               const Names &names, PieceList &preview)
{
    if (outputType == QLatin1String("XLSX"))
        return std::make_unique<WorkbookResultSink>(context, names);
    return std::make_unique<TextResultSink>(outputType, context, names, preview);
}

ResultSink::ResultSink(const QString &outputType, const WriterContext &context, const Names &names)
    : m_type(outputType),
      m_context(context),
      m_names(names)
{
}

ResultSink::~ResultSink() = default;

bool ResultSink::fail(const QString &reason)
{
    // An empty text means no error yet, so later reasons never replace the first.
    if (m_error.isEmpty())
        m_error = reason;
    return false;
}

// Falls through to a message naming the result file, so a failure is not left without a reason.
bool ResultSink::failWith(const QString &writerError, const QString &fallback)
{
    if (!writerError.isEmpty())
        return fail(writerError);
    if (!fallback.isEmpty())
        return fail(fallback);
    return fail(QCoreApplication::translate("ResultSink", "The result file %1 could not be written").arg(m_resultFile));
}
