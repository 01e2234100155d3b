// The shipped help and legal documents: every one opens as a PDF, has a page,
// and its text holds its title in its own language.

#include <gtest/gtest.h>

#include <QFile>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The title of a document source: its first "# " line.
QString titleOf(const QString &sourcePath)
{
    // A missing file and a file without such a heading both give an empty string, so callers that
    // need a title must test for it.
    QFile file(sourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromUtf8(file.readAll());
    // The multiline option lets ^ and $ match at each line, so the heading need not open the file.
    // A space must follow the single #: "# Imprint" gives "Imprint", while "## Imprint" does not
    // match.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^# +(.+)$"), QRegularExpression::MultilineOption).match(text);
    return match.captured(1).trimmed();
}

// Makes extracted PDF text comparable with the source: a curly apostrophe becomes a straight one,
// and line breaks and runs of spaces become one space. A title wrapped over two lines is thus
// still found.
QString simplified(QString text) { return text.replace(QChar(0x2019), QLatin1Char('\'')).simplified(); }

} // namespace

TEST(Documents, EveryShippedDocumentOpensAndHoldsItsTitle)
{
    const char *const stems[] = {"installpelgano", "configuration", "documentation",
                                 "eula",           "privacypolicy", "imprint"};
    const char *const codes[] = {"en", "de", "fr", "cz"};
    for (const char *code : codes) {
        for (const char *stem : stems) {
            // English files carry no language suffix: "eula" gives eula.pdf for "en" and
            // eula-de.pdf for "de". The sources instead keep the same stem in a directory per
            // language.
            const QString name = QLatin1String(stem)
                + (QLatin1String(code) == QLatin1String("en") ? QString() : QLatin1Char('-') + QLatin1String(code))
                + QStringLiteral(".pdf");
            SCOPED_TRACE(name.toStdString());
            const QString title = titleOf(QStringLiteral(PELGANO_SOURCE_DIR "/resources/documents/%1/%2.md")
                                              .arg(QLatin1String(code), QLatin1String(stem)));
            // Every text contains the empty string, so without this check a missing title would
            // pass the search below.
            ASSERT_FALSE(title.isEmpty());

            QPdfDocument document;
            ASSERT_EQ(document.load(QStringLiteral(PELGANO_RUNTIME_DIR "/Documentation/") + name),
                      QPdfDocument::Error::None);
            // Must hold before page 0 is read. Only that first page is searched for the title.
            ASSERT_GE(document.pageCount(), 1);
            EXPECT_TRUE(simplified(document.getAllText(0).text()).contains(simplified(title)))
                << title.toStdString() << " not in " << document.getAllText(0).text().left(200).toStdString();
            // Compared without simplified(), so the metadata must match the source heading
            // exactly, apostrophes included.
            EXPECT_EQ(document.metaData(QPdfDocument::MetaDataField::Title).toString(), title);
        }
    }
}

TEST(Documents, TitlesAreTranslated)
{
    for (const char *stem : {"installpelgano", "configuration", "documentation", "eula", "privacypolicy", "imprint"}) {
        const QString english =
            titleOf(QStringLiteral(PELGANO_SOURCE_DIR "/resources/documents/en/%1.md").arg(QLatin1String(stem)));
        // The test above already requires each title to be present; this one adds that it differs
        // from the English one.
        for (const char *code : {"de", "fr", "cz"}) {
            EXPECT_NE(titleOf(QStringLiteral(PELGANO_SOURCE_DIR "/resources/documents/%1/%2.md")
                                  .arg(QLatin1String(code), QLatin1String(stem))),
                      english)
                << stem << " " << code;
        }
    }
}

// A wrong command line is refused in one line, also where the session names no runtime
// directory (a root shell, CI), and nothing is written.
TEST(Documents, TheToolRefusesAWrongCommandLineInOneLine)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString source = QStringLiteral(PELGANO_SOURCE_DIR "/resources/documents/en/eula.md");
    const QString pdf = scratch.filePath(QStringLiteral("out.pdf"));
    // An unknown option, one argument too many, and a missing output path. The source is a real
    // document, so a missing input is not what gets refused.
    const QStringList refused[] = {{QStringLiteral("--bogus")}, {source, pdf, QStringLiteral("stray")}, {source}};
    for (const QStringList &arguments : refused) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        // Starts out empty instead of copying the parent's environment, so the tool sees only the
        // two variables set here and no XDG_RUNTIME_DIR.
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), scratch.path());
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        QProcess tool;
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral(PELGANO_DOCUMENT_TOOL), arguments);
        ASSERT_TRUE(tool.waitForFinished(60000));
        // Checked along with the exit code, because the code means nothing after a crash.
        EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tool.exitCode(), 2);
        const QString err = QString::fromLocal8Bit(tool.readAllStandardError());
        EXPECT_TRUE(err.startsWith(QStringLiteral("pelgano-document: "))) << err.toStdString();
        // One newline means one finished line; an extra warning from a library on standard error
        // would fail here too.
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
        EXPECT_TRUE(tool.readAllStandardOutput().isEmpty());
        EXPECT_FALSE(QFile::exists(pdf));
    }
}
