#include "dialogs/ExtraWidgetDialog.h"
#include "dialogs/FormatWidgetDialog.h"
#include "dialogs/InputWidgetDialog.h"
#include "dialogs/OutputWidgetDialog.h"
#include "dialogs/PasswordWidgetDialog.h"

#include "DialogTestSupport.h"
#include "config/ConfigKeys.h"
#include "tests/support/EncryptedFixture.h"
#include "tests/support/TempConfigDir.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QToolButton>

#include <memory>

namespace {

// Every label, check box and button shows its whole text in every interface language: the
// translations must fit the fixed geometry of the forms. With PELGANO_SCREENSHOT_DIR set, each
// dialog is also saved there as <class>-<language>.png for a look by eye.
template <class Dialog>
void expectNothingClipped(const char *name)
{
    TempConfigDir home;
    EncryptedFixture data;
    ASSERT_TRUE(data.addTable(
        QStringLiteral("Countries"),
        {QStringLiteral("h"), QStringLiteral("h"), QStringLiteral("DE;Deutschland;Germany;Allemagne;Německo"),
         QStringLiteral("UK;Vereinigtes Königreich;United Kingdom;Royaume-Uni;Spojené království")}));
    ConfigRecord record = ConfigKeys::DefaultRecord();
    record.set(QStringLiteral("InputPath"), data.dir());
    record.set(QStringLiteral("CSVFile"), data.keyEnding());
    for (const QString &language : DialogTest::languages()) {
        auto dialog = std::make_unique<Dialog>(language);
        dialog->fill(record);
        const QFontInfo font(dialog->font());
        if (!font.family().contains(QLatin1String("Liberation Sans")) && font.family() != QLatin1String("Arial"))
            GTEST_SKIP() << "Arial or Liberation Sans is not installed (got " << font.family().toStdString() << ")";
        dialog->show();
        for (const QLabel *label : dialog->template findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            const QSize needed = label->sizeHint();
            EXPECT_LE(needed.width(), label->width())
                << name << " " << language.toStdString() << " " << label->objectName().toStdString() << " \""
                << label->text().toStdString() << "\"";
            EXPECT_LE(needed.height(), label->height() + 4) << name << " " << label->objectName().toStdString();
        }
        for (const QAbstractButton *button : dialog->template findChildren<QAbstractButton *>()) {
            if (button->text().isEmpty() || button->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // The small "..." buttons only need room for their text; the others for their frame too.
            const int needed = qobject_cast<const QToolButton *>(button)
                ? button->fontMetrics().horizontalAdvance(button->text())
                : button->sizeHint().width();
            EXPECT_LE(needed, button->width())
                << name << " " << language.toStdString() << " " << button->objectName().toStdString() << " \""
                << button->text().toStdString() << "\"";
        }
        const QByteArray dir = qgetenv("PELGANO_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            const QString code = language.right(2);
            dialog->grab().save(
                QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(name), code)));
        }
    }
}

TEST(DialogLayout, InputNothingClipped) { expectNothingClipped<InputWidgetDialog>("InputWidgetDialog"); }
TEST(DialogLayout, OutputNothingClipped) { expectNothingClipped<OutputWidgetDialog>("OutputWidgetDialog"); }
TEST(DialogLayout, FormatNothingClipped) { expectNothingClipped<FormatWidgetDialog>("FormatWidgetDialog"); }
TEST(DialogLayout, PasswordNothingClipped) { expectNothingClipped<PasswordWidgetDialog>("PasswordWidgetDialog"); }
TEST(DialogLayout, ExtraNothingClipped) { expectNothingClipped<ExtraWidgetDialog>("ExtraWidgetDialog"); }

} // namespace
