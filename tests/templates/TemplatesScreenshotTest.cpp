#include "TemplatesFixture.h"

#include "templates/AddTemplateDialog.h"
#include "templates/EditTemplateDialog.h"
#include "templates/TemplatesWidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>

using namespace TemplatesTest;

// Pictures of the window and both dialogs in every interface language, for
// a person to look at: run with PELGANO_SCREENSHOT_DIR set (under xvfb-run).
class TemplatesScreenshotTest : public TemplatesWindowTest
{
};

TEST_F(TemplatesScreenshotTest, WindowAndDialogsInEveryLanguage)
{
    const QString dir = qEnvironmentVariable("PELGANO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "PELGANO_SCREENSHOT_DIR not set";
    QDir().mkpath(dir);
    for (const QString &language :
         {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("cz")}) {
        // The main window installs the interface catalogue; the window takes its texts from it.
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral(":/languages/") + language));
        QCoreApplication::installTranslator(&catalogue);
        TemplatesWidget window(language);
        window.show();
        window.grab().save(dir + QStringLiteral("/templates-") + language + QStringLiteral(".png"));
        for (int kind = 0; kind < 2; ++kind) {
            std::unique_ptr<TemplateDialog> dialog;
            if (kind == 0)
                dialog = std::make_unique<AddTemplateDialog>(language);
            else
                dialog = std::make_unique<EditTemplateDialog>(language);
            dialog->templateNameEdit()->setText(QStringLiteral("Customer master"));
            dialog->fileNameEdit()->setText(QStringLiteral("CustomerMaster"));
            dialog->show();
            dialog->grab().save(dir + (kind == 0 ? QStringLiteral("/add-") : QStringLiteral("/edit-")) + language
                                + QStringLiteral(".png"));
            dialog->close();
        }
    }
}
