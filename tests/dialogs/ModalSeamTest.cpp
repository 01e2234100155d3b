/*
 * Answers modal boxes and file choosers from a queue filled beforehand, so no test waits for a
 * user. Tests queue answers, run a box or chooser, then compare its result, the record of what it
 * would have shown and the list of faults. Queue, records and faults are static state shared by
 * the tests, so order matters: an answer must be queued before its box runs, and records must be
 * read before takeFaults(), which hands over the faults and leaves queue and records empty.
 */
#include "platform/ModalSeam.h"

#include "dialogs/CustomMessageBox.h"
#include "dialogs/DirectoryChooser.h"
#include "dialogs/QuestionBox.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <functional>

namespace {

// A plain QMessageBox knows nothing of the seam, so the real exec() is passed in as a callback for
// the seam to call or leave out. The callback holds a reference to the local box, which is fine as
// it is used before this function returns.
int runPlain(QMessageBox::Icon icon, const QString &title, const QString &text, const QString &detail = QString())
{
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.setInformativeText(detail);
    return ModalSeam::exec(box, [&box] { return box.exec(); });
}

// Gives true for Yes and false for No, and also false when the seam has no usable answer. A false
// result alone therefore does not tell a refusal from a missing answer; the callers look at the
// faults as well.
bool askDelete()
{
    QuestionBox box(QMessageBox::Question, QStringLiteral("Pelgano"), QStringLiteral("Delete?"), QStringLiteral("Ja"),
                    QStringLiteral("Nein"));
    box.setDefaultButton(QMessageBox::No);
    return box.ask();
}

// Every box and chooser takes the next answer of the one queue, is not shown, and is recorded
// with what it would have shown.
TEST(ModalSeam, BoxesAndChoosersTakeTheirAnswersInTurnAndAreRecorded)
{
    // The records are checked below by count and position, so leftovers of an earlier test would
    // shift them.
    ModalSeam::clearRecorded();
    // The optional text says which box the answer is meant for. It may match the box's text, as
    // here, or its title or caption, as in the last answer and the chooser's; without a text, as
    // for the plain Ok, the answer fits whichever box comes next.
    ModalSeam::setNextAnswer(QMessageBox::Yes, QStringLiteral("Keys missing"));
    ModalSeam::setNextFileName(QStringLiteral("/chosen.json"), QStringLiteral("Open file"));
    ModalSeam::setNextAnswer(QMessageBox::Ok);
    ModalSeam::setNextAnswer(QDialog::Rejected, QStringLiteral("Pelgano"));

    QuestionBox question(QMessageBox::NoIcon, QStringLiteral("Configuration check"), QStringLiteral("Keys missing"),
                         QStringLiteral("Oui"), QStringLiteral("Non"));
    question.setList({QStringLiteral("Language"), QStringLiteral("OutputPath")}, QStringLiteral("Continue?"));
    question.setDefaultButton(QMessageBox::No);
    EXPECT_TRUE(question.ask());
    EXPECT_FALSE(question.isVisible());
    // The result must be the queued name and neither the start directory nor the fallback.
    EXPECT_EQ(DirectoryChooser::chooseFile(QStringLiteral("Open file"), QStringLiteral("/start"),
                                           QStringLiteral(" Config files (*.json)"), QStringLiteral("/fallback")),
              QStringLiteral("/chosen.json"));
    EXPECT_EQ(runPlain(QMessageBox::Critical, QStringLiteral("Pelgano"), QStringLiteral("Not saved."),
                       QStringLiteral("/x/Pelgano.json")),
              QMessageBox::Ok);
    // CustomMessageBox goes through the seam in its own exec(), so unlike the plain box it needs
    // no wrapper.
    CustomMessageBox box(QStringLiteral("Pelgano"), QStringLiteral("Template saved"), QStringLiteral("greenok"));
    EXPECT_EQ(box.exec(), QDialog::Rejected);
    EXPECT_EQ(ModalSeam::pendingAnswers(), 0);

    const QList<ModalSeam::Shown> &shown = ModalSeam::recorded();
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0].title, QStringLiteral("Configuration check"));
    EXPECT_EQ(shown[0].detail, QStringLiteral("Continue?"));
    // NoIcon is recorded as an empty string, other standard icons by their name, and a
    // CustomMessageBox by the icon name it was given.
    EXPECT_EQ(shown[0].icon, QString());
    EXPECT_EQ(shown[0].buttons, (QStringList{QStringLiteral("Oui"), QStringLiteral("Non")}));
    // Buttons are recorded by their label, so the default No appears here as "Non".
    EXPECT_EQ(shown[0].defaultButton, QStringLiteral("Non"));
    EXPECT_EQ(shown[0].list, QStringLiteral("Language\nOutputPath"));
    EXPECT_TRUE(shown[1].chooser);
    EXPECT_EQ(shown[1].caption(), QStringLiteral("Open file"));
    EXPECT_EQ(shown[1].start(), QStringLiteral("/start"));
    EXPECT_EQ(shown[1].filter(), QStringLiteral(" Config files (*.json)"));
    EXPECT_EQ(shown[2].icon, QStringLiteral("Critical"));
    EXPECT_EQ(shown[2].text, QStringLiteral("Not saved."));
    EXPECT_EQ(shown[2].detail, QStringLiteral("/x/Pelgano.json"));
    EXPECT_EQ(shown[2].buttons.size(), 1);
    EXPECT_FALSE(shown[2].chooser);
    EXPECT_EQ(shown[3].icon, QStringLiteral("greenok"));
    EXPECT_TRUE(ModalSeam::takeFaults().isEmpty());
}

// What would have hung or passed by chance is a fault with a message; nothing is shown and the
// box is answered as cancelled.
TEST(ModalSeam, UnaskedBoxesStrayAndUnusedAnswersAreFaults)
{
    struct Case
    {
        const char *name;
        std::function<void()> run;
        QStringList faults; // a part of each fault, in order
    };
    const Case cases[] = {
        {"a question nobody answers",
         [] { EXPECT_FALSE(askDelete()); },
         {QStringLiteral("the box \"Pelgano\": \"Delete?\" came with no answer queued")}},
        {"a chooser nobody answers",
         [] {
             EXPECT_EQ(DirectoryChooser::chooseDirectory(QStringLiteral("Choose"), QStringLiteral("/s"),
                                                         QStringLiteral("/kept")),
                       QStringLiteral("/kept"));
         },
         {QStringLiteral("the chooser \"Choose\" at \"/s\" came with no answer queued")}},
        {"an answer meant for another box",
         [] {
             ModalSeam::setNextAnswer(QMessageBox::Yes, QStringLiteral("Reset?"));
             EXPECT_TRUE(askDelete());
         },
         {QStringLiteral("the answer queued for \"Reset?\" went to the box \"Pelgano\": \"Delete?\"")}},
        {"an answer the box has no button for",
         [] {
             // QDialog::Accepted is 1, which is no button code of a Yes/No box: those are 16384
             // for Yes and 65536 for No. The answer is refused and the box counts as cancelled.
             ModalSeam::setNextAnswer(QDialog::Accepted);
             EXPECT_FALSE(askDelete());
         },
         {QStringLiteral("has no button for the answer 1")}},
        {"a box where a chooser's answer waits",
         [] {
             // Two faults come from one mistake: the box finds a chooser's answer at the head of
             // the queue and must not take it, and the file name left there is then reported as
             // unused.
             ModalSeam::setNextFileName(QStringLiteral("/f"));
             EXPECT_FALSE(askDelete());
         },
         {QStringLiteral("(a chooser's answer is next)"), QStringLiteral("the file name \"/f\" queued")}},
        {"an answer nothing used",
         [] { ModalSeam::setNextAnswer(QMessageBox::No, QStringLiteral("Delete?")); },
         {QStringLiteral("the answer 65536 queued for \"Delete?\" was never asked for")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Drops whatever an earlier case or test left behind, so the count below belongs to this
        // case alone.
        ModalSeam::takeFaults();
        c.run();
        const QStringList faults = ModalSeam::takeFaults();
        // The sizes must agree before the loop, which uses the same index in both lists.
        ASSERT_EQ(faults.size(), c.faults.size()) << faults.join('\n').toStdString();
        for (int i = 0; i < faults.size(); ++i)
            EXPECT_TRUE(faults[i].contains(c.faults[i])) << faults[i].toStdString();
        EXPECT_EQ(ModalSeam::pendingAnswers(), 0);
        // Holds even for cases whose box was recorded, because takeFaults() above emptied the
        // records too.
        EXPECT_TRUE(ModalSeam::recorded().isEmpty());
    }
}

TEST(ModalSeam, AcknowledgingAnswersMessagesButNoQuestion)
{
    ModalSeam::setAcknowledgeMessages(true);
    CustomMessageBox message(QStringLiteral("Pelgano"), QStringLiteral("Configuration saved"),
                             QStringLiteral("greenok"));
    EXPECT_EQ(message.exec(), QDialog::Accepted);
    EXPECT_EQ(runPlain(QMessageBox::Information, QStringLiteral("Wichtig"), QStringLiteral("stopped")),
              QMessageBox::Ok);
    // Acknowledging covers boxes that only inform. A question offers a choice, so it still needs a
    // queued answer: it returns false and leaves the single fault checked below.
    EXPECT_FALSE(askDelete());
    ASSERT_EQ(ModalSeam::recorded().size(), 3);
    EXPECT_EQ(ModalSeam::recorded()[1].icon, QStringLiteral("Information"));
    const QStringList faults = ModalSeam::takeFaults();
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].contains(QStringLiteral("\"Delete?\" came with no answer"))) << faults[0].toStdString();

    // The next test starts without it.
    EXPECT_EQ(message.exec(), QDialog::Rejected);
    // The takeFaults() above also switched acknowledging off, so the same message is now
    // unanswered: it is rejected and adds one fault.
    EXPECT_EQ(ModalSeam::takeFaults().size(), 1);
}

// LOOK sees the box before the answer goes back: it may show it, measure it and press keys.
TEST(ModalSeam, LookSeesTheBoxItAnswers)
{
    bool defaultIsNo = false;
    // The lambda writes to a local of this test, which works because it runs inside askDelete()
    // below. A failed ASSERT_NE leaves only the lambda, not the test.
    ModalSeam::setNextAnswer(QMessageBox::No, QStringLiteral("Delete?"), [&](QObject *object) {
        auto *box = qobject_cast<QMessageBox *>(object);
        ASSERT_NE(box, nullptr);
        box->show();
        // Return presses the default button, so clickedButton() shows which one that is. The
        // queued answer is No as well, so askDelete() returning false would not prove it.
        QTest::keyClick(box, Qt::Key_Return);
        defaultIsNo = box->clickedButton() == box->button(QMessageBox::No);
    });
    EXPECT_FALSE(askDelete());
    EXPECT_TRUE(defaultIsNo);
    EXPECT_TRUE(ModalSeam::takeFaults().isEmpty());
}

// Outside tests the seam stands aside: a box without an answer runs, a chooser opens.
TEST(ModalSeam, OutsideTestsTheBoxRuns)
{
    // The switch is static. It is set back before the results are checked, since boxes of later
    // tests would otherwise really open and wait for a user.
    ModalSeam::setUnderTest(false);
    QMessageBox box(QMessageBox::Information, QStringLiteral("T"), QStringLiteral("x"), QMessageBox::Ok);
    int runs = 0;
    // The callback gives 42 on its first call and 43 on a second, so the result shows that its
    // value is passed through unchanged.
    const int result = ModalSeam::exec(box, [&runs] { return ++runs + 41; });
    // An empty optional tells the caller to open the real chooser; a queued name would come back
    // as a value.
    const std::optional<QString> chooser = ModalSeam::chosen(QStringLiteral("c"), QStringLiteral("/"), QString());
    ModalSeam::setUnderTest(true);
    EXPECT_EQ(result, 42);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(chooser.has_value());
    EXPECT_TRUE(ModalSeam::recorded().isEmpty());
    EXPECT_TRUE(ModalSeam::takeFaults().isEmpty());
}

} // namespace
