#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Whether the texts of a window with fixed geometries fit their widgets.
//
//     window.show();
//     const QStringList clipped = LayoutCheck::clippedTexts(window);
//     EXPECT_TRUE(clipped.isEmpty()) << clipped.join('\n').toStdString();
//     EXPECT_TRUE(LayoutCheck::overlappingTexts(window).isEmpty());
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

// Every text of WINDOW that runs into a neighbouring widget, one line each naming both: the
// room a label's or check box's text takes (its size hint, placed as the widget aligns it and
// cut at the widget's edges) or a button's whole face meets another widget of the same parent.
// The other widget counts by what it draws: a label or check box by its text, a line by its
// line, a framed box by its frame, a plain container not at all, anything else by its geometry.
QStringList overlappingTexts(const QWidget &window);

// With PELGANO_SCREENSHOT_DIR set, saves WINDOW there as NAME.png for a look by eye.
void saveScreenshot(QWidget &window, const QString &name);

} // namespace LayoutCheck
