#pragma once

#include "config/ConfigRecord.h"
#include "dialogs/SettingsDialogFrame.h"
#include "platform/ModalSeam.h"

#include "tests/support/CaseName.h"
#include "tests/support/RequireChild.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QWidget;
#include <string>

namespace DialogTest {

// The four interface languages as the dialogs receive them.
const QStringList &languages(); // ":/languages/en", ... de, fr, cz

// The record as the configuration file would hold it, so "unchanged" means byte-identical.
QByteArray bytesOf(const ConfigRecord &record);

// The message of CONTEXT/SOURCE in the catalogue of LANGUAGE (":/languages/de").
QString translated(const QString &language, const char *context, const char *source);

// Runs ACTION on the modal dialog once a flow's exec() has shown it.
// Call before the flow; the action runs inside the flow's exec(). A dialog still
// open after the action (an OK it refused) fails the test at once, naming the
// dialog and the last box it showed, and is closed, so the flow returns.
void onModal(std::function<void(QWidget *)> action);

// Clicks OK, as the user does.
void pressOk(QWidget *dialog);
// Types into every line edit and toggles every check box of the dialog.
void scribble(QWidget *dialog);

// The texts of the dialog's labels and buttons of those object names, in that order.
QStringList textsOf(const QWidget *dialog, std::initializer_list<const char *> names);

// Object names of the widgets that Tab reaches, in focus-chain order starting at the first.
QStringList tabOrder(QWidget *dialog);

// The three ways out that are no OK: Cancel, Escape, the window's close control.
enum class WayOut { Cancel, Escape, CloseControl };
const char *nameOf(WayOut way);
void leave(QWidget *dialog, WayOut way);
// Names the cases of a test suite parameterised by WayOut ("Cancel", "Escape", "closecontrol").
std::string wayOutName(const ::testing::TestParamInfo<WayOut> &info);

// The dialog's widget of that object name and class; a test failure naming it when there is none.
template <class W = QWidget>
W *child(const QWidget *dialog, const char *name)
{
    return requireChild<W>(dialog, name);
}

// Runs FLOW (a dialog's edit()) with ACTION applied to its dialog, then OK pressed.
template <class Dialog, class Action>
bool editAndOk(ConfigRecord &record, const QString &language, Action action, const SettingsFlowOptions &options = {})
{
    onModal([action](QWidget *modal) {
        auto *dialog = qobject_cast<Dialog *>(modal);
        if (!dialog) {
            ADD_FAILURE() << "wrong window: " << modal->metaObject()->className() << " came up, "
                          << Dialog::staticMetaObject.className() << " was awaited";
            modal->close();
            return;
        }
        action(*dialog);
        pressOk(dialog);
    });
    return Dialog::edit(record, language, options);
}

// Runs the flow, types into every line edit and ticks every check box, then leaves by WAY.
template <class Dialog>
bool editAndLeave(ConfigRecord &record, const QString &language, WayOut way, const SettingsFlowOptions &options = {})
{
    onModal([way](QWidget *modal) {
        scribble(modal);
        leave(modal, way);
    });
    return Dialog::edit(record, language, options);
}

// The number rule as every number field applies it at OK: accepted texts store their whole
// number under KEY; refused ones keep the dialog open with the field focused, say which field
// (by LABEL) and leave the record byte-identical.
struct NumberText
{
    const char *typed;
    std::optional<qint64> stored;
};
const std::vector<NumberText> &numberTexts();

template <class Dialog>
void expectNumberRule(const ConfigRecord &start, const char *fieldName, const char *key, const QString &label,
                      const SettingsFlowOptions &options = {})
{
    for (const NumberText &c : numberTexts()) {
        ConfigRecord record = start;
        const QByteArray before = bytesOf(record);
        ModalSeam::clearRecorded();
        bool stayedOpen = false;
        QWidget *focused = nullptr;
        QWidget *field = nullptr;
        onModal([&](QWidget *modal) {
            auto *edit = requireChild<QLineEdit>(modal, fieldName);
            edit->setText(QString::fromUtf8(c.typed));
            field = edit;
            if (!c.stored)
                ModalSeam::setNextAnswer();
            pressOk(modal);
            stayedOpen = modal->isVisible();
            focused = modal->focusWidget();
            if (stayedOpen)
                leave(modal, WayOut::Cancel);
        });
        const bool accepted = Dialog::edit(record, QStringLiteral(":/languages/en"), options);
        EXPECT_EQ(accepted, c.stored.has_value()) << fieldName << " '" << c.typed << "'";
        if (c.stored) {
            EXPECT_EQ(record.value(QString::fromLatin1(key)), ConfigValue(*c.stored))
                << fieldName << " '" << c.typed << "'";
            EXPECT_TRUE(ModalSeam::recorded().isEmpty());
        } else {
            EXPECT_TRUE(stayedOpen) << fieldName << " '" << c.typed << "'";
            EXPECT_EQ(focused, field) << fieldName << " '" << c.typed << "'";
            EXPECT_EQ(bytesOf(record), before) << fieldName << " '" << c.typed << "'";
            ASSERT_EQ(ModalSeam::recorded().size(), 1) << fieldName << " '" << c.typed << "'";
            EXPECT_EQ(ModalSeam::recorded()[0].text,
                      QStringLiteral("The field \"%1\" must hold a whole number.").arg(label));
        }
    }
}

} // namespace DialogTest
