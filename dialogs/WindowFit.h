#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

// Keeps every window of the program inside its screen's available area with its buttons in
// view. A window that fits keeps its size and is only moved inside the area; one taller or
// wider than the area (a laptop's 1366 x 768 less the title bar and the panels) is capped to
// it: a scrolling widget of its own gives up the height it lacks, or else the content scrolls
// while the bottom row of buttons stays where the user sees it.
//
//     WindowFit::install();   // in main(), before the first window is shown
//
// One filter on the application sees every window as it is shown, so no window needs code of
// its own for it; the same filter makes a small box wide enough to show its title.
class WindowFit : public QObject
{
    Q_OBJECT

public:
    explicit WindowFit(QObject *parent = nullptr);

    // Installs a filter on the application, owned by it.
    static void install();

    // What the window manager adds around a window: its frame where it is known, and at least
    // room for a title bar and borders where it is not yet (before the first show).
    static QMargins frameAllowance(const QWidget &window);
    // The part of the screen's available area that the window itself (without its frame) may take.
    static QRect clientArea(const QWidget &window);
    // Caps WINDOW to clientArea() as described above and moves it inside the area.
    static void fit(QWidget &window);
    // The width WINDOW needs for a window manager to show its whole title: the title in the
    // title bar's font, bold as most draw it, with room for the window's icon, its three
    // buttons and its borders.
    static int titleWidth(const QWidget &window);
    // Widens WINDOW to titleWidth(), within clientArea(), where it is narrower; a message box
    // that sizes itself as it is shown gets that width through its own layout.
    static void showTitle(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
