// The About box: its version line, its texts in the interface language and
// the legal documents it opens.

#include "dialogs/AboutDialog.h"
#include "dialogs/PDFView.h"
#include "resources/PelganoResources.h"

#include "tests/support/ModalDriver.h"
#include "tests/support/RequireChild.h"
#include "tests/support/TempConfigDir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPdfDocument>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

namespace {

// Looks for a button first and then for a label, so one helper serves both kinds. A name that
// matches neither gives a marker text, and the comparison then fails with a readable message
// instead of a null pointer access.
QString textOf(AboutDialog &box, const char *name)
{
    if (auto *button = box.findChild<QPushButton *>(QLatin1String(name)))
        return button->text();
    if (auto *label = box.findChild<QLabel *>(QLatin1String(name)))
        return label->text();
    return QStringLiteral("<no widget>");
}

} // namespace

class AboutDialogTest : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite, because the boxes and the translator below
    // look up their catalogues under ":/languages".
    static void SetUpTestSuite() { PelganoResources::init(); }
    void SetUp() override
    {
        // The documents are expected below the working directory, so the real folder is linked
        // into the temporary one. If this fails, the body of the test is not run.
        ASSERT_TRUE(QFile::link(QStringLiteral(PELGANO_RUNTIME_DIR "/Documentation"),
                                home.cwd() + QStringLiteral("/Documentation")));
    }
    // Each test gets a new fixture object and with it a directory of its own, which exists before
    // SetUp uses it.
    TempConfigDir home;
};

TEST_F(AboutDialogTest, ShowsTheVersionAndTheTextsOfTheInterfaceLanguage)
{
    struct Case
    {
        const char *language, *title, *eula, *gdpr, *imprint, *close;
    };
    const Case cases[] = {
        {":/languages/en", "About", "EULA", "GDPR", "Imprint", "Close"},
        {":/languages/de", "Über", "EULA", "DSGVO", "Impressum", "Schließen"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        AboutDialog box(QString::fromUtf8(c.language));
        EXPECT_EQ(box.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(textOf(box, "EULA"), QString::fromUtf8(c.eula));
        EXPECT_EQ(textOf(box, "GDPR"), QString::fromUtf8(c.gdpr));
        EXPECT_EQ(textOf(box, "Imprint"), QString::fromUtf8(c.imprint));
        EXPECT_EQ(textOf(box, "CloseButton"), QString::fromUtf8(c.close));
        // The version line is the same in both languages. It is written out here, so a new version
        // number has to be entered here as well.
        EXPECT_EQ(textOf(box, "AboutLabel"), QStringLiteral("Pelgano 1.6.0"));
        EXPECT_EQ(box.size(), QSize(600, 230));
    }
}

TEST_F(AboutDialogTest, CzechBoxShowsTheCzechCatalogue)
{
    AboutDialog box(QStringLiteral(":/languages/cz"));
    // The expected text is read straight from the catalogue, apart from the dialog. A catalogue
    // that does not load gives an empty string and stops the test, and the last check makes sure
    // that the text really differs from the English one.
    const QString expected = [] {
        QTranslator cz;
        return cz.load(QStringLiteral(":/languages/cz")) ? cz.translate("AboutDialog", "Imprint") : QString();
    }();
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(textOf(box, "Imprint"), expected);
    EXPECT_NE(expected, QStringLiteral("Imprint"));
}

TEST_F(AboutDialogTest, EachButtonOpensItsDocumentInTheInterfaceLanguage)
{
    struct Case
    {
        const char *language, *button, *stem, *file;
    };
    const Case cases[] = {
        {":/languages/fr", "GDPR", "privacypolicy", "privacypolicy-fr.pdf"},
        {":/languages/en", "GDPR", "privacypolicy", "privacypolicy.pdf"},
        {":/languages/de", "EULA", "eula", "eula-de.pdf"},
        {":/languages/cz", "Imprint", "imprint", "imprint-cz.pdf"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        AboutDialog box(QString::fromUtf8(c.language));
        // This static call gets only the stem, so the language comes from what the box has set up;
        // the box must be built first. French appends "-fr" to the stem, English appends nothing.
        EXPECT_EQ(AboutDialog::PDF_Lang(QLatin1String(c.stem)), QLatin1String(c.file));
        QString opened;
        int pages = 0;
        // The driver has to be in place before the click that opens the viewer. It copies the path
        // and page count out while the viewer exists, for the checks after it has closed.
        ModalDriver<PDFView> viewer([&](PDFView *v) {
            opened = v->path();
            pages = v->document()->pageCount();
        });
        QTest::mouseClick(requireChild<QPushButton>(&box, QLatin1String(c.button)), Qt::LeftButton);
        EXPECT_TRUE(viewer.handled());
        EXPECT_EQ(opened, home.cwd() + QStringLiteral("/Documentation/") + QLatin1String(c.file));
        EXPECT_GT(pages, 0);
    }
}

TEST_F(AboutDialogTest, CloseButtonClosesTheBox)
{
    AboutDialog box(QStringLiteral(":/languages/en"));
    // A box that was never shown is not visible either, so without this the check below would pass
    // whatever the button does.
    box.show();
    QTest::mouseClick(requireChild<QPushButton>(&box, QStringLiteral("CloseButton")), Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
}
