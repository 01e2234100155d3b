/*
 * Takes ZipPackage through its whole order of calls, from create over beginPart, rewriteHead,
 * addPiece and endPart to finish, and compares what two separate readers find in the archive. The
 * second test breaks that order off, by a name already taken, by an early destruction and by a
 * file-size limit, and checks what is left on disk.
 */
#include "engine/writers/ZipPackage.h"
#include "engine/writers/XlsxPackageCheck.h"
#include "tests/engine/WriterFixture.h"
#include "tests/support/FileSizeLimit.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <future>
#include <vector>

using namespace WriterFixture;

namespace {

QJsonArray member(const QString &name, const QString &text) { return QJsonArray{name, text}; }

} // namespace

// Pieces packed on several threads, a head longer than one stored block and
// rewritten across its block boundary: Python's zipfile and the package
// check read the same members, with and without ZIP64 sizes.
TEST(ZipPackageTest, PiecesPackedApartJoinIntoOnePartThatReadersOpen)
{
    // The opened XML comment takes in the filler, so the part stays well-formed. At 70000 bytes
    // the head exceeds the 65535 that a stored deflate block can hold.
    QByteArray head = "<worksheet><dimension ref=\"A1:B999\"/><!--";
    head.append(QByteArray(70000 - head.size(), 'h'));
    // The place to rewrite straddles the end of the first stored block.
    const qsizetype straddle = 65535 - 3;
    // Offsets 65532 to 65534 lie in the first block and 65535 to 65537 in the second, three
    // letters each.
    head.replace(straddle, 6, "ABCDEF");
    head.append("--><sheetData>");
    QList<QByteArray> rows;
    // Piece sizes run from a single row element (k = 0) to 45001 of them (k = 5), with an empty
    // piece at k = 2 between filled ones.
    for (int k = 0; k < 6; ++k)
        rows.append(k == 2 ? QByteArray()
                           : QByteArray("<row r=\"%1\"/>").replace("%1", QByteArray::number(k)).repeated(k * 9000 + 1));
    const QByteArray tail = "</sheetData></worksheet>";

    for (const bool zip64 : {false, true}) {
        SCOPED_TRACE(zip64 ? "zip64" : "plain");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.zip"));
        std::vector<std::future<ZipPackage::Piece>> packing;
        // Each task holds a reference into rows, which must therefore stay unchanged until every
        // future has been read.
        for (const QByteArray &row : rows)
            packing.push_back(std::async(std::launch::async, [&row] { return ZipPackage::Pack(row); }));
        {
            ZipPackage package;
            ASSERT_TRUE(package.create(path)) << package.errorString().toStdString();
            ASSERT_TRUE(package.addPart("[Content_Types].xml", "<Types/>"));
            ASSERT_TRUE(package.beginPart("xl/worksheets/sheet1.xml", zip64, head));
            // The new text is padded with two spaces to the seven bytes of "A1:B999", since a
            // rewrite replaces bytes in place and cannot move what follows.
            ASSERT_TRUE(package.rewriteHead(head.indexOf("A1:B999"), "A1:B7  "));
            ASSERT_TRUE(package.rewriteHead(straddle, "abcdef"));
            // The futures are read in the order of rows, so the pieces join correctly whichever
            // thread ends first.
            for (auto &piece : packing)
                ASSERT_TRUE(package.addPiece(piece.get()));
            ASSERT_TRUE(package.endPart(tail));
            ASSERT_TRUE(package.addPart("docProps/app.xml", "<app>" + QByteArray("x").repeated(30000) + "</app>"));
            ASSERT_TRUE(package.finish()) << package.errorString().toStdString();
        }
        // The expected part is built from the plain bytes with the same two rewrites,
        // independently of the package.
        QByteArray sheet = head;
        sheet.replace(sheet.indexOf("A1:B999"), 7, "A1:B7  ");
        sheet.replace(straddle, 6, "abcdef");
        sheet.append(rows.join());
        sheet.append(tail);

        QMap<QString, QByteArray> parts;
        EXPECT_EQ(XlsxPackageCheck::Problem(path, &parts).toStdString(), "");
        EXPECT_EQ(parts.value(QStringLiteral("xl/worksheets/sheet1.xml")), sheet);

        QJsonObject expected;
        expected[QStringLiteral("members")] = QJsonArray{
            member(QStringLiteral("[Content_Types].xml"), QStringLiteral("<Types/>")),
            member(QStringLiteral("xl/worksheets/sheet1.xml"), QString::fromLatin1(sheet)),
            member(QStringLiteral("docProps/app.xml"),
                   QStringLiteral("<app>") + QStringLiteral("x").repeated(30000) + QStringLiteral("</app>"))};
        expectReaderAccepts("check_zip.py", path, expected);
    }
}

TEST(ZipPackageTest, FailuresLeaveNoFileAndNeverTouchAnother)
{
    QTemporaryDir dir;
    // A file and a link already at the name are left as they are.
    const QString taken = dir.filePath(QStringLiteral("taken.zip"));
    const QString victim = dir.filePath(QStringLiteral("victim"));
    const QString link = dir.filePath(QStringLiteral("link.zip"));
    ASSERT_TRUE(TempConfigDir::writeBytes(taken, "mine"));
    ASSERT_TRUE(TempConfigDir::writeBytes(victim, "theirs"));
    ASSERT_TRUE(QFile::link(victim, link));
    // Each package is destroyed at the end of its turn, so the checks below also show that the
    // destructor removes nothing that create did not make.
    for (const QString &path : {taken, link}) {
        ZipPackage package;
        EXPECT_FALSE(package.create(path));
        EXPECT_FALSE(package.errorString().isEmpty());
    }
    EXPECT_EQ(TempConfigDir::readBytes(taken), QByteArray("mine"));
    EXPECT_EQ(TempConfigDir::readBytes(victim), QByteArray("theirs"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    // Given up half-way: the file goes.
    const QString unfinished = dir.filePath(QStringLiteral("unfinished.zip"));
    {
        // Neither endPart nor finish is called; the destructor at the end of the block has to
        // remove the file.
        ZipPackage package;
        ASSERT_TRUE(package.create(unfinished));
        ASSERT_TRUE(package.beginPart("a.xml", false, "<a>"));
    }
    EXPECT_FALSE(QFile::exists(unfinished));

    // A disk that fills up: the system's reason, and no file.
    const QString full = dir.filePath(QStringLiteral("full.zip"));
    {
        // The package outlives the limit's block, so its error text can still be read afterwards.
        ZipPackage package;
        ASSERT_TRUE(package.create(full));
        ASSERT_TRUE(package.beginPart("a.xml", false, "<a>"));
        bool written = true;
        {
            FileSizeLimit limit(64 * 1024);
            ASSERT_TRUE(limit.ok());
            // Random bytes, so that the piece stays larger than the limit.
            QByteArray noise(256 * 1024, Qt::Uninitialized);
            // The fixed seed gives the same bytes in every run. The count is in 32-bit words:
            // 262144 / 4 = 65536 fills the whole array.
            QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
            // The chain stops at the first call that fails; the test does not depend on which of
            // the three reports it.
            written = package.addPiece(ZipPackage::Pack(noise)) && package.endPart("</a>") && package.finish();
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(package.errorString(), qt_error_string(EFBIG));
    }
    EXPECT_FALSE(QFile::exists(full));
}
