#include "engine/writers/XlsxPackageCheck.h"

#include <QByteArray>
#include <QFile>
#include <QXmlStreamReader>

#include <zlib.h>

namespace XlsxPackageCheck {

namespace {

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

bool inflateRaw(const QByteArray &in, qsizetype size, QByteArray *out)
{
    out->resize(size);
    z_stream stream = {};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
    stream.avail_in = uInt(in.size());
    stream.next_out = reinterpret_cast<Bytef *>(out->data());
    stream.avail_out = uInt(size);
    const int result = inflate(&stream, Z_FINISH);
    const bool ok = result == Z_STREAM_END && stream.total_out == uLong(size);
    inflateEnd(&stream);
    return ok;
}

} // namespace

QString Problem(const QString &path) { return Problem(path, nullptr); }

QString Problem(const QString &path, QMap<QString, QByteArray> *parts)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("it cannot be read back");
    const QByteArray zip = file.readAll();
    // The end-of-central-directory record, at most 64 KiB of comment behind it.
    qsizetype end = -1;
    for (qsizetype at = zip.size() - 22; at >= 0 && at >= zip.size() - 22 - 65535; --at) {
        if (le32(zip, at) == 0x06054b50) {
            end = at;
            break;
        }
    }
    if (end < 0)
        return QStringLiteral("it is no complete package");
    const int entries = le16(zip, end + 10);
    qsizetype entry = le32(zip, end + 16);
    for (int i = 0; i < entries; ++i) {
        if (entry + 46 > zip.size() || le32(zip, entry) != 0x02014b50)
            return QStringLiteral("its directory is damaged");
        const int method = le16(zip, entry + 10);
        const quint32 crc = le32(zip, entry + 16);
        const qsizetype packed = le32(zip, entry + 20);
        const qsizetype size = le32(zip, entry + 24);
        const int nameLength = le16(zip, entry + 28);
        const qsizetype local = le32(zip, entry + 42);
        const QString name = QString::fromUtf8(zip.mid(entry + 46, nameLength));
        entry += 46 + nameLength + le16(zip, entry + 30) + le16(zip, entry + 32);
        if (local + 30 > zip.size() || le32(zip, local) != 0x04034b50)
            return QStringLiteral("part %1 is missing").arg(name);
        const qsizetype data = local + 30 + le16(zip, local + 26) + le16(zip, local + 28);
        if (data + packed > zip.size())
            return QStringLiteral("part %1 is cut short").arg(name);
        const QByteArray raw = zip.mid(data, packed);
        QByteArray content;
        if (method == 0)
            content = raw;
        else if (method != 8 || !inflateRaw(raw, size, &content))
            return QStringLiteral("part %1 cannot be unpacked").arg(name);
        if (content.size() != size
            || crc32(0, reinterpret_cast<const Bytef *>(content.constData()), uInt(content.size())) != crc)
            return QStringLiteral("part %1 does not match its checksum").arg(name);
        if (parts)
            parts->insert(name, content);
        if (!name.endsWith(QLatin1String(".xml")) && !name.endsWith(QLatin1String(".rels")))
            continue;
        QXmlStreamReader xml(content);
        while (!xml.atEnd())
            xml.readNext();
        if (xml.hasError())
            return QStringLiteral("part %1 is incomplete: %2").arg(name, xml.errorString());
    }
    return QString();
}

} // namespace XlsxPackageCheck
