/*
 * Gives the dialog tests their common tools: resource registration before the first test, expected
 * translations, and simulated user actions on a dialog. Its centre is onModal(), which a test
 * calls before starting a flow that blocks in exec(); a timer then runs the test's action from
 * inside that modal loop. The action usually ends with pressOk() or leave(), and a dialog still
 * open afterwards is reported and closed so that the flow can return.
 */
#include "tests/dialogs/DialogTestSupport.h"

#include "config/ConfigJson.h"
#include "resources/PelganoResources.h"
#include "tests/support/RequireChild.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

// The compiled-in catalogues and icons, as the program registers them at start.
class ResourcesEnvironment : public ::testing::Environment
{
public:
    // Runs once inside RUN_ALL_TESTS(), so the resources are ready for test bodies but not for
    // static initialisers or parameter lists.
    void SetUp() override { PelganoResources::init(); }
};

// The comma expression exists for its side effect: it registers the environment during static
// initialisation, before main(). googletest takes ownership of the object, so it must not be
// deleted here.
const bool registered = (::testing::AddGlobalTestEnvironment(new ResourcesEnvironment), true);

} // namespace

namespace DialogTest {

const QStringList &languages()
{
    static const QStringList list = {QStringLiteral(":/languages/en"), QStringLiteral(":/languages/de"),
                                     QStringLiteral(":/languages/fr"), QStringLiteral(":/languages/cz")};
    return list;
}

QByteArray bytesOf(const ConfigRecord &record) { return ConfigJson::write(record).text; }

// Reads the catalogue through a translator of its own that is never installed, so the expected
// text does not depend on what the dialog under test has installed. A catalogue that fails to load
// or lacks the entry yields the source text, as happens with "Any Number" in the columns test.
QString translated(const QString &language, const char *context, const char *source)
{
    QTranslator translator;
    if (!translator.load(language))
        return QString::fromUtf8(source);
    const QString text = translator.translate(context, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

namespace {

// A dialog the action left open would keep its flow's exec() waiting until ctest gives up:
// the test fails now, naming the dialog and the last box it showed, and the dialog is closed.
void closeLeftOpen(const QPointer<QWidget> &modal)
{
    // The QPointer turns null if the action led to the dialog's destruction, so a dialog that is
    // gone is told from one that is still open.
    if (!modal || !modal->isVisible())
        return;
    std::string box = "no box";
    if (!ModalSeam::recorded().isEmpty())
        box = "the box \"" + ModalSeam::recorded().last().text.toStdString() + "\"";
    ADD_FAILURE() << modal->metaObject()->className() << " \"" << modal->windowTitle().toStdString()
                  << "\" is still open after the test's action (it showed " << box << ")";
    if (auto *dialog = qobject_cast<QDialog *>(modal.data()))
        dialog->reject();
    else
        modal->close();
}

} // namespace

// Returns at once, so call it before the flow that opens the dialog. The action is copied and runs
// later; whatever it captures by reference must still exist then. One call serves one dialog.
void onModal(std::function<void(QWidget *)> action)
{
    // Polls until the flow's dialog is the modal widget; the flow's exec() runs the timer.
    auto *timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Stopped before the action, because the action may run an event loop itself and the next
        // tick would then start it a second time. deleteLater() is needed since this code runs
        // inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        const QPointer<QWidget> shown(modal);
        action(modal);
        closeLeftOpen(shown);
    });
    timer->start();
}

const std::vector<NumberText> &numberTexts()
{
    // Spaces around the number, a sign and leading zeros are accepted, and "020" is decimal 20,
    // not octal 16. Texts that are not whole numbers map to nullopt, which keeps them apart from a
    // real 0.
    static const std::vector<NumberText> texts = {
        {"20", 20},
        {" 25 ", 25},
        {"+5", 5},
        {"020", 20},
        {"-5", -5},
        {"0", 0},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
        {"five", std::nullopt},
        {"5%", std::nullopt},
    };
    return texts;
}

void pressOk(QWidget *dialog)
{
    QTest::mouseClick(requireChild<QPushButton>(dialog, QStringLiteral("OkButton")), Qt::LeftButton);
}

void scribble(QWidget *dialog)
{
    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
        // The focus stays on the last edit that took it, which is where leave() then sends Escape.
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("x9"));
    }
    for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
        box->toggle();
}

QStringList textsOf(const QWidget *dialog, std::initializer_list<const char *> names)
{
    QStringList texts;
    for (const char *name : names) {
        const QWidget *widget = requireChild<QWidget>(dialog, name);
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts << label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << button->text();
        else {
            // The empty text keeps later entries at the position of their names, so a comparison
            // with an expected list stays aligned.
            ADD_FAILURE() << name << " is neither a label nor a button";
            texts << QString();
        }
    }
    return texts;
}

QStringList tabOrder(QWidget *dialog)
{
    QStringList names;
    // The focus chain is a ring, so the walk ends when it is back at the dialog.
    for (QWidget *w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain()) {
        // The bit test also admits StrongFocus and WheelFocus, which contain TabFocus. Names
        // starting with "qt_" belong to helper widgets that Qt creates inside its own controls.
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().startsWith(QLatin1String("qt_")))
            names << w->objectName();
    }
    return names;
}

const char *nameOf(WayOut way)
{
    switch (way) {
    case WayOut::Cancel: return "Cancel";
    case WayOut::Escape: return "Escape";
    case WayOut::CloseControl: return "close control";
    }
    return "?";
}

void leave(QWidget *dialog, WayOut way)
{
    switch (way) {
    case WayOut::Cancel:
        QTest::mouseClick(requireChild<QPushButton>(dialog, QStringLiteral("CancelButton")), Qt::LeftButton);
        break;
    // Sent to the focused widget, as a real key press would be; if that widget ignores the key, Qt
    // passes it up to the dialog. Without a focused widget the dialog gets it directly.
    case WayOut::Escape: QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape); break;
    case WayOut::CloseControl: dialog->close(); break;
    }
}

std::string wayOutName(const ::testing::TestParamInfo<WayOut> &info)
{
    // googletest does not allow spaces in parameter names, so "close control" becomes
    // "closecontrol".
    QString name = QLatin1String(nameOf(info.param));
    return name.remove(QLatin1Char(' ')).toStdString();
}

} // namespace DialogTest
