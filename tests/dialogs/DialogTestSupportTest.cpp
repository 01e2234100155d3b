// The dialog drivers themselves: a dialog an action leaves open fails its test at once
// instead of keeping the flow waiting until ctest gives up.
#include "tests/dialogs/DialogTestSupport.h"

#include "config/ConfigKeys.h"
#include "dialogs/ExtraWidgetDialog.h"
#include "platform/ModalSeam.h"
#include "tests/support/RequireChild.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QLineEdit>

namespace {

// OK refused (a field that holds no number): the dialog stays open after editAndOk's action.
TEST(DialogTestSupport, ADialogThatRefusesOkFailsAtOnceNamingItsBox)
{
    ConfigRecord record = ConfigKeys::DefaultRecord();
    const QByteArray before = DialogTest::bytesOf(record);
    ModalSeam::clearRecorded();
    ModalSeam::setNextAnswer();
    bool accepted = true;
    EXPECT_NONFATAL_FAILURE(accepted = DialogTest::editAndOk<ExtraWidgetDialog>(
                                record, QStringLiteral(":/languages/en"),
                                [](ExtraWidgetDialog &dialog) {
                                    requireChild<QLineEdit>(&dialog, "WorkingDays")->setText(QStringLiteral("3.5"));
                                }),
                            "ExtraWidgetDialog \"Extra Settings\" is still open after the test's action (it showed "
                            "the box \"The field \"+ x working days\" must hold a whole number.\")");
    EXPECT_FALSE(accepted);
    EXPECT_EQ(DialogTest::bytesOf(record), before);
}

// A way out that does not close the dialog (here: none taken) fails the same way.
TEST(DialogTestSupport, ADialogLeftOpenWithoutABoxFailsAtOnce)
{
    ConfigRecord record = ConfigKeys::DefaultRecord();
    ModalSeam::clearRecorded();
    DialogTest::onModal([](QWidget *) {});
    bool accepted = true;
    EXPECT_NONFATAL_FAILURE(accepted = ExtraWidgetDialog::edit(record, QStringLiteral(":/languages/en")),
                            "is still open after the test's action (it showed no box)");
    EXPECT_FALSE(accepted);
}

} // namespace
