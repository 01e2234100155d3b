/*
 * Checks the icons in the resources at three levels: each expected path exists and draws
 * something, near misses in spelling do not resolve, and the application icon has a fixed byte
 * layout. The fixture registers the resources once before the first test. The layout test reads
 * the raw bytes first and then loads the same file as an image, so both the file and its decoding
 * are covered.
 */
#include "resources/PelganoResources.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtEndian>

namespace {
class Icons : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { PelganoResources::init(); }
};
} // namespace

TEST_F(Icons, EveryIconPathResolvesAndRenders)
{
    const char *names[] = {"cross.svg",     "upload.svg", "download.svg",  "layout.svg",  "en.svg",
                           "de.svg",        "fr.svg",     "cz.svg",        "greenok.svg", "redcross.svg",
                           "blueminus.svg", "init.svg",   "redcross2.svg", "blueok.svg",  "pgoicon.ico"};
    for (const char *name : names) {
        const QString path = QStringLiteral(":/icons/") + QLatin1String(name);
        ASSERT_TRUE(QFile::exists(path)) << name;
        // Building a QIcon from a path reports no error; a file that cannot be rendered shows up
        // only as a null pixmap.
        const QPixmap pixmap = QIcon(path).pixmap(32, 32);
        ASSERT_FALSE(pixmap.isNull()) << name;
        // Something was drawn: not every pixel is fully transparent.
        const QImage image = pixmap.toImage();
        // One pixel that is not fully transparent is enough, and both loops stop at the first one.
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        EXPECT_TRUE(drawn) << name;
    }
}

TEST_F(Icons, PathsAreCaseSensitive)
{
    // Each path differs from a real one in a single part: the directory's case, the name's case,
    // the suffix's case, or the suffix itself.
    for (const char *path : {":/Icons/pgoicon.ico", ":/icons/PGOicon.ico", ":/icons/cross.SVG", ":/icons/cross.png"})
        EXPECT_FALSE(QFile::exists(QString::fromLatin1(path))) << path;
}

TEST_F(Icons, ApplicationIconHasTheExactIcoLayout)
{
    QFile file(QStringLiteral(":/icons/pgoicon.ico"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // The size adds up from the parts: 6 bytes of file header, 16 for one directory entry, 40 of
    // bitmap header, 128 * 128 * 3 = 49152 of colour and 128 * 128 / 8 = 2048 of mask, together
    // 51262.
    ASSERT_EQ(data.size(), 51262);
    const auto *p = reinterpret_cast<const uchar *>(data.constData());
    // Icon files are little-endian and some fields lie at unaligned offsets, so values are read
    // with qFromLittleEndian and not through a cast pointer.
    EXPECT_EQ(qFromLittleEndian<quint16>(p + 0), 0);
    EXPECT_EQ(qFromLittleEndian<quint16>(p + 2), 1);
    EXPECT_EQ(qFromLittleEndian<quint16>(p + 4), 1);
    EXPECT_EQ(p[6], 128);
    EXPECT_EQ(p[7], 128);
    EXPECT_EQ(p[8], 0);
    EXPECT_EQ(p[9], 0);
    EXPECT_EQ(qFromLittleEndian<quint16>(p + 10), 1);
    EXPECT_EQ(qFromLittleEndian<quint16>(p + 12), 24);
    // The image takes all that follows the 22 bytes of header and entry: 51262 - 22 = 51240.
    EXPECT_EQ(qFromLittleEndian<quint32>(p + 14), 51240u);
    EXPECT_EQ(qFromLittleEndian<quint32>(p + 18), 22u);
    // The bitmap header: 40 bytes, 128 wide, 256 high (colour plus mask), 24 bits, uncompressed.
    EXPECT_EQ(qFromLittleEndian<quint32>(p + 22), 40u);
    EXPECT_EQ(qFromLittleEndian<qint32>(p + 26), 128);
    EXPECT_EQ(qFromLittleEndian<qint32>(p + 30), 256);
    EXPECT_EQ(qFromLittleEndian<quint16>(p + 34), 1);
    EXPECT_EQ(qFromLittleEndian<quint16>(p + 36), 24);
    EXPECT_EQ(qFromLittleEndian<quint32>(p + 38), 0u);
    // The transparency mask is all zero: the icon is fully opaque.
    EXPECT_EQ(data.right(2048), QByteArray(2048, '\0'));

    const QImage image(QStringLiteral(":/icons/pgoicon.ico"));
    ASSERT_FALSE(image.isNull());
    // The decoded image is 128 high, although the bitmap header says 256, since the mask is not
    // part of the picture.
    EXPECT_EQ(image.size(), QSize(128, 128));
    EXPECT_EQ(QIcon(QStringLiteral(":/icons/pgoicon.ico")).pixmap(16, 16).size(), QSize(16, 16));
}
