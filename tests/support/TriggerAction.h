#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QString>
#include <QWidget>

// Triggers the action OBJECTNAME of WINDOW as a menu entry or shortcut would,
// after checking that it exists and is enabled (a disabled action cannot be
// triggered by the user, so a test must not trigger it either).
//     EXPECT_TRUE(triggerAction(window, "actionLoad"));
inline ::testing::AssertionResult triggerAction(QWidget &window, const QString &objectName)
{
    QAction *action = window.findChild<QAction *>(objectName);
    if (!action)
        return ::testing::AssertionFailure() << "no action " << objectName.toStdString();
    if (!action->isEnabled())
        return ::testing::AssertionFailure() << "action " << objectName.toStdString() << " is disabled";
    action->trigger();
    return ::testing::AssertionSuccess();
}
