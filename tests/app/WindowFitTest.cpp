// On a laptop's screen of 1366 x 768 every window of the program opens inside the available
// area, title bar included, with its buttons in view, in every interface language. The test
// runs on an offscreen screen of that size (laptop-screen.json beside it in the build).

#include "dialogs/WindowFit.h"
#include "app/MainWindow.h"
#include "config/ConfigKeys.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/CNamesWidgetDialog.h"
#include "dialogs/ColumnsWidgetDialog.h"
#include "dialogs/CustomMessageBox.h"
#include "dialogs/ExtraWidgetDialog.h"
#include "dialogs/FormatWidgetDialog.h"
#include "dialogs/InputWidgetDialog.h"
#include "dialogs/NegativeWidgetDialog.h"
#include "dialogs/OutputWidgetDialog.h"
#include "dialogs/PDFView.h"
#include "dialogs/PasswordWidgetDialog.h"
#include "engine/rundialog/RunClassDialog.h"
#include "platform/ModalSeam.h"
#include "resources/PelganoResources.h"
#include "templates/AddTemplateDialog.h"
#include "templates/EditTemplateDialog.h"
#include "templates/TemplatesWidget.h"

#include "tests/support/LayoutCheck.h"
#include "tests/support/TempConfigDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPdfView>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTest>

#include <functional>
#include <memory>

namespace {

const char *const languages[] = {"en", "de", "fr", "cz"};

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// WINDOW, shown, lies in the available area with its frame (where none is known, a title bar
// of 30 pixels and borders of 4), and each of its push buttons is whole and not cut by a scrolled part.
void expectFits(QWidget &window, const QString &what)
{
    window.show();
    // Under X the window manager frames and places the window a moment later.
    QTest::qWait(QGuiApplication::platformName() == QLatin1String("xcb") ? 300 : 0);
    const QRect area = window.screen()->availableGeometry();
    const QRect framed = window.frameGeometry() != window.geometry()
        ? window.frameGeometry()
        : window.geometry().marginsAdded(QMargins(4, 30, 4, 4));
    // A dialog is placed by the program (centred); a main window by the window manager, which
    // needs only room for it.
    const bool placed = qobject_cast<QDialog *>(&window) || window.testAttribute(Qt::WA_Moved);
    EXPECT_TRUE(placed ? area.contains(framed) : framed.width() <= area.width() && framed.height() <= area.height())
        << what.toStdString() << ": " << rectText(framed).toStdString() << " with its frame, the screen offers "
        << rectText(area).toStdString();
    int buttons = 0;
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(&window))
            continue;
        ++buttons;
        const QRect onWindow(button->mapTo(&window, QPoint(0, 0)), button->size());
        EXPECT_TRUE(window.rect().contains(onWindow))
            << what.toStdString() << ": " << button->objectName().toStdString() << " at "
            << rectText(onWindow).toStdString() << " outside the window " << rectText(window.rect()).toStdString();
        EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect())
            << what.toStdString() << ": " << button->objectName().toStdString() << " is cut";
    }
    EXPECT_GT(buttons, 0) << what.toStdString() << " shows no button";
    window.hide();
}

class WindowFitTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        PelganoResources::init();
        static WindowFit fit;
        qApp->installEventFilter(&fit);
    }

    void SetUp() override
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->availableGeometry().size(), QSize(1366, 768))
            << "run with QT_QPA_PLATFORM=offscreen:configfile=laptop-screen.json, as ctest does";
        ASSERT_TRUE(home.isValid());
        ModalSeam::setAcknowledgeMessages(true);
    }

    // The preview of a finished run of FORMAT on the shipped data set.
    std::unique_ptr<RunClassDialog> preview(const QString &language, const QString &format)
    {
        QDir().mkpath(home.root() + QStringLiteral("/out"));
        record = ConfigKeys::DefaultRecord();
        record.set(QStringLiteral("InputPath"), QStringLiteral(PELGANO_RUNTIME_DIR "/TestData"));
        record.set(QStringLiteral("OutputPath"), home.root() + QStringLiteral("/out"));
        record.set(QStringLiteral("NumberRecords"), qint64(1200));
        record.set(QStringLiteral("Dataset"), QStringLiteral("DE"));
        record.set(QStringLiteral("OutputFormat"), format);
        auto dialog = std::make_unique<RunClassDialog>(language, home.root() + QStringLiteral("/out/run.log"), record);
        dialog->Run(false);
        if (!dialog->closeResult())
            return nullptr;
        dialog->NewView();
        return dialog;
    }

    TempConfigDir home;
    ConfigRecord record;
};

template <class Dialog>
void expectDialogFits(const char *name)
{
    for (const char *code : languages) {
        Dialog dialog(QStringLiteral(":/languages/") + QLatin1String(code));
        expectFits(dialog, QStringLiteral("%1 (%2)").arg(QLatin1String(name), QLatin1String(code)));
    }
}

TEST_F(WindowFitTest, SettingsDialogsFit)
{
    expectDialogFits<InputWidgetDialog>("InputWidgetDialog");
    expectDialogFits<OutputWidgetDialog>("OutputWidgetDialog");
    expectDialogFits<FormatWidgetDialog>("FormatWidgetDialog");
    expectDialogFits<PasswordWidgetDialog>("PasswordWidgetDialog");
    expectDialogFits<ExtraWidgetDialog>("ExtraWidgetDialog");
    expectDialogFits<NegativeWidgetDialog>("NegativeWidgetDialog");
    expectDialogFits<ColumnsWidgetDialog>("ColumnsWidgetDialog");
    expectDialogFits<CNamesWidgetDialog>("CNamesWidgetDialog");
    expectDialogFits<AboutDialog>("AboutDialog");
}

// The negative test cases dialog is taller than the area: its rows scroll, OK and Cancel stay.
TEST_F(WindowFitTest, TheNegativeDialogScrollsItsRowsAndKeepsItsButtons)
{
    NegativeWidgetDialog dialog(QStringLiteral(":/languages/de"));
    dialog.show();
    auto *scroll = dialog.findChild<QScrollArea *>();
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->widget()->height(), 699);
    EXPECT_TRUE(scroll->widget()->findChild<QWidget *>(QStringLiteral("MinUUID")));
    EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("OkButton"))->parentWidget(), &dialog);
    EXPECT_LT(dialog.height(), 749);
    EXPECT_EQ(dialog.width(), 840 + dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &dialog));
}

TEST_F(WindowFitTest, TemplateWindowsFit)
{
    for (const char *code : languages) {
        AddTemplateDialog add(QStringLiteral(":/languages/") + QLatin1String(code));
        expectFits(add, QStringLiteral("AddTemplateDialog (%1)").arg(QLatin1String(code)));
        EditTemplateDialog edit(QStringLiteral(":/languages/") + QLatin1String(code));
        expectFits(edit, QStringLiteral("EditTemplateDialog (%1)").arg(QLatin1String(code)));
        TemplatesWidget templates{QString::fromLatin1(code)};
        expectFits(templates, QStringLiteral("TemplatesWidget (%1)").arg(QLatin1String(code)));
    }
    ModalSeam::clearRecorded();
}

TEST_F(WindowFitTest, MainWindowAndDocumentViewerFit)
{
    MainWindow window;
    for (const char *code : languages) {
        window.set_language(QStringLiteral(":/languages/") + QLatin1String(code));
        expectFits(window, QStringLiteral("MainWindow (%1)").arg(QLatin1String(code)));
    }
    window.set_language(QStringLiteral(":/languages/en"));
    // The viewer has no button: its page view gives up the height the screen lacks.
    PDFView viewer(QStringLiteral("de"), QStringLiteral(PELGANO_RUNTIME_DIR "/Documentation/documentation-de.pdf"));
    viewer.show();
    const QRect area = viewer.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(viewer.geometry().marginsAdded(QMargins(4, 30, 4, 4))))
        << rectText(viewer.geometry()).toStdString();
    EXPECT_TRUE(viewer.rect().contains(viewer.view()->geometry())) << rectText(viewer.view()->geometry()).toStdString();
}

// The preview of a text result and of a workbook: the table and the text give up the height,
// OK stays below them.
TEST_F(WindowFitTest, ResultPreviewFits)
{
    for (const char *format : {"CSV", "Excel"}) {
        for (const char *code : languages) {
            std::unique_ptr<RunClassDialog> dialog =
                preview(QStringLiteral(":/languages/") + QLatin1String(code), QLatin1String(format));
            ASSERT_TRUE(dialog) << format;
            expectFits(*dialog, QStringLiteral("preview %1 (%2)").arg(QLatin1String(format), QLatin1String(code)));
            const QWidget *ok = dialog->findChild<QPushButton *>(QStringLiteral("OKButton"));
            const QWidget *table = dialog->findChild<QWidget *>(QStringLiteral("ResultTable"));
            ASSERT_TRUE(ok && table);
            EXPECT_EQ(table->parentWidget(), dialog.get()) << "the table scrolls itself";
            EXPECT_LT(table->geometry().bottom(), dialog->height());
            if (QLatin1String(format) == QLatin1String("CSV")) {
                const QWidget *browser = dialog->findChild<QWidget *>(QStringLiteral("ResultBrowser"));
                EXPECT_LT(browser->geometry().bottom(), ok->y());
            }
        }
    }
}

// A small box is wide enough for a window manager to show its whole title beside its icon and
// buttons, in every language: the generation's "No country selected" (a toolkit message box
// that sizes itself) and the program's own message box with the same title.
TEST_F(WindowFitTest, SmallBoxesShowTheirWholeTitle)
{
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    // A window manager's icon and three buttons beside the title.
    constexpr int controls = 120;
    QStringList titles;
    QString code;
    const auto look = [&](QObject *object) {
        auto *box = qobject_cast<QWidget *>(object);
        ASSERT_NE(box, nullptr);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        const QString title = box->windowTitle();
        titles << title;
        EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(title) + controls)
            << title.toStdString() << ": " << box->width() << " px";
        QTest::qWait(QGuiApplication::platformName() == QLatin1String("xcb") ? 300 : 0);
        LayoutCheck::saveScreenshot(*box, QStringLiteral("nocountry-%1-%2").arg(titles.size()).arg(code));
        box->hide();
    };
    for (const char *language : languages) {
        code = QLatin1String(language);
        SCOPED_TRACE(language);
        titles.clear();
        ConfigRecord noCountry = ConfigKeys::DefaultRecord();
        noCountry.set(QStringLiteral("InputPath"), QStringLiteral(PELGANO_RUNTIME_DIR "/TestData"));
        noCountry.set(QStringLiteral("OutputPath"), home.root());
        noCountry.set(QStringLiteral("Dataset"), QString());
        RunClassDialog dialog(QStringLiteral(":/languages/") + code, home.root() + QStringLiteral("/run.log"),
                              noCountry);
        ModalSeam::clearRecorded();
        ModalSeam::setNextAnswer(QMessageBox::Ok, QString(), look);
        dialog.Run(true);
        ASSERT_EQ(ModalSeam::recorded().size(), 1);
        EXPECT_FALSE(ModalSeam::recorded().at(0).text.isEmpty()); // "No country selected"
        CustomMessageBox own(ModalSeam::recorded().at(0).title, ModalSeam::recorded().at(0).text, QString());
        ModalSeam::setNextAnswer(QDialog::Accepted, QString(), look);
        own.exec();
        ASSERT_EQ(titles.size(), 2);
        EXPECT_EQ(titles.at(1), titles.at(0));
    }
    ModalSeam::clearRecorded();
}

// Pictures of the whole screen with each window on it, as a window manager frames them: run
// under X (xvfb-run -s "-screen 0 1366x768x24" with a window manager such as openbox, and
// QT_QPA_PLATFORM=xcb) with PELGANO_SCREENSHOT_DIR naming where they go; ImageMagick's import
// takes them.
TEST_F(WindowFitTest, ScreenshotsUnderAWindowManager)
{
    const QString dir = qEnvironmentVariable("PELGANO_SCREENSHOT_DIR");
    if (dir.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "set PELGANO_SCREENSHOT_DIR=DIR and run under X with a window manager";
    QDir().mkpath(dir);
    ConfigRecord filled = ConfigKeys::DefaultRecord();
    filled.set(QStringLiteral("InputPath"), QStringLiteral(PELGANO_RUNTIME_DIR "/TestData"));
    const auto shoot = [&dir](QWidget &window, const QString &name) {
        window.show();
        window.raise();
        QTest::qWait(600);
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"),
                           dir + QLatin1Char('/') + name + QStringLiteral(".png")});
        window.hide();
    };
    for (const char *code : languages) {
        const QString language = QStringLiteral(":/languages/") + QLatin1String(code);
        const QString suffix = QLatin1Char('-') + QLatin1String(code);
        const auto settings = [&](auto &&dialog, const char *name) {
            dialog.fill(filled);
            shoot(dialog, QLatin1String(name) + suffix);
        };
        settings(InputWidgetDialog(language), "input");
        settings(OutputWidgetDialog(language), "output");
        settings(FormatWidgetDialog(language), "format");
        settings(PasswordWidgetDialog(language), "password");
        settings(ExtraWidgetDialog(language), "extra");
        settings(NegativeWidgetDialog(language), "negative");
        settings(ColumnsWidgetDialog(language), "columns");
        CNamesWidgetDialog names(language);
        names.set_config(filled);
        shoot(names, QStringLiteral("cnames") + suffix);
        AboutDialog about(language);
        shoot(about, QStringLiteral("about") + suffix);
        MainWindow window;
        window.set_language(language);
        shoot(window, QStringLiteral("mainwindow") + suffix);
        // The toolkit's file chooser in the language the main window switched it to.
        QFileDialog chooser(nullptr, QStringLiteral("Open file"), QStringLiteral(PELGANO_RUNTIME_DIR));
        chooser.setOption(QFileDialog::DontUseNativeDialog);
        shoot(chooser, QStringLiteral("chooser") + suffix);
        ConfigRecord noCountry = filled;
        noCountry.set(QStringLiteral("OutputPath"), home.root());
        noCountry.set(QStringLiteral("Dataset"), QString());
        RunClassDialog stopped(language, home.root() + QStringLiteral("/run.log"), noCountry);
        ModalSeam::setNextAnswer(QMessageBox::Ok, QString(), [&](QObject *box) {
            shoot(*qobject_cast<QWidget *>(box), QStringLiteral("nocountry") + suffix);
        });
        stopped.Run(true);
        TemplatesWidget templates{QString::fromLatin1(code)};
        shoot(templates, QStringLiteral("templates") + suffix);
        AddTemplateDialog add(language);
        shoot(add, QStringLiteral("addtemplate") + suffix);
        window.set_language(QStringLiteral(":/languages/en"));
        for (const char *format : {"CSV", "Excel"}) {
            std::unique_ptr<RunClassDialog> dialog = preview(language, QLatin1String(format));
            ASSERT_TRUE(dialog);
            shoot(*dialog, QStringLiteral("preview-%1").arg(QLatin1String(format)) + suffix);
        }
        PDFView viewer(QLatin1String(code), QStringLiteral(PELGANO_RUNTIME_DIR "/Documentation/documentation.pdf"));
        shoot(viewer, QStringLiteral("viewer") + suffix);
    }
    ModalSeam::clearRecorded();
}

} // namespace
