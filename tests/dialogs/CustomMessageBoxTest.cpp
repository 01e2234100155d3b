/*
 * Drives CustomMessageBox in two ways. Most tests build the box directly and read its children, or
 * show it without exec() and act on it with simulated input, then check result() and visibility.
 * The last test calls exec(), which takes its answer from ModalSeam and leaves a record there
 * instead of opening a window. The seam's queue and records are shared static state, so that test
 * empties the records before and after its run.
 */
#include "dialogs/CustomMessageBox.h"

#include "platform/ModalSeam.h"

#include "tests/support/RequireChild.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

TEST(CustomMessageBox, ShowsTitleTextIconAndOneOkButton)
{
    CustomMessageBox box(QStringLiteral("Pelgano"), QStringLiteral("Template saved"), QStringLiteral("greenok"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Pelgano"));
    EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
    EXPECT_GE(box.minimumSize().width(), 250);
    EXPECT_GE(box.minimumSize().height(), 70);
    // The search covers the whole child tree, so a second push button nested anywhere in the box
    // would fail the count below.
    const auto buttons = box.findChildren<QPushButton *>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("OK"));
    EXPECT_EQ(requireChild<QLabel>(&box, QStringLiteral("textLabel"))->text(), QStringLiteral("Template saved"));
    const QLabel *icon = requireChild<QLabel>(&box, "iconLabel");
    EXPECT_EQ(icon->pixmap().size(), QSize(64, 64));
}

TEST(CustomMessageBox, UnknownOrNoIconShowsNone)
{
    // A name without an icon and no name at all must both leave the label present with a null
    // pixmap; the name is streamed so that a failure tells which of the two went wrong.
    for (const char *name : {"nosuchicon", ""}) {
        CustomMessageBox box(QStringLiteral("T"), QStringLiteral("x"), QString::fromLatin1(name));
        EXPECT_TRUE(requireChild<QLabel>(&box, QStringLiteral("iconLabel"))->pixmap().isNull()) << name;
    }
}

TEST(CustomMessageBox, LongTextWrapsShortTextKeepsMinimum)
{
    CustomMessageBox shortBox(QStringLiteral("T"), QStringLiteral("x"), QStringLiteral("redcross"));
    shortBox.show();
    EXPECT_GE(shortBox.width(), 250);
    EXPECT_GE(shortBox.height(), 70);
    // 200 times "word " makes 1000 characters. On a single line they would need far more than 1000
    // pixels, so the width limit below holds only if the text really wraps.
    const QString longText = QStringLiteral("word ").repeated(200);
    CustomMessageBox longBox(QStringLiteral("T"), longText, QStringLiteral("redcross"));
    EXPECT_TRUE(requireChild<QLabel>(&longBox, QStringLiteral("textLabel"))->wordWrap());
    longBox.show();
    EXPECT_LT(longBox.width(), 1000);
}

// The box's own buttons and keys, on the box shown without modality: a modal run under test
// goes to the seam.
TEST(CustomMessageBox, OkAcceptsEscapeAndCloseReject)
{
    struct Case
    {
        const char *name;
        std::function<void(CustomMessageBox &)> act;
        int result;
    };
    const Case cases[] = {
        {"OK", [](CustomMessageBox &b) { QTest::mouseClick(requireChild<QPushButton>(&b, QString()), Qt::LeftButton); },
         QDialog::Accepted},
        {"Return", [](CustomMessageBox &b) { QTest::keyClick(&b, Qt::Key_Return); }, QDialog::Accepted},
        {"Escape", [](CustomMessageBox &b) { QTest::keyClick(&b, Qt::Key_Escape); }, QDialog::Rejected},
        {"close", [](CustomMessageBox &b) { b.close(); }, QDialog::Rejected},
    };
    for (const Case &c : cases) {
        CustomMessageBox box(QStringLiteral("T"), QStringLiteral("x"), QStringLiteral("greenok"));
        // -1 is neither Accepted (1) nor Rejected (0). Without it an action that did nothing could
        // pass as a rejection, because a new QDialog starts with result 0.
        box.setResult(-1);
        box.show();
        // The simulated input needs a window that is really on screen. A failed assertion here
        // ends the whole test, so the remaining cases do not run either.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box)) << c.name;
        c.act(box);
        EXPECT_EQ(box.result(), c.result) << c.name;
        EXPECT_FALSE(box.isVisible()) << c.name;
    }
}

TEST(CustomMessageBox, SeamAnswersWithoutShowingAndRecords)
{
    ModalSeam::clearRecorded();
    // Answers are queued and used up in order: the Accepted one goes to the box that runs exec()
    // first, the Rejected one to the second, and the pending count falls from 2 to 0. Swapping the
    // two exec() calls would break the expectations.
    ModalSeam::setNextAnswer(QDialog::Accepted, QStringLiteral("one"));
    ModalSeam::setNextAnswer(QDialog::Rejected);
    EXPECT_EQ(ModalSeam::pendingAnswers(), 2);
    CustomMessageBox first(QStringLiteral("Pelgano"), QStringLiteral("one"), QStringLiteral("greenok"));
    CustomMessageBox second(QStringLiteral("Wichtig"), QStringLiteral("two"), QStringLiteral("redcross"));
    EXPECT_EQ(first.exec(), QDialog::Accepted);
    EXPECT_EQ(second.exec(), QDialog::Rejected);
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(ModalSeam::pendingAnswers(), 0);
    ASSERT_EQ(ModalSeam::recorded().size(), 2);
    // This refers into the seam's own list, so it must not be read after the clearRecorded() at
    // the end.
    const ModalSeam::Shown &shown = ModalSeam::recorded()[0];
    EXPECT_EQ(shown.title, QStringLiteral("Pelgano"));
    EXPECT_EQ(shown.text, QStringLiteral("one"));
    EXPECT_EQ(shown.icon, QStringLiteral("greenok"));
    EXPECT_EQ(shown.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(shown.defaultButton, QStringLiteral("OK"));
    EXPECT_EQ(ModalSeam::recorded()[1].title, QStringLiteral("Wichtig"));
    EXPECT_EQ(ModalSeam::recorded()[1].icon, QStringLiteral("redcross"));
    // Leaves no records behind for later tests in the same process; onModal() quotes the last
    // recorded box when it reports a dialog left open.
    ModalSeam::clearRecorded();
    EXPECT_TRUE(ModalSeam::recorded().isEmpty());
}

} // namespace
