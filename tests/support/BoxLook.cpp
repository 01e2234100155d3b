/*
 * Turns the object a modal seam hands over into a shown widget, waits for its window, and returns
 * it or has LayoutCheck save it.
 */
#include "tests/support/BoxLook.h"

#include "tests/support/LayoutCheck.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <QWidget>

namespace BoxLook {

QMessageBox *show(QObject *box)
{
    auto *widget = qobject_cast<QWidget *>(box);
    if (!widget)
        return nullptr;
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        ADD_FAILURE() << "the box " << widget->windowTitle().toStdString() << " did not come up";
    // A box that did not come up fails the test but is still returned; null here means another
    // kind of widget.
    return qobject_cast<QMessageBox *>(widget);
}

void screenshot(QObject *box, const QString &name)
{
    auto *widget = qobject_cast<QWidget *>(box);
    if (!widget || qEnvironmentVariableIsEmpty("PELGANO_SCREENSHOT_DIR"))
        return;
    show(box);
    QTest::qWait(100);
    LayoutCheck::saveScreenshot(*widget, name);
    widget->hide();
}

} // namespace BoxLook
