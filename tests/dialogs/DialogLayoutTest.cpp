/*
 * Shows each dialog in each interface language and lets LayoutCheck look for clipped and
 * overlapping texts. The dialogs that are filled from a record share one template, which prepares
 * the record once and then builds, fills, shows and measures a new dialog per language.
 * AboutDialog needs no record and has its own loop. Findings are reported with EXPECT, so a fault
 * in one language does not hide those in the next.
 */
#include "dialogs/AboutDialog.h"
#include "dialogs/CNamesWidgetDialog.h"
#include "dialogs/ColumnsWidgetDialog.h"
#include "dialogs/ExtraWidgetDialog.h"
#include "dialogs/FormatWidgetDialog.h"
#include "dialogs/InputWidgetDialog.h"
#include "dialogs/NegativeWidgetDialog.h"
#include "dialogs/OutputWidgetDialog.h"
#include "dialogs/PasswordWidgetDialog.h"

#include "config/ConfigKeys.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/support/EncryptedFixture.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/TempConfigDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every label, check box and button shows its whole text in every interface language, and no
// text runs into a neighbouring widget: the translations must fit the fixed geometry of the
// forms. With PELGANO_SCREENSHOT_DIR set, each
// dialog is also saved there as <class>-<language>.png for a look by eye.
template <class Dialog>
void expectNothingClipped(const char *name)
{
    TempConfigDir home;
    // Declared outside the loop because the record below keeps this fixture's directory and key
    // ending, which the dialogs are filled from in every round.
    EncryptedFixture data;
    // Each country entry holds a code followed by its German, English, French and Czech name, so
    // there is a name for all four interface languages. If the table cannot be written, the
    // assertion leaves this function before a dialog is built.
    ASSERT_TRUE(data.addTable(
        QStringLiteral("Countries"),
        {QStringLiteral("h"), QStringLiteral("h"), QStringLiteral("DE;Deutschland;Germany;Allemagne;Německo"),
         QStringLiteral("UK;Vereinigtes Königreich;United Kingdom;Royaume-Uni;Spojené království")}));
    ConfigRecord record = ConfigKeys::DefaultRecord();
    record.set(QStringLiteral("InputPath"), data.dir());
    record.set(QStringLiteral("CSVFile"), data.keyEnding());
    for (const QString &language : DialogTest::languages()) {
        // The language is given to the constructor, so each round needs its own dialog; the
        // previous one is destroyed at the end of its round.
        auto dialog = std::make_unique<Dialog>(language);
        dialog->fill(record);
        QString family;
        // Text widths depend on the font, so with a substitute font the checks would report faults
        // the forms do not have. The skip returns from this function and thereby drops the
        // remaining languages too.
        if (!LayoutCheck::hasFormFont(*dialog, &family))
            GTEST_SKIP() << "Arial or Liberation Sans is not installed (got " << family.toStdString() << ")";
        // Must come before the measurements: Qt applies the final style and activates pending
        // layouts when a widget is shown.
        dialog->show();
        const QStringList clipped = LayoutCheck::clippedTexts(*dialog);
        EXPECT_TRUE(clipped.isEmpty()) << name << " " << language.toStdString() << ":\n"
                                       << clipped.join(QLatin1Char('\n')).toStdString();
        const QStringList overlapping = LayoutCheck::overlappingTexts(*dialog);
        EXPECT_TRUE(overlapping.isEmpty()) << name << " " << language.toStdString() << ":\n"
                                           << overlapping.join(QLatin1Char('\n')).toStdString();
        // The last two characters of the path are the language code: ":/languages/de" with
        // "InputWidgetDialog" gives "InputWidgetDialog-de".
        LayoutCheck::saveScreenshot(*dialog, QStringLiteral("%1-%2").arg(QLatin1String(name), language.right(2)));
    }
}

TEST(DialogLayout, AboutNothingClipped)
{
    for (const QString &language : DialogTest::languages()) {
        AboutDialog dialog(language);
        dialog.show();
        // Both lists are joined, so one failure message names the clipped and the overlapping
        // texts of a language together.
        const QStringList faults = LayoutCheck::clippedTexts(dialog) + LayoutCheck::overlappingTexts(dialog);
        EXPECT_TRUE(faults.isEmpty()) << language.toStdString() << ":\n"
                                      << faults.join(QLatin1Char('\n')).toStdString();
    }
}

// The class name is passed again as text because it starts the failure messages and the screenshot
// names; keep it equal to the template argument.
TEST(DialogLayout, InputNothingClipped) { expectNothingClipped<InputWidgetDialog>("InputWidgetDialog"); }
TEST(DialogLayout, OutputNothingClipped) { expectNothingClipped<OutputWidgetDialog>("OutputWidgetDialog"); }
TEST(DialogLayout, FormatNothingClipped) { expectNothingClipped<FormatWidgetDialog>("FormatWidgetDialog"); }
TEST(DialogLayout, PasswordNothingClipped) { expectNothingClipped<PasswordWidgetDialog>("PasswordWidgetDialog"); }
TEST(DialogLayout, ExtraNothingClipped) { expectNothingClipped<ExtraWidgetDialog>("ExtraWidgetDialog"); }
TEST(DialogLayout, NegativeNothingClipped) { expectNothingClipped<NegativeWidgetDialog>("NegativeWidgetDialog"); }
TEST(DialogLayout, ColumnsNothingClipped) { expectNothingClipped<ColumnsWidgetDialog>("ColumnsWidgetDialog"); }
TEST(DialogLayout, CNamesNothingClipped) { expectNothingClipped<CNamesWidgetDialog>("CNamesWidgetDialog"); }

} // namespace
