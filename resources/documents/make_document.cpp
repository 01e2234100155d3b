// pelgano-document: turns one Markdown source of a help or legal document
// into a PDF file with Qt's own text layout, so the documents need no tool
// beyond the toolkit. Usage: pelgano-document SOURCE.md OUTPUT.pdf

#include <QCommandLineParser>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

#include <cstdio>
#include <cstring>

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

} // namespace

int main(int argc, char *argv[])
{
    // Before the application, which talks of its runtime directory.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs("Usage: pelgano-document SOURCE.md OUTPUT.pdf\n"
                       "Turns the Markdown document SOURCE.md into the PDF file OUTPUT.pdf.\n",
                       stdout);
            return 0;
        }
    }
    // Fonts and layout need a GUI application, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    // A wrong command line is refused with status 2, as by every console program.
    const auto refuse = [](const QString &message) {
        std::fprintf(stderr, "pelgano-document: %s (\"pelgano-document --help\" shows the usage)\n",
                     message.toLocal8Bit().constData());
        return 2;
    };
    if (!parser.parse(QCoreApplication::arguments()))
        return refuse(parser.errorText());
    const QStringList args = parser.positionalArguments();
    if (args.size() != 2)
        return refuse(QStringLiteral("a source and an output file are needed, not %1 arguments").arg(args.size()));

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
    document.print(&writer);
    return 0;
}
