#pragma once

#include "config/ConfigRecord.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <string>

namespace DialogTest {

// The four interface languages as the dialogs receive them.
const QStringList &languages(); // ":/languages/en", ... de, fr, cz

// The record as the configuration file would hold it, so "unchanged" means byte-identical.
QByteArray bytesOf(const ConfigRecord &record);

// The message of CONTEXT/SOURCE in the catalogue of LANGUAGE (":/languages/de").
QString translated(const QString &language, const char *context, const char *source);

// Runs ACTION on the modal dialog once a flow's exec() has shown it.
// Call before the flow; the action runs inside the flow's exec().
void onModal(std::function<void(QWidget *)> action);

// Object names of the widgets that Tab reaches, in focus-chain order starting at the first.
QStringList tabOrder(QWidget *dialog);

// The three ways out that are no OK: Cancel, Escape, the window's close control.
enum class WayOut { Cancel, Escape, CloseControl };
const char *nameOf(WayOut way);
void leave(QWidget *dialog, WayOut way);
// Names the cases of a test suite parameterised by WayOut ("Cancel", "Escape", "closecontrol").
std::string wayOutName(const ::testing::TestParamInfo<WayOut> &info);

// The dialog's widget of that object name and class; a test failure when there is none.
template <class W = QWidget>
W *child(const QWidget *dialog, const char *name)
{
    auto *widget = dialog->findChild<W *>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

} // namespace DialogTest
