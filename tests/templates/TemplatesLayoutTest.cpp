#include "tests/templates/TemplatesFixture.h"

#include "templates/AddTemplateDialog.h"
#include "templates/EditTemplateDialog.h"
#include "templates/TemplatesWidget.h"
#include "tests/support/LayoutCheck.h"

#include <QCoreApplication>
#include <QFont>
#include <QLineEdit>
#include <QTranslator>
#include <QWidget>

#include <memory>

using namespace TemplatesTest;

// Every text of the templates window and of both template dialogs fits its widget and runs into
// no neighbour in every interface language, the not-loaded label included. With PELGANO_SCREENSHOT_DIR set (under
// xvfb-run), each is also saved there as <class>-<language>.png for a look by eye.
class TemplatesLayoutTest : public TemplatesWindowTest
{
protected:
    void SetUp() override
    {
        TemplatesWindowTest::SetUp();
        // The forms' font, as the window and the dialogs set it.
        QWidget probe;
        probe.setFont(QFont(QStringLiteral("Arial"), 12));
        QString family;
        if (!LayoutCheck::hasFormFont(probe, &family))
            GTEST_SKIP() << "Arial or Liberation Sans is not installed (got " << family.toStdString() << ")";
    }

    static void expectFits(QWidget &window, const char *name, const QString &language)
    {
        window.show();
        const QStringList clipped = LayoutCheck::clippedTexts(window);
        EXPECT_TRUE(clipped.isEmpty()) << name << " " << language.toStdString() << ":\n"
                                       << clipped.join(QLatin1Char('\n')).toStdString();
        const QStringList overlapping = LayoutCheck::overlappingTexts(window);
        EXPECT_TRUE(overlapping.isEmpty()) << name << " " << language.toStdString() << ":\n"
                                           << overlapping.join(QLatin1Char('\n')).toStdString();
        LayoutCheck::saveScreenshot(window, QLatin1String(name) + QLatin1Char('-') + language);
    }

    template <class Dialog>
    static void expectDialogFits(const char *name)
    {
        for (const QString &language : languages()) {
            Dialog dialog(language);
            dialog.templateNameEdit()->setText(QStringLiteral("Customer master"));
            dialog.fileNameEdit()->setText(QStringLiteral("CustomerMaster"));
            expectFits(dialog, name, language);
        }
    }

    static QStringList languages()
    {
        return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("cz")};
    }
};

TEST_F(TemplatesLayoutTest, WindowNothingClipped)
{
    for (const QString &language : languages()) {
        // The window installs no catalogue of its own: the main window's is in use.
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral(":/languages/") + language));
        QCoreApplication::installTranslator(&catalogue);
        TemplatesWidget window(language);
        expectFits(window, "TemplatesWidget", language);
    }
}

TEST_F(TemplatesLayoutTest, AddDialogNothingClipped) { expectDialogFits<AddTemplateDialog>("AddTemplateDialog"); }

TEST_F(TemplatesLayoutTest, EditDialogNothingClipped) { expectDialogFits<EditTemplateDialog>("EditTemplateDialog"); }
