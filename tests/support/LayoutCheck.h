#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Whether the texts of a window with fixed geometries fit their widgets.
//
//     window.show();
//     const QStringList clipped = LayoutCheck::clippedTexts(window);
//     EXPECT_TRUE(clipped.isEmpty()) << clipped.join('\n').toStdString();
//     LayoutCheck::saveScreenshot(window, "TemplatesWidget-de");
namespace LayoutCheck {

// Arial or its stand-in Liberation Sans: what the forms' geometries were made for. FAMILY
// receives the family the window's font resolved to.
bool hasFormFont(const QWidget &window, QString *family = nullptr);

// Every label and button of WINDOW (the window's own children, the toolkit's skipped) whose
// text does not fit, one line each naming the widget, its text and the room it needs. A
// label needs its size hint (its height for its width when it wraps) and a push button the
// width of its hint; a tool button only room for its text.
QStringList clippedTexts(const QWidget &window);

// With PELGANO_SCREENSHOT_DIR set, saves WINDOW there as NAME.png for a look by eye.
void saveScreenshot(QWidget &window, const QString &name);

} // namespace LayoutCheck
