/*
 * Stands between the program's modal windows and the screen. A box is read into a Shown through
 * its properties, a chooser's arguments fill one directly, and both then go through take() for a
 * queued answer and unanswered() for the case without one. The queue, the record, the faults and
 * the two switches live in one State without a lock, so calls must not overlap between threads. A
 * test queues answers before the window is asked for and ends with takeFaults().
 */
#include "platform/ModalSeam.h"

#include <QMetaProperty>
#include <QObject>
#include <QQueue>
#include <QVariant>

namespace {

// One queued reply; chooser tells which fields count. A box uses answer and look, a chooser uses
// name, and expected serves both.
struct Answer
{
    bool chooser = false;
    int answer = 0;
    QString name;
    QString expected;
    std::function<void(QObject *)> look;
};

struct State
{
    // Boxes and choosers share this queue, so answers must be queued in the order the windows
    // come, across both kinds.
    QQueue<Answer> queue;
    QList<ModalSeam::Shown> recorded;
    QStringList faults;
    bool underTest = false;
    bool acknowledge = false;
};

State &state()
{
    static State seam;
    return seam;
}

// The value of an enum or flags property of OBJECT, -1 when it has none of that name.
int enumProperty(const QObject &object, const char *name, QMetaProperty *property = nullptr)
{
    const int index = object.metaObject()->indexOfProperty(name);
    if (index < 0)
        return -1;
    const QMetaProperty found = object.metaObject()->property(index);
    // A property of the right name but another type counts as missing, since its number would mean
    // nothing to the callers.
    if (!found.isEnumType())
        return -1;
    if (property)
        *property = found;
    return found.read(&object).toInt();
}

QString iconOf(const QObject &box)
{
    const QVariant name = box.property("iconName");
    // A valid iconName wins even when it is empty; the toolkit's icon is asked only when the box
    // has no such property.
    if (name.isValid())
        return name.toString();
    QMetaProperty property;
    const int icon = enumProperty(box, "icon", &property);
    // Both 0 (a message box's NoIcon) and -1 (no icon property) give an empty name.
    return icon > 0 ? QString::fromLatin1(property.enumerator().valueToKey(icon)) : QString();
}

ModalSeam::Shown read(const QObject &box)
{
    ModalSeam::Shown shown;
    shown.title = box.property("windowTitle").toString();
    shown.text = box.property("text").toString();
    shown.detail = box.property("informativeText").toString();
    shown.icon = iconOf(box);
    for (const QObject *child : box.findChildren<QObject *>()) {
        // The class is tested by name because QAbstractButton belongs to the widgets library,
        // which this layer does not include.
        if (!child->inherits("QAbstractButton"))
            continue;
        const QString label = child->property("text").toString();
        shown.buttons.append(label);
        if (child->property("default").toBool())
            shown.defaultButton = label;
    }
    if (const QObject *list = box.findChild<QObject *>(QStringLiteral("listText")))
        shown.list = list->property("plainText").toString();
    return shown;
}

// A message box answers with one of its standard buttons, any other dialog accepts or rejects.
bool answers(const QObject &box, int answer)
{
    const int buttons = enumProperty(box, "standardButtons");
    // Without standardButtons the box is a plain dialog, whose results are 0 for rejected and 1
    // for accepted.
    if (buttons < 0)
        return answer == 0 || answer == 1;
    // Zero is ruled out first, as it would pass the mask test for every box. With Yes (0x4000) and
    // No (0x10000) the mask is 0x14000: Yes passes, while Cancel (0x400000) leaves 0 and fails.
    return answer != 0 && (buttons & answer) == answer;
}

// What a box with a single button answers when that button is pressed.
int onlyButton(const QObject &box)
{
    const int buttons = enumProperty(box, "standardButtons");
    // With one standard button the flags value is that button's own value, so Ok alone gives
    // 0x400; a plain dialog is accepted with 1.
    return buttons > 0 ? buttons : 1;
}

QString describe(const ModalSeam::Shown &shown)
{
    if (shown.chooser)
        return QStringLiteral("the chooser \"%1\" at \"%2\"").arg(shown.title, shown.text);
    return QStringLiteral("the box \"%1\": \"%2\"").arg(shown.title, shown.text);
}

void fault(const QString &text) { state().faults.append(text); }

// The queued answer of the next box or chooser, recorded with what it showed; nullopt when the
// queue holds none of that kind.
std::optional<Answer> take(const ModalSeam::Shown &shown)
{
    State &seam = state();
    // Only the head is looked at. An answer of the other kind stays queued, and the window is
    // treated as having none.
    if (seam.queue.isEmpty() || seam.queue.head().chooser != shown.chooser)
        return std::nullopt;
    seam.recorded.append(shown);
    Answer answer = seam.queue.dequeue();
    if (!answer.expected.isEmpty() && answer.expected != shown.text && answer.expected != shown.title)
        fault(QStringLiteral("the answer queued for \"%1\" went to %2").arg(answer.expected, describe(shown)));
    return answer;
}

// A box or chooser that found no answer: under test a fault, answered as cancelled.
bool unanswered(const ModalSeam::Shown &shown)
{
    State &seam = state();
    // Outside a test nothing is recorded, and false tells the caller to open the real window.
    if (!seam.underTest)
        return false;
    seam.recorded.append(shown);
    QString text = describe(shown) + QStringLiteral(" came with no answer queued");
    // Naming the kind that is next shows whether the answers were queued in the wrong order or
    // simply ran out.
    if (!seam.queue.isEmpty())
        text += seam.queue.head().chooser ? QStringLiteral(" (a chooser's answer is next)")
                                          : QStringLiteral(" (a box's answer is next)");
    fault(text);
    return true;
}

} // namespace

int ModalSeam::exec(QObject &box, const std::function<int()> &show)
{
    // Read before look can run, so the record holds the box as the program set it up.
    const Shown shown = read(box);
    if (std::optional<Answer> answer = take(shown)) {
        // Checked before look is called: an answer the box cannot give ends in a fault and 0, and
        // look never sees the box.
        if (!answers(box, answer->answer)) {
            fault(QStringLiteral("%1 has no button for the answer %2")
                      .arg(describe(shown), QString::number(answer->answer)));
            return 0;
        }
        if (answer->look)
            answer->look(&box);
        return answer->answer;
    }
    // Comes after the queue, so a queued answer goes first, and before unanswered(), which would
    // make a fault of the message. It does not depend on underTest.
    if (state().acknowledge && shown.buttons.size() == 1) {
        state().recorded.append(shown);
        return onlyButton(box);
    }
    if (unanswered(shown))
        return 0;
    return show();
}

std::optional<QString> ModalSeam::chosen(const QString &caption, const QString &start, const QString &filter)
{
    Shown shown;
    shown.chooser = true;
    shown.title = caption;
    shown.text = start;
    shown.detail = filter;
    if (std::optional<Answer> answer = take(shown))
        return answer->name;
    // An empty string means cancelled; nullopt is kept for the case where the caller has to open
    // the chooser itself.
    if (unanswered(shown))
        return QString();
    return std::nullopt;
}

void ModalSeam::setNextAnswer(int answer, const QString &expected, const std::function<void(QObject *)> &look)
{
    state().queue.enqueue({false, answer, QString(), expected, look});
}

void ModalSeam::setNextFileName(const QString &name, const QString &expected)
{
    state().queue.enqueue({true, 0, name, expected, {}});
}

void ModalSeam::setAcknowledgeMessages(bool on) { state().acknowledge = on; }

const QList<ModalSeam::Shown> &ModalSeam::recorded() { return state().recorded; }

void ModalSeam::clearRecorded() { state().recorded.clear(); }

int ModalSeam::pendingAnswers() { return int(state().queue.size()); }

void ModalSeam::setUnderTest(bool on) { state().underTest = on; }

QStringList ModalSeam::takeFaults()
{
    State &seam = state();
    // A copy, so that the unused answers can be added before the state is cleared: one fault and
    // two unused answers give three entries. underTest is left as it is.
    QStringList faults = seam.faults;
    for (const Answer &answer : seam.queue) {
        const QString meant =
            answer.expected.isEmpty() ? QString() : QStringLiteral(" for \"%1\"").arg(answer.expected);
        faults.append(answer.chooser
                          ? QStringLiteral("the file name \"%1\" queued%2 was never asked for").arg(answer.name, meant)
                          : QStringLiteral("the answer %1 queued%2 was never asked for")
                                .arg(QString::number(answer.answer), meant));
    }
    seam.queue.clear();
    seam.recorded.clear();
    seam.faults.clear();
    seam.acknowledge = false;
    return faults;
}
