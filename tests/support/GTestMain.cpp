#include "platform/ModalSeam.h"
#include "tests/support/PrivateConfigBase.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

// No test shows a modal box or chooser: each answers through the modal seam. A box that came
// unasked, or an answer a test queued and nothing used, fails the test that left it.
class ModalSeamCheck : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override { ModalSeam::takeFaults(); }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        const QStringList faults = ModalSeam::takeFaults();
        EXPECT_TRUE(faults.isEmpty()) << "modal seam:\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    }
};

} // namespace

// Tests run under the offscreen platform; a QApplication lets widget code and
// translators work exactly as in the program.
int main(int argc, char **argv)
{
    PrivateConfigBase::install();
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ModalSeam::setUnderTest(true);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ModalSeamCheck);
    return RUN_ALL_TESTS();
}
