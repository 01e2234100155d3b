#include "engine/writers/XlsxPackageCheck.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

#include <zlib.h>

namespace XlsxPackageCheck {

namespace {

// The sheet of a large run inflates to several hundred megabytes: every part
// is read, inflated and parsed in blocks of this size, never whole.
constexpr qsizetype BlockBytes = 256 * 1024;

quint32 le32(const QByteArray &bytes, qsizetype at)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const QByteArray &bytes, qsizetype at)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

qint64 le64(const QByteArray &bytes, qsizetype at)
{
    return qint64(le32(bytes, at)) | qint64(le32(bytes, at + 4)) << 32;
}

constexpr quint32 Marked32 = 0xFFFFFFFFu;

// A large package keeps a size or an offset that passes 32 bits in the
// entry's ZIP64 field, in the order size, packed size, offset, each only
// where the entry's own field is marked.
bool readZip64(const QByteArray &extra, qint64 *size, qint64 *packed, qint64 *local)
{
    for (qsizetype at = 0; at + 4 <= extra.size();) {
        const int id = le16(extra, at);
        const qsizetype length = le16(extra, at + 2);
        if (at + 4 + length > extra.size())
            return false;
        if (id == 0x0001) {
            qsizetype field = at + 4;
            for (qint64 *value : {size, packed, local}) {
                if (*value != Marked32)
                    continue;
                if (field + 8 > at + 4 + length)
                    return false;
                *value = le64(extra, field);
                field += 8;
            }
            return true;
        }
        at += 4 + length;
    }
    return false;
}

// Reads COUNT bytes at AT, or nothing when the file is shorter.
QByteArray readAt(QFile &file, qint64 at, qint64 count)
{
    if (at < 0 || count < 0 || at > file.size() || count > file.size() - at || !file.seek(at))
        return QByteArray();
    QByteArray bytes = file.read(count);
    return bytes.size() == count ? bytes : QByteArray();
}

// Parts up to this size are parsed whole. A larger one, the sheet of a large
// run, would take the XML reader longer than writing it took: its start is
// parsed, and its end must close the root element, which is what a
// truncated part loses.
constexpr qint64 ParsedBytes = 4 * 1024 * 1024;

// What one part's content must match, taken as it comes in blocks.
class PartReader
{
public:
    PartReader(bool xml, QByteArray *keep)
        : m_xml(xml),
          m_keep(keep)
    {
    }

    void take(const char *data, qsizetype size)
    {
        m_crc = crc32(m_crc, reinterpret_cast<const Bytef *>(data), uInt(size));
        m_size += size;
        if (m_keep)
            m_keep->append(data, size);
        if (!m_xml)
            return;
        m_tail.append(data, size);
        if (m_tail.size() > 2 * TailBytes)
            m_tail.remove(0, m_tail.size() - TailBytes);
        if (m_done || m_size - size >= ParsedBytes)
            return;
        m_reader.addData(QByteArray(data, size));
        // Invalid at the end of the data so far; the next block resumes.
        for (;;) {
            const QXmlStreamReader::TokenType token = m_reader.readNext();
            if (token == QXmlStreamReader::Invalid)
                break;
            if (token == QXmlStreamReader::StartElement && m_root.isEmpty())
                m_root = m_reader.qualifiedName().toUtf8();
            if (token == QXmlStreamReader::EndDocument) {
                m_done = true;
                break;
            }
        }
    }

    quint32 crc() const { return quint32(m_crc); }
    qint64 size() const { return m_size; }
    // Empty when the part, all taken, is well-formed XML (or no XML part).
    QString xmlError() const
    {
        if (!m_xml || m_done)
            return QString();
        const bool cut = !m_reader.hasError() || m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError;
        if (m_size > ParsedBytes && cut && !m_root.isEmpty()
            && m_tail.trimmed().endsWith(QByteArray("</") + m_root + '>'))
            return QString();
        return m_reader.hasError() ? m_reader.errorString()
                                   : QCoreApplication::translate("XlsxPackageCheck", "Premature end of document.");
    }

private:
    bool m_xml;
    QByteArray *m_keep;
    uLong m_crc = crc32(0, nullptr, 0);
    qint64 m_size = 0;
    static constexpr qsizetype TailBytes = 256;

    QXmlStreamReader m_reader;
    bool m_done = false;
    QByteArray m_root; // the name of the root element
    QByteArray m_tail; // the last bytes taken
};

// Streams the PACKED bytes at AT through the reader, inflating them for
// method 8; false when they cannot be read or unpacked.
bool unpack(QFile &file, qint64 at, qint64 packed, int method, PartReader &part)
{
    if (method != 0 && method != 8)
        return false;
    if (!file.seek(at))
        return false;
    z_stream stream = {};
    if (method == 8 && inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    QByteArray in(BlockBytes, Qt::Uninitialized);
    QByteArray out(BlockBytes, Qt::Uninitialized);
    bool ok = true;
    int result = Z_OK;
    for (qint64 left = packed; ok && left > 0;) {
        const qint64 got = file.read(in.data(), qMin<qint64>(left, in.size()));
        if (got <= 0) {
            ok = false;
            break;
        }
        left -= got;
        if (method == 0) {
            part.take(in.constData(), got);
            continue;
        }
        stream.next_in = reinterpret_cast<Bytef *>(in.data());
        stream.avail_in = uInt(got);
        while (ok && stream.avail_in > 0 && result != Z_STREAM_END) {
            stream.next_out = reinterpret_cast<Bytef *>(out.data());
            stream.avail_out = uInt(out.size());
            result = inflate(&stream, Z_NO_FLUSH);
            ok = result == Z_OK || result == Z_STREAM_END || result == Z_BUF_ERROR;
            part.take(out.constData(), out.size() - qsizetype(stream.avail_out));
        }
    }
    if (method == 8) {
        // What is still held inside the inflater once the input is all in.
        while (ok && result != Z_STREAM_END) {
            stream.next_out = reinterpret_cast<Bytef *>(out.data());
            stream.avail_out = uInt(out.size());
            result = inflate(&stream, Z_FINISH);
            ok = result == Z_STREAM_END || (result == Z_BUF_ERROR && stream.avail_out == 0);
            part.take(out.constData(), out.size() - qsizetype(stream.avail_out));
        }
        inflateEnd(&stream);
    }
    return ok;
}

} // namespace

QString Problem(const QString &path) { return Problem(path, PartTaker()); }

QString Problem(const QString &path, QMap<QString, QByteArray> *parts)
{
    if (!parts)
        return Problem(path);
    return Problem(path, [parts](const QString &name, const QByteArray &content) { parts->insert(name, content); });
}

QString Problem(const QString &path, const PartTaker &take)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("XlsxPackageCheck", "it cannot be read back");
    // The end-of-central-directory record, at most 64 KiB of comment behind it.
    const qint64 tailStart = qMax<qint64>(0, file.size() - 22 - 65535);
    const QByteArray tail = readAt(file, tailStart, file.size() - tailStart);
    qsizetype end = -1;
    for (qsizetype at = tail.size() - 22; at >= 0; --at) {
        if (le32(tail, at) == 0x06054b50) {
            end = at;
            break;
        }
    }
    if (end < 0)
        return QCoreApplication::translate("XlsxPackageCheck", "it is no complete package");
    qint64 entries = le16(tail, end + 10);
    qint64 directorySize = le32(tail, end + 12);
    qint64 directoryAt = le32(tail, end + 16);
    if (directoryAt == Marked32 || entries == 0xFFFF) {
        // The ZIP64 end record, found through its locator just before.
        if (end < 20 || le32(tail, end - 20) != 0x07064b50)
            return QCoreApplication::translate("XlsxPackageCheck", "it is no complete package");
        const QByteArray record = readAt(file, le64(tail, end - 12), 56);
        if (record.isEmpty() || le32(record, 0) != 0x06064b50)
            return QCoreApplication::translate("XlsxPackageCheck", "it is no complete package");
        entries = le64(record, 32);
        directorySize = le64(record, 40);
        directoryAt = le64(record, 48);
    }
    const QByteArray directory = readAt(file, directoryAt, directorySize);
    if (directory.isEmpty() && entries > 0)
        return QCoreApplication::translate("XlsxPackageCheck", "its directory is damaged");
    qsizetype entry = 0;
    for (qint64 i = 0; i < entries; ++i) {
        if (entry + 46 > directory.size() || le32(directory, entry) != 0x02014b50)
            return QCoreApplication::translate("XlsxPackageCheck", "its directory is damaged");
        const int method = le16(directory, entry + 10);
        const quint32 crc = le32(directory, entry + 16);
        qint64 packed = le32(directory, entry + 20);
        qint64 size = le32(directory, entry + 24);
        const int nameLength = le16(directory, entry + 28);
        const int extraLength = le16(directory, entry + 30);
        qint64 local = le32(directory, entry + 42);
        const QString name = QString::fromUtf8(directory.mid(entry + 46, nameLength));
        if ((packed == Marked32 || size == Marked32 || local == Marked32)
            && !readZip64(directory.mid(entry + 46 + nameLength, extraLength), &size, &packed, &local))
            return QCoreApplication::translate("XlsxPackageCheck", "its directory is damaged");
        entry += 46 + nameLength + extraLength + le16(directory, entry + 32);
        const QByteArray header = readAt(file, local, 30);
        if (header.isEmpty() || le32(header, 0) != 0x04034b50)
            return QCoreApplication::translate("XlsxPackageCheck", "part %1 is missing").arg(name);
        const qint64 data = local + 30 + le16(header, 26) + le16(header, 28);
        if (packed < 0 || packed > file.size() - data)
            return QCoreApplication::translate("XlsxPackageCheck", "part %1 is cut short").arg(name);
        const bool xml = name.endsWith(QLatin1String(".xml")) || name.endsWith(QLatin1String(".rels"));
        QByteArray content;
        PartReader part(xml, take ? &content : nullptr);
        if (!unpack(file, data, packed, method, part))
            return QCoreApplication::translate("XlsxPackageCheck", "part %1 cannot be unpacked").arg(name);
        if (part.size() != size || part.crc() != crc)
            return QCoreApplication::translate("XlsxPackageCheck", "part %1 does not match its checksum").arg(name);
        if (const QString error = part.xmlError(); !error.isEmpty())
            return QCoreApplication::translate("XlsxPackageCheck", "part %1 is incomplete: %2").arg(name, error);
        if (take)
            take(name, content);
    }
    return QString();
}

} // namespace XlsxPackageCheck
