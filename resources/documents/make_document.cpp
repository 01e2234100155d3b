// pelgano-document: turns one Markdown source of a help or legal document
// into a PDF file with Qt's own text layout, so the documents need no tool
// beyond the toolkit. Usage: pelgano-document SOURCE.md OUTPUT.pdf

#include <QAbstractTextDocumentLayout>
#include <QCommandLineParser>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "pelgano-document: %s\n", message.toLocal8Bit().constData());
    return 1;
}

// The document's title: its first top-level heading.
QString titleOf(const QString &markdown)
{
    static const QRegularExpression heading(QStringLiteral("^# +(.+)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = heading.match(markdown);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// Qt draws a list's number at the top of the item's first line in the item's
// font, so in a line that a taller font (a code span) makes deeper the number
// sits above the text's baseline. The numbers become text of their line
// instead, right-aligned a blank before the item's text as Qt places them:
// the first line hangs out by one indentation, and two tab stops (measured
// from the line's start) put the number and then the text in place. The
// layout takes the text indent in the writer's pixels, the rest at its own
// resolution, which `deviceScale` turns into the writer's.
void numbersAsText(QTextDocument &document, qreal deviceScale)
{
    std::vector<std::pair<QTextBlock, QString>> items;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextList *list = block.textList();
        // The numbered styles are those from ListDecimal on; bullets stay Qt's.
        if (list && list->format().style() <= QTextListFormat::ListDecimal)
            items.emplace_back(block, list->itemText(block));
    }
    const qreal hang = document.indentWidth();
    for (const auto &[block, number] : items) {
        block.textList()->remove(block); // keeps the item's indentation
        const QTextCharFormat plain = block.charFormat();
        const qreal blank = QFontMetricsF(plain.font()).horizontalAdvance(QLatin1Char(' '));
        QTextBlockFormat format = block.blockFormat();
        format.setTextIndent(-hang * deviceScale);
        format.setTabPositions(
            {QTextOption::Tab(hang - blank, QTextOption::RightTab), QTextOption::Tab(hang, QTextOption::LeftTab)});
        QTextCursor cursor(block);
        cursor.setBlockFormat(format);
        cursor.insertText(QStringLiteral("\t") + number + QStringLiteral("\t"), plain);
    }
}

struct Page
{
    qreal width;
    qreal height;
};

// A heading is kept with the line after it: one that would end a page starts
// the next instead.
void keepHeadingsWithTheirText(QTextDocument &document, const Page &page)
{
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    const auto pageOf = [&](qreal y) { return int(std::floor(y / page.height)); };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        if (block.blockFormat().headingLevel() == 0 || !next.isValid())
            continue;
        // Asking for a block's place lays the document out up to it.
        const qreal headingTop = layout->blockBoundingRect(block).top();
        const qreal nextTop = layout->blockBoundingRect(next).top();
        if (next.layout()->lineCount() == 0)
            continue;
        if (pageOf(headingTop) != pageOf(nextTop + next.layout()->lineAt(0).rect().bottom())) {
            QTextBlockFormat format;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).mergeBlockFormat(format);
        }
    }
}

// Lays the document out on the writer's pages (the writer being its paint
// device already), with margins of 2 cm, and draws them with the page number
// at the bottom right.
void printPages(QTextDocument &document, QPdfWriter &writer)
{
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    // Margins are given at the layout's own resolution and scaled to the writer's.
    const qreal margin = 2 / 2.54 * 96;
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(margin);
    document.rootFrame()->setFrameFormat(frame);
    const Page page{qreal(writer.width()), qreal(writer.height())};
    document.setPageSize(QSizeF(page.width, page.height));
    keepHeadingsWithTheirText(document, page);

    QPainter painter(&writer);
    const qreal scale = writer.logicalDpiY() / 96.0;
    const QFont numberFont(document.defaultFont(), &writer);
    const QFontMetricsF numberMetrics(numberFont);
    for (int index = 0; index < document.pageCount(); ++index) {
        if (index > 0)
            writer.newPage();
        painter.save();
        painter.translate(0, -index * page.height);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, index * page.height, page.width, page.height);
        painter.setClipRect(context.clip);
        layout->draw(&painter, context);
        painter.restore();
        const QString number = QString::number(index + 1);
        painter.setFont(numberFont);
        painter.drawText(
            QPointF(page.width - margin * scale - numberMetrics.horizontalAdvance(number),
                    page.height - margin * scale + numberMetrics.ascent() + 5 * writer.logicalDpiY() / 72.0),
            number);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // The command line is judged before the application, which talks of its runtime
    // directory: a refusal is one line.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)) {
            std::fputs("Usage: pelgano-document SOURCE.md OUTPUT.pdf\n"
                       "Turns the Markdown document SOURCE.md into the PDF file OUTPUT.pdf.\n",
                       stdout);
            return 0;
        }
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    // A wrong command line is refused with status 2, as by every console program.
    const auto refuse = [](const QString &message) {
        std::fprintf(stderr, "pelgano-document: %s (\"pelgano-document --help\" shows the usage)\n",
                     message.toLocal8Bit().constData());
        return 2;
    };
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    const QStringList args = parser.positionalArguments();
    if (args.size() != 2)
        return refuse(QStringLiteral("a source and an output file are needed, not %1 arguments").arg(args.size()));

    // Fonts and layout need a GUI application, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QFile source(args.at(0));
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(args.at(0), source.errorString()));
    const QString markdown = QString::fromUtf8(source.readAll());
    const QString title = titleOf(markdown);
    if (title.isEmpty())
        return fail(QStringLiteral("%1 has no title (a line starting with \"# \")").arg(args.at(0)));

    QPdfWriter writer(args.at(1));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Pelgano"));
    writer.setResolution(300);
    // No margins of the writer's own: the text layout keeps 2 cm on every side.
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));

    QTextDocument document;
    QFont font(QStringLiteral("Liberation Sans"), 11);
    font.setStyleHint(QFont::SansSerif);
    document.setDefaultFont(font);
    document.setMarkdown(markdown);
    // Laid out with the writer's fonts from the start.
    document.documentLayout()->setPaintDevice(&writer);
    numbersAsText(document, writer.logicalDpiX() / 96.0);
    printPages(document, writer);
    return 0;
}
