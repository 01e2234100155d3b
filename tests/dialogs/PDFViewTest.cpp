// The PDF viewer: a real shipped document, the margin that keeps the scroll
// bars inside, and a missing document named instead of an empty view.

#include "dialogs/PDFView.h"
#include "resources/PelganoResources.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPdfDocument>
#include <QPdfView>
#include <QScreen>
#include <QTemporaryDir>

namespace {

// The macro has to expand to a string literal, because it is joined to the rest of the path by
// literal concatenation. The tests that use this path need the file to exist there.
const QString shipped = QStringLiteral(PELGANO_RUNTIME_DIR "/Documentation/configuration.pdf");

} // namespace

// The viewer measures 1200 by 800; five pixels on each side leave 1190 by 790 for the view,
// starting at 5,5.
TEST(PDFView, ShowsAllPagesAt140PercentInsideAFivePixelMargin)
{
    PDFView viewer(QStringLiteral("en"), shipped);
    EXPECT_EQ(viewer.document()->status(), QPdfDocument::Status::Ready);
    EXPECT_GE(viewer.document()->pageCount(), 1);
    EXPECT_EQ(viewer.size(), QSize(1200, 800));
    EXPECT_EQ(viewer.view()->pageMode(), QPdfView::PageMode::MultiPage);
    EXPECT_DOUBLE_EQ(viewer.view()->zoomFactor(), 1.4);
    // The whole view, scroll bars included, lies inside the viewer.
    EXPECT_EQ(viewer.view()->geometry(), QRect(5, 5, 1190, 790));
    EXPECT_TRUE(viewer.rect().contains(viewer.view()->geometry()));
    EXPECT_TRUE(viewer.notice().isEmpty());
    EXPECT_EQ(viewer.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(viewer.font().pointSize(), 11);
    // A static call: the language handed to the constructor can be asked for without the viewer
    // object.
    EXPECT_EQ(PDFView::myLanguage(), QStringLiteral("en"));
}

TEST(PDFView, OpensCentredOnThePrimaryScreen)
{
    PDFView viewer(QStringLiteral("de"), shipped);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Centres are whole pixels, so a deviation of one pixel in total is accepted.
    EXPECT_LE((viewer.frameGeometry().center() - area.center()).manhattanLength(), 1);
}

// The path lies in a new, empty directory and is never created. The notice must contain the full
// path.
TEST(PDFView, AMissingDocumentIsNamed)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("documentation-fr.pdf"));
    PDFView viewer(QStringLiteral("fr"), missing);
    EXPECT_EQ(viewer.document()->pageCount(), 0);
    EXPECT_EQ(viewer.notice(), QStringLiteral("The document %1 is missing.").arg(missing));
}

TEST(PDFView, AnUnreadableDocumentIsNamed)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("eula.pdf"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a PDF at all");
    // Closing writes out the buffered bytes, so the viewer finds a file that exists but is no PDF
    // and gives the other notice.
    file.close();
    PDFView viewer(QStringLiteral("en"), broken);
    EXPECT_EQ(viewer.document()->pageCount(), 0);
    EXPECT_EQ(viewer.notice(), QStringLiteral("The document %1 cannot be read.").arg(broken));
}
