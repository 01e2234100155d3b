/*
 * Builds a zip archive by appending to one file. Each part becomes a local header followed by raw
 * deflate data, and is remembered as an entry, from which finish() writes the directory and end
 * records. A part is either packed whole by addPart() or streamed with beginPart(), addPiece() and
 * endPart(), whose header is written twice because its checksum and sizes come last. Bytes
 * appended go through put(), which keeps the running offset m_at that entries and directory are
 * built on. The first failure sticks: put() then refuses further bytes, so finish() cannot
 * succeed.
 */
#include "engine/writers/ZipPackage.h"

#include "platform/DiskSync.h"

#include <QCoreApplication>

#include <zlib.h>

#include <cerrno>

#include <limits>

namespace {

// Every part carries the same time stamp, the earliest the format has
// (1 January 1980, midnight), so that a seeded run's package is the same
// bytes every time.
constexpr quint16 DosTime = 0;
// The year counted from 1980 stands from bit 9, the month from bit 5 and the day in the low bits:
// 0, 1 and 1 give 33.
constexpr quint16 DosDate = (0 << 9) | (1 << 5) | 1;
constexpr quint16 VersionPlain = 20;
constexpr quint16 VersionZip64 = 45;
constexpr quint16 MethodDeflate = 8;
// In a 32-bit field this value is the ZIP64 marker for "see the 64-bit field", not a size, so the
// comparisons use >= and a value of exactly 0xFFFFFFFF already counts as too big.
constexpr qint64 Limit32 = 0xFFFFFFFFLL;
constexpr quint16 Limit16 = 0xFFFF;
// A stored block holds at most this many bytes.
constexpr qsizetype StoredBlock = 0xFFFF;

// Zip numbers are little-endian whatever the machine: 0x1234 is appended as 34 12. le32() and
// le64() build on this by writing their low half first.
void le16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void le32(QByteArray &out, quint32 v)
{
    le16(out, quint16(v & 0xFFFF));
    le16(out, quint16(v >> 16));
}

void le64(QByteArray &out, quint64 v)
{
    le32(out, quint32(v & 0xFFFFFFFFu));
    le32(out, quint32(v >> 32));
}

// Gives the marker for values a 32-bit field cannot hold: 5 stays 5, while 5000000000 becomes
// 0xFFFFFFFF, and the true value must then stand in a ZIP64 record.
quint32 clamp32(qint64 v) { return v >= Limit32 ? quint32(Limit32) : quint32(v); }

// CRC-32 of the whole range, fed on in slices because zlib's length argument is a uInt. Empty data
// gives 0, the start value.
quint32 checksum(QByteArrayView data)
{
    uLong crc = crc32(0, nullptr, 0);
    for (qsizetype at = 0; at < data.size();) {
        const qsizetype n = qMin<qsizetype>(data.size() - at, std::numeric_limits<uInt>::max());
        crc = crc32(crc, reinterpret_cast<const Bytef *>(data.data() + at), uInt(n));
        at += n;
    }
    return quint32(crc);
}

} // namespace

// Defined here so that the header needs no zlib. The zeroed z_stream matters: null allocator
// members make deflateInit2() use zlib's own.
struct ZipPackage::Packer::Stream
{
    z_stream z = {};
};

// Negative window bits select raw deflate, without zlib's header and trailer, which is the form a
// zip part holds and the one that lets pieces be joined. m_ok is declared after m_stream, so the
// stream exists when deflateInit2() runs.
ZipPackage::Packer::Packer()
    : m_stream(std::make_unique<Stream>()),
      m_ok(deflateInit2(&m_stream->z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK)
{
    m_piece.crc = quint32(crc32(0, nullptr, 0));
}

ZipPackage::Packer::~Packer()
{
    if (m_ok)
        deflateEnd(&m_stream->z);
}

// Deflates one slice onto the end of m_piece.packed, where m_used counts the bytes filled and the
// rest is spare room. It loops because one deflate() call may run out of output space. Z_FINISH is
// done only at Z_STREAM_END; other modes are done once the input is used up and output room is
// left. The caller keeps the slice within a uInt.
bool ZipPackage::Packer::deflateSome(QByteArrayView data, int flush)
{
    z_stream &z = m_stream->z;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    z.avail_in = uInt(data.size());
    for (;;) {
        // Room for what this slice may give, and the flush marker.
        const qsizetype room = qsizetype(deflateBound(&z, uLong(z.avail_in))) + 64;
        // At least doubling the buffer keeps the number of reallocations low when many small
        // slices are added.
        if (m_piece.packed.size() - m_used < room)
            m_piece.packed.resize(qMax(m_used + room, m_piece.packed.size() * 2));
        z.next_out = reinterpret_cast<Bytef *>(m_piece.packed.data() + m_used);
        z.avail_out = uInt(m_piece.packed.size() - m_used);
        // Z_BUF_ERROR only says that no progress was possible this time, for instance when no
        // input was waiting, so it does not end the stream as a failure.
        const int result = deflate(&z, flush);
        m_used = m_piece.packed.size() - qsizetype(z.avail_out);
        if (result == Z_STREAM_END)
            return true;
        if (result != Z_OK && result != Z_BUF_ERROR)
            return false;
        // Room left over: all the input is taken and a flush complete.
        if (flush != Z_FINISH && z.avail_out != 0 && z.avail_in == 0)
            return true;
    }
}

void ZipPackage::Packer::add(QByteArrayView data)
{
    // zlib takes at most 4 GiB at a time.
    constexpr qsizetype most = std::numeric_limits<uInt>::max();
    for (qsizetype at = 0; m_ok && at < data.size(); at += most) {
        const QByteArrayView slice = data.sliced(at, qMin(most, data.size() - at));
        // Checksum and size describe the unpacked bytes, as the zip headers require, so they are
        // taken from the slice and not from deflate's output.
        m_piece.crc = quint32(crc32(m_piece.crc, reinterpret_cast<const Bytef *>(slice.data()), uInt(slice.size())));
        m_piece.size += slice.size();
        m_ok = deflateSome(slice, Z_NO_FLUSH);
    }
}

// zlib may still hold back output for data already counted here, which then appears in a later
// piece. The checksum and size therefore cover the input added since the last take(), while the
// packed bytes may lag behind; they match only over the whole run of pieces, joined in order.
ZipPackage::Piece ZipPackage::Packer::take()
{
    m_piece.packed.resize(m_ok ? m_used : 0);
    m_piece.packed.squeeze();
    Piece piece = std::move(m_piece);
    m_piece = Piece();
    m_piece.crc = quint32(crc32(0, nullptr, 0));
    m_used = 0;
    return piece;
}

// A sync flush pushes out all that zlib holds and ends on a byte boundary, so another piece can
// follow directly. Z_FINISH sets the final block instead, after which a reader stops, so only the
// last piece of a part may have it.
ZipPackage::Piece ZipPackage::Packer::finish(bool last)
{
    m_ok = m_ok && deflateSome(QByteArrayView(), last ? Z_FINISH : Z_SYNC_FLUSH);
    m_piece.packed.resize(m_ok ? m_used : 0);
    // Pieces wait in flight: they keep no more room than they fill.
    m_piece.packed.squeeze();
    Piece piece = std::move(m_piece);
    m_piece = Piece();
    m_used = 0;
    return piece;
}

// A fresh Packer has no history, so the result refers to no bytes of earlier pieces and can be
// made on another thread. Even empty data yields a flush marker or a final block, so empty packed
// bytes from here mean failure.
ZipPackage::Piece ZipPackage::Pack(QByteArrayView data, bool last)
{
    Packer packer;
    packer.add(data);
    return packer.finish(last);
}

// Keeps the first reason, since later errors are mostly its consequences, and returns false so
// that callers can return its result directly.
bool ZipPackage::fail(const QString &reason)
{
    if (!m_failed)
        m_error = reason;
    m_failed = true;
    return false;
}

bool ZipPackage::failWrite()
{
    // A write cut short by a full disk or a size limit leaves the file's
    // message empty ("Unknown error"); the system's reason is in errno.
    const int error = errno;
    return fail(error != 0 ? qt_error_string(error) : m_file->errorString());
}

// NewOnly makes the open fail when the name is taken. m_created is set only after a successful
// open, so discard() cannot remove a file that was there before.
bool ZipPackage::create(const QString &path)
{
    discard();
    m_file = std::make_unique<QFile>(path);
    // Unbuffered: each write is the system's, and so is a failure's reason.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return fail(m_file->errorString());
    m_created = true;
    return true;
}

bool ZipPackage::replace(const QString &path)
{
    discard();
    auto file = std::make_unique<QSaveFile>(path);
    // m_save is a second, non-owning view of the object m_file owns. It also tells the two modes
    // apart: null means create(), set means replace().
    m_save = file.get();
    m_file = std::move(file);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(m_file->errorString());
    m_created = true;
    return true;
}

// Appends at the file's current position, which must equal m_at; code that seeks elsewhere has to
// restore both. A short write counts as a failure, and m_at moves only after a full one.
bool ZipPackage::put(QByteArrayView bytes)
{
    if (m_failed)
        return false;
    // Cleared first so that a non-zero errno in failWrite() comes from this write and not from an
    // earlier call.
    errno = 0;
    if (m_file->write(bytes.data(), bytes.size()) != bytes.size())
        return failWrite();
    m_at += bytes.size();
    return true;
}

// The header takes 30 bytes plus the name, plus 20 with ZIP64. That length depends only on the
// name and the zip64 flag, which lets endPart() write it again over the first one; neither may
// change in between.
bool ZipPackage::writeLocalHeader(const Entry &entry)
{
    QByteArray header;
    // Written low byte first, this gives 50 4B 03 04, the "PK" mark of a local header.
    le32(header, 0x04034b50);
    le16(header, entry.zip64 ? VersionZip64 : VersionPlain);
    le16(header, 0); // flags
    le16(header, MethodDeflate);
    le16(header, DosTime);
    le16(header, DosDate);
    le32(header, entry.crc);
    le32(header, entry.zip64 ? quint32(Limit32) : quint32(entry.packed));
    le32(header, entry.zip64 ? quint32(Limit32) : quint32(entry.size));
    le16(header, quint16(entry.name.size()));
    le16(header, entry.zip64 ? 20 : 0);
    header.append(entry.name);
    if (entry.zip64) {
        // The extra field is 4 bytes of tag and length plus two 64-bit sizes, 20 in all. The
        // unpacked size comes first here, the reverse of the 32-bit fields above.
        le16(header, 0x0001);
        le16(header, 16);
        le64(header, quint64(entry.size));
        le64(header, quint64(entry.packed));
    }
    return put(header);
}

bool ZipPackage::addPart(const QByteArray &name, QByteArrayView content)
{
    if (m_streaming)
        return fail(QCoreApplication::translate("ZipPackage", "a part is still open"));
    const Piece piece = Pack(content, true);
    const QByteArray &packed = piece.packed;
    if (packed.isEmpty())
        return fail(QCoreApplication::translate("ZipPackage", "part %1 cannot be packed").arg(QString::fromUtf8(name)));
    Entry entry;
    entry.name = name;
    entry.crc = piece.crc;
    entry.packed = packed.size();
    entry.size = content.size();
    // Taken before the header is written, because the directory points at the header and not at
    // the data.
    entry.offset = m_at;
    entry.zip64 = entry.size >= Limit32;
    if (!writeLocalHeader(entry) || !put(packed))
        return false;
    m_entries.append(entry);
    return true;
}

// The header goes out with a zero checksum and no real sizes, merely to hold its place until
// endPart(). m_streaming blocks addPart() and finish() meanwhile, as either would write into the
// middle of this part.
bool ZipPackage::beginPart(const QByteArray &name, bool zip64, QByteArrayView head)
{
    if (m_streaming)
        return fail(QCoreApplication::translate("ZipPackage", "a part is still open"));
    m_open = Entry();
    m_open.name = name;
    m_open.offset = m_at;
    m_open.zip64 = zip64;
    m_streaming = true;
    m_head = head.toByteArray();
    m_piecesCrc = quint32(crc32(0, nullptr, 0));
    m_piecesSize = 0;
    if (!writeLocalHeader(m_open))
        return false;
    m_headAt = m_at;
    // Stored blocks: a header byte (not final, stored), the length and its
    // complement, then the bytes as they are.
    for (qsizetype at = 0; at < m_head.size(); at += StoredBlock) {
        // A head of 65536 bytes becomes two blocks, of 65535 bytes and 1 byte, and takes 65546
        // bytes in the file. An empty head writes no block.
        const qsizetype n = qMin(StoredBlock, m_head.size() - at);
        QByteArray block;
        block.append(char(0));
        le16(block, quint16(n));
        le16(block, quint16(~quint16(n)));
        block.append(m_head.constData() + at, n);
        if (!put(block))
            return false;
    }
    m_open.packed = m_at - m_headAt;
    return true;
}

// Overwrites head bytes in place. The count stays the same, so block lengths, their complements
// and all later offsets remain valid.
bool ZipPackage::rewriteHead(qsizetype offset, QByteArrayView bytes)
{
    if (!m_streaming || offset < 0 || offset + bytes.size() > m_head.size())
        return fail(QCoreApplication::translate("ZipPackage", "no such place in the part's head"));
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype k = offset + i;
        // Stops at the end of the current stored block, so that the next block's 5-byte header is
        // not overwritten. Ten bytes at offset 65530 go as 5 and 5.
        const qsizetype n = qMin(bytes.size() - i, StoredBlock - k % StoredBlock);
        // Each block up to and including this one adds 5 header bytes: head offset 70000 lies in
        // the second block, so it is found at m_headAt + 10 + 70000.
        const qint64 at = m_headAt + 5 * (k / StoredBlock + 1) + k;
        errno = 0;
        if (!m_file->seek(at) || m_file->write(bytes.data() + i, n) != n)
            return failWrite();
        i += n;
    }
    // endPart() computes the head's checksum from this copy, so it must follow what the file now
    // holds.
    m_head.replace(offset, bytes.size(), bytes.toByteArray());
    // Back to the end, or the next put() would write over the part.
    if (!m_file->seek(m_at))
        return fail(m_file->errorString());
    return true;
}

bool ZipPackage::addPiece(const Piece &piece)
{
    if (!m_streaming)
        return fail(QCoreApplication::translate("ZipPackage", "no part is open"));
    if (piece.size > 0 && piece.packed.isEmpty())
        return fail(
            QCoreApplication::translate("ZipPackage", "part %1 cannot be packed").arg(QString::fromUtf8(m_open.name)));
    if (!put(piece.packed))
        return false;
    m_open.packed += piece.packed.size();
    // Joins two checksums without the data, using the length of the second. The order counts:
    // pieces must be added in the order their bytes have in the part.
    m_piecesCrc = quint32(crc32_combine(m_piecesCrc, piece.crc, z_off_t(piece.size)));
    m_piecesSize += piece.size;
    return true;
}

// The last bytes are packed with the final block even when there are none, since the deflate
// stream must be closed. Then the totals are worked out and the header is written again with them.
bool ZipPackage::endPart(QByteArrayView last)
{
    if (!m_streaming)
        return fail(QCoreApplication::translate("ZipPackage", "no part is open"));
    const Piece closing = Pack(last, true);
    if (closing.packed.isEmpty())
        return fail(
            QCoreApplication::translate("ZipPackage", "part %1 cannot be packed").arg(QString::fromUtf8(m_open.name)));
    if (!addPiece(closing))
        return false;
    m_streaming = false;
    m_open.size = m_head.size() + m_piecesSize;
    // The head is checksummed only now, because rewriteHead() may have changed it at any time
    // until here.
    m_open.crc = quint32(crc32_combine(checksum(m_head), m_piecesCrc, z_off_t(m_piecesSize)));
    // The header was laid out without room for 64-bit sizes, and adding them now would shift the
    // data behind it, so the part fails instead.
    if (!m_open.zip64 && (m_open.size >= Limit32 || m_open.packed >= Limit32))
        return fail(QCoreApplication::translate("ZipPackage", "part %1 passes the 4 GiB a plain package holds")
                        .arg(QString::fromUtf8(m_open.name)));
    // The header was written before the sizes and the checksum were known.
    if (!m_file->seek(m_open.offset))
        return fail(m_file->errorString());
    // writeLocalHeader() goes through put(), which advances m_at, so m_at is wound back to the
    // header and set to the part's end afterwards.
    m_at = m_open.offset;
    // With offset 100, an 8-byte name, ZIP64 and 5000 packed bytes, the end is 100 + 30 + 8 + 20 +
    // 5000 = 5158.
    const qint64 end = m_open.offset + 30 + m_open.name.size() + (m_open.zip64 ? 20 : 0) + m_open.packed;
    if (!writeLocalHeader(m_open) || !m_file->seek(end))
        return fail(m_file->errorString());
    m_at = end;
    m_entries.append(m_open);
    m_head.clear();
    return true;
}

// Writes one directory record per entry, then the end records, and syncs before the file is closed
// or takes its name.
bool ZipPackage::finish(bool placeNow)
{
    if (m_streaming)
        return fail(QCoreApplication::translate("ZipPackage", "a part is still open"));
    const qint64 directoryAt = m_at;
    QByteArray directory;
    for (const Entry &entry : std::as_const(m_entries)) {
        const bool bigSizes = entry.zip64 || entry.size >= Limit32 || entry.packed >= Limit32;
        const bool bigOffset = entry.offset >= Limit32;
        QByteArray extra;
        // The extra field holds just the values whose 32-bit fields carry the marker, in the fixed
        // order size, packed size, offset. A small part lying beyond 4 GiB gets the offset alone:
        // 8 bytes of fields, 12 with tag and length.
        if (bigSizes || bigOffset) {
            QByteArray fields;
            if (bigSizes) {
                le64(fields, quint64(entry.size));
                le64(fields, quint64(entry.packed));
            }
            if (bigOffset)
                le64(fields, quint64(entry.offset));
            le16(extra, 0x0001);
            le16(extra, quint16(fields.size()));
            extra.append(fields);
        }
        const quint16 version = extra.isEmpty() ? VersionPlain : VersionZip64;
        le32(directory, 0x02014b50);
        le16(directory, version); // made by, on MS-DOS
        le16(directory, version);
        le16(directory, 0);
        le16(directory, MethodDeflate);
        le16(directory, DosTime);
        le16(directory, DosDate);
        le32(directory, entry.crc);
        le32(directory, bigSizes ? quint32(Limit32) : quint32(entry.packed));
        le32(directory, bigSizes ? quint32(Limit32) : quint32(entry.size));
        le16(directory, quint16(entry.name.size()));
        le16(directory, quint16(extra.size()));
        le16(directory, 0); // comment
        le16(directory, 0); // disk
        le16(directory, 0); // internal attributes
        le32(directory, 0); // external attributes
        le32(directory, bigOffset ? quint32(Limit32) : quint32(entry.offset));
        directory.append(entry.name);
        directory.append(extra);
    }
    if (!put(directory))
        return false;
    const qint64 directoryEnd = m_at;
    const qint64 count = m_entries.size();
    QByteArray end;
    // One value too large for the classic end record is enough to need the ZIP64 end record and
    // its locator. They stand before the classic record, which a reader looks for first, at the
    // end of the file.
    if (count >= Limit16 || directoryAt >= Limit32 || directory.size() >= Limit32) {
        le32(end, 0x06064b50);
        // The bytes of this record that follow the length field: 2 + 2 + 4 + 4 and four times 8.
        le64(end, 44);
        le16(end, VersionZip64);
        le16(end, VersionZip64);
        le32(end, 0);
        le32(end, 0);
        le64(end, quint64(count));
        le64(end, quint64(count));
        le64(end, quint64(directory.size()));
        le64(end, quint64(directoryAt));
        le32(end, 0x07064b50);
        le32(end, 0);
        // The ZIP64 end record starts right where the directory ended, so that offset is what the
        // locator gives.
        le64(end, quint64(directoryEnd));
        le32(end, 1);
    }
    le32(end, 0x06054b50);
    le16(end, 0);
    le16(end, 0);
    le16(end, count >= Limit16 ? Limit16 : quint16(count));
    le16(end, count >= Limit16 ? Limit16 : quint16(count));
    le32(end, clamp32(directory.size()));
    le32(end, clamp32(directoryAt));
    le16(end, 0);
    if (!put(end))
        return false;
    errno = 0;
    if (!m_file->flush())
        return failWrite();
    // On the disk before it takes the name: the save file's own sync at
    // commit() lets a failure pass.
    if (const QString reason = DiskSync::toDisk(*m_file); !reason.isEmpty())
        return fail(reason);
    // With placeNow false this succeeds without setting m_finished, so a discard() before place()
    // still drops the new content.
    if (m_save)
        return !placeNow || place();
    m_file->close();
    if (m_file->error() != QFileDevice::NoError)
        return fail(m_file->errorString());
    // Set only after the close went well; until then discard() removes the file.
    m_finished = true;
    return true;
}

bool ZipPackage::place()
{
    // Only after a finish() that left it complete.
    if (!m_save || m_failed || m_finished)
        return false;
    if (!m_save->commit())
        return fail(m_save->errorString());
    m_finished = true;
    return true;
}

// Also run by the destructor and at the start of create() and replace(). It does nothing when no
// file is held.
void ZipPackage::discard()
{
    if (m_save) {
        // Its temporary file goes with it; the file at the name stays.
        if (!m_finished && m_save->isOpen())
            m_save->cancelWriting();
    } else if (m_file) {
        if (m_file->isOpen())
            m_file->close();
        // The cast holds because m_save is null here, so m_file came from create(). remove()
        // belongs to QFile, not to QFileDevice.
        if (m_created && !m_finished)
            static_cast<QFile *>(m_file.get())->remove();
    }
    m_save = nullptr;
    m_file.reset();
    m_created = false;
}
