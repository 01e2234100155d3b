#pragma once

#include "engine/writers/ResultSink.h"

#include <memory>
#include <vector>

class SpillFile;
class ResultStream;

// The text of CSV, JSON, XML and SQL: each chunk's pieces are made on its
// worker and go to the file (ResultStream, a temporary name put in place by
// commit()) as the chunks come. Where the heading needs every record (SQL's
// CREATE TABLE and its column widths), the pieces wait in record order until
// commit() has written the heading before them: the first ones in memory,
// for the preview, the text of the rest in a temporary file of its own, so
// that a long run does not hold its whole result. The preview keeps the
// first pieces.
class TextResultSink : public ResultSink
{
public:
    TextResultSink(const QString &outputType, const WriterContext &context, const Names &names, PieceList &preview);
    ~TextResultSink() override;

    // The preview shows this many pieces of a text result at most, and no
    // more text than PreviewBytes: pieces of long values would otherwise
    // hold gigabytes for it.
    static constexpr qint64 PreviewPieces = 1000;
    static constexpr qint64 PreviewBytes = qint64(8) << 20;
    // True when the preview holds fewer pieces than the result because of
    // PreviewBytes.
    bool previewCut() const override { return m_previewCut; }
    qint64 queuedBytes() const override;

    bool open(const QString &resultFile) override;
    void prepare(PoolChunk &chunk) const override;
    bool write(PoolChunk &chunk) override;
    bool finish(const std::function<void(const QString &line)> &log) override;
    bool commit() override;

private:
    // Keeps what the preview shows of PIECES, then queues them for the file.
    // The preview takes pieces from the start while they fit its bounds.
    bool send(PieceList &pieces);
    // Pieces that wait for the heading, beyond those the preview shows.
    bool keepForLater(PieceList &pieces);
    // That text after the heading, in blocks.
    bool sendLater();
    bool notOpened();

    PieceList &m_preview;
    const bool m_headingWaits;
    std::unique_ptr<ResultStream> m_stream;
    std::vector<PieceList> m_waiting;
    qint64 m_waitingPieces = 0;
    qint64 m_waitingBytes = 0;
    bool m_previewCut = false;
    std::unique_ptr<SpillFile> m_later;
};
