#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <memory>

// A zip package written front to back into a file created for it: whole
// parts deflated at once, and one part streamed from pieces that were packed
// apart (on the run's workers) and are joined in order. ZIP64 records are
// written where a size or an offset needs them.
class ZipPackage
{
public:
    struct Piece
    {
        QByteArray packed;
        quint32 crc = 0;
        qint64 size = 0;
    };

    // Makes one piece of a streamed part from data added in slices: a raw
    // deflate stream ended by a sync flush, so that it ends on a byte
    // boundary without a final block and pieces made on different threads
    // join into one stream.
    class Packer
    {
    public:
        Packer();
        ~Packer();
        Packer(const Packer &) = delete;
        Packer &operator=(const Packer &) = delete;

        void add(QByteArrayView data);
        // What is packed of the data added so far, as a piece of its own
        // that the next one continues: the stream is not flushed, so the
        // packed bytes are those of one piece made of all the data at once.
        Piece take();
        // The piece; LAST ends it with the final block instead, which
        // closes the stream. Its packed bytes are empty when packing failed.
        Piece finish(bool last = false);

    private:
        bool deflateSome(QByteArrayView data, int flush);

        struct Stream;
        std::unique_ptr<Stream> m_stream;
        Piece m_piece;
        qsizetype m_used = 0;
        bool m_ok;
    };

    // DATA as one piece, in one slice.
    static Piece Pack(QByteArrayView data, bool last = false);
    ZipPackage() = default;
    ~ZipPackage() { discard(); }
    ZipPackage(const ZipPackage &) = delete;
    ZipPackage &operator=(const ZipPackage &) = delete;

    // Creates PATH, which must not exist yet: a file or link already there,
    // such as one planted at the name, is never followed or replaced.
    // False when it exists; errorString() then says why.
    bool create(const QString &path);
    // Writes the package that finish() puts at PATH, in place of a file
    // already there: until then into an unnamed temporary file beside it
    // where the system has them (a named one of its own otherwise), so that
    // a run that ends before finish(), however it ends, leaves nothing.
    bool replace(const QString &path);
    QString fileName() const { return m_file ? m_file->fileName() : QString(); }

    // A part deflated whole.
    bool addPart(const QByteArray &name, QByteArrayView content);

    // A part written piece by piece until endPart(), opened by HEAD. The
    // head's bytes stand unchanged in the file (stored, not deflated), so
    // that rewriteHead() can still change them once the pieces are known.
    // ZIP64 says whether the part's sizes may pass 4 GiB: that is decided
    // before its first byte.
    bool beginPart(const QByteArray &name, bool zip64, QByteArrayView head);
    // Replaces bytes of the head, from OFFSET, with as many others.
    bool rewriteHead(qsizetype offset, QByteArrayView bytes);
    // The next piece, made by Pack.
    bool addPiece(const Piece &piece);
    // The last bytes, deflated with the final block, close the part.
    bool endPart(QByteArrayView last);

    // The directory; the file is complete and on the disk, and closed
    // (create()) or in place (replace()) unless PLACENOW is false: place()
    // then puts it there.
    bool finish(bool placeNow = true);
    // The package finish() left complete takes the name replace() was given.
    bool place();
    // Closes and removes the file this package created, unless finish()
    // has completed it.
    void discard();

    QString errorString() const { return m_error; }

private:
    struct Entry
    {
        QByteArray name;
        quint32 crc = 0;
        qint64 packed = 0;
        qint64 size = 0;
        qint64 offset = 0; // of its local header
        bool zip64 = false;
    };

    bool writeLocalHeader(const Entry &entry);
    bool put(QByteArrayView bytes);
    bool fail(const QString &reason);
    bool failWrite();

    std::unique_ptr<QFileDevice> m_file; // a QFile (create) or a QSaveFile (replace)
    QSaveFile *m_save = nullptr;         // m_file when it replaces a file
    QVector<Entry> m_entries;
    Entry m_open; // the part being streamed
    bool m_streaming = false;
    QByteArray m_head;       // its head, as it stands in the file
    qint64 m_headAt = 0;     // the file offset of the head's first block
    quint32 m_piecesCrc = 0; // of what followed the head
    qint64 m_piecesSize = 0;
    qint64 m_at = 0; // bytes written so far
    QString m_error;
    bool m_failed = false;
    bool m_created = false; // the file is ours to remove
    bool m_finished = false;
};
