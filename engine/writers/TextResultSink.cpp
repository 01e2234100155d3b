/*
 * Turns chunks of records into the text of a result file and keeps the first pieces for a preview.
 * After open(), prepare() makes a chunk's pieces with a writer of its own, and write() passes them
 * to send(), which fills the preview and queues the text on the stream. finish() adds the closing
 * text and commit() puts the file in place. When the heading has to wait, write() holds the pieces
 * back, and finish() sends the heading, the pieces in memory and the spilled text in that order.
 */
#include "engine/writers/TextResultSink.h"

#include "config/ConfigRecord.h"
#include "engine/SpillFile.h"
#include "engine/writers/ResultStream.h"

#include <QCoreApplication>

TextResultSink::TextResultSink(const QString &outputType, const WriterContext &context, const Names &names,
                               PieceList &preview)
    : ResultSink(outputType, context, names),
      m_preview(preview),
      m_headingWaits(outputType == QLatin1String("SQL") && context.config
                     && context.config->boolean(QStringLiteral("inclCreateTable")))
{
}

// Defined here because the header only declares ResultStream and SpillFile, and unique_ptr needs
// the whole type to delete one.
TextResultSink::~TextResultSink() = default;

bool TextResultSink::open(const QString &resultFile)
{
    m_resultFile = resultFile;
    m_preview.clear();
    m_waiting.clear();
    m_waitingPieces = 0;
    m_waitingBytes = 0;
    m_previewCut = false;
    m_later.reset();
    m_stream = std::make_unique<ResultStream>();
    if (!m_stream->open(resultFile))
        return fail(m_stream->errorString());
    if (m_headingWaits)
        return true;
    // The heading as Headline writes it; its run-log lines are the run's.
    WriterContext context = m_context;
    PieceList heading;
    context.output = &heading;
    const std::unique_ptr<OutputWriter> writer = OutputWriter::create(m_type, context);
    if (!writer->Headline(resultFile))
        return failWith(writer->errorString());
    return send(heading);
}

void TextResultSink::prepare(PoolChunk &chunk) const
{
    // A text result is a sequence of per-record pieces: each chunk writes its
    // own, and only the run's last record ends differently.
    WriterContext own = m_context;
    own.values = &chunk.store;
    own.recordCount = chunk.count;
    own.output = &chunk.pieces;
    if (m_stream)
        chunk.pieces.reuse(m_stream->spare());
    const std::unique_ptr<OutputWriter> writer = OutputWriter::create(m_type, own);
    writer->PrepareRecords();
    for (qint64 i = 0; i < chunk.count; ++i) {
        writer->Beginline();
        writer->Everyline(i);
        // i counts within the chunk, chunk.first + i within the run: of 1000 records, a chunk of
        // 100 starting at 900 reaches 999 at i = 99, and only that call ends the run. The count
        // has to come from m_context, as own holds the chunk's.
        writer->Endline(chunk.first + i == m_context.recordCount - 1);
    }
}

bool TextResultSink::write(PoolChunk &chunk)
{
    // The limits are tested before a chunk is added, so with chunks of 400 pieces three stay in
    // memory and the fourth is spilled. The counts do not fall until the next open(), so after one
    // spilled chunk all later ones are spilled too, which keeps the records in order.
    if (m_headingWaits) {
        // In memory only what the preview may take.
        if (m_waitingPieces >= PreviewPieces || m_waitingBytes >= PreviewBytes)
            return keepForLater(chunk.pieces);
        m_waitingPieces += chunk.pieces.size();
        m_waitingBytes += chunk.pieces.utf8().size();
        m_waiting.push_back(std::move(chunk.pieces));
        return true;
    }
    return send(chunk.pieces);
}

bool TextResultSink::keepForLater(PieceList &pieces)
{
    if (!m_later)
        m_later = std::make_unique<SpillFile>(QCoreApplication::translate("TextResultSink", "the result's records"));
    const QByteArray text = pieces.takeUtf8();
    return (m_later->open(QString()) && m_later->append(text) && m_later->flush()) || fail(m_later->errorString());
}

bool TextResultSink::sendLater()
{
    if (!m_later)
        return true;
    constexpr qint64 block = qint64(1) << 20;
    for (qint64 at = 0; at < m_later->size();) {
        QByteArray text = m_stream->spare();
        text.resize(qMin(m_later->size() - at, block));
        if (!m_later->read(at, text.data(), text.size()))
            return fail(m_later->errorString());
        at += text.size();
        if (!m_stream->write(std::move(text)))
            return fail(m_stream->errorString());
    }
    m_later.reset();
    return true;
}

bool TextResultSink::send(PieceList &pieces)
{
    if (!m_stream)
        return notOpened();
    // Has to come before takeUtf8() takes the text out of the pieces. With 900 pieces shown and
    // 300 coming, 100 are wanted; if the bytes left hold only 80, those are added and m_previewCut
    // shuts out all later pieces, so the preview has no gap.
    if (m_preview.size() < PreviewPieces && !m_previewCut) {
        const qint64 fit = pieces.countWithin(PreviewBytes - m_preview.utf8().size());
        const qint64 wanted = qMin(pieces.size(), PreviewPieces - m_preview.size());
        m_previewCut = fit < wanted;
        m_preview.appendList(pieces, qMin(fit, wanted));
    }
    return m_stream->write(pieces.takeUtf8()) || fail(m_stream->errorString());
}

bool TextResultSink::finish(const std::function<void(const QString &line)> &log)
{
    // Every record is in the run's store now: the heading that waited for
    // them can be written, and the closing text knows the whole run.
    WriterContext context = m_context;
    PieceList text;
    context.output = &text;
    context.streamed = true;
    const std::unique_ptr<OutputWriter> writer = OutputWriter::create(m_type, context);
    // Runs on this new writer even when open() has sent the heading already; in that case
    // text.clear() below drops the second copy before the closing text is made.
    bool written = writer->Headline(m_resultFile);
    if (written && m_headingWaits) {
        written = send(text);
        for (PieceList &part : m_waiting) {
            written = written && send(part);
            part = PieceList();
        }
        written = written && sendLater();
    }
    m_waiting.clear();
    m_later.reset();
    text.clear();
    writer->setLog(log);
    written = written && writer->Lastline(m_names.outputPath, m_names.resultName, m_type, m_names.resultEnding);
    written = written && send(text) && (m_stream->finish() || fail(m_stream->errorString()));
    if (!written) {
        // fail() has copied the stream's reason by now. Dropping the stream discards the temporary
        // file, and a later commit() fails in notOpened().
        m_stream.reset();
        return failWith(writer->errorString(), errorString());
    }
    m_resultFile = writer->resultFile();
    return true;
}

bool TextResultSink::commit()
{
    if (!m_stream)
        return notOpened();
    const bool placed = m_stream->commit() || fail(m_stream->errorString());
    m_stream.reset();
    return placed;
}

bool TextResultSink::notOpened()
{
    return fail(QCoreApplication::translate("TextResultSink", "The result file %1 was never opened").arg(m_resultFile));
}

qint64 TextResultSink::queuedBytes() const { return m_stream ? m_stream->queuedBytes() : 0; }
