// pelgano-document: turns one Markdown source of a help or legal document
// into a PDF file with Qt's own text layout, so the documents need no tool
// beyond the toolkit. Usage: pelgano-document SOURCE.md OUTPUT.pdf

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

#include <cstdio>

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
    // Fonts and layout need a GUI application, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: pelgano-document SOURCE.md OUTPUT.pdf"));

    QFile source(args.at(1));
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(args.at(1), source.errorString()));
    const QString markdown = QString::fromUtf8(source.readAll());
    const QString title = titleOf(markdown);
    if (title.isEmpty())
        return fail(QStringLiteral("%1 has no title (a line starting with \"# \")").arg(args.at(1)));

    QPdfWriter writer(args.at(2));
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
