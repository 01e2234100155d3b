#include "dialogs/WindowFit.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// Room for a title bar and borders before the window manager has told the frame.
constexpr QMargins minimumFrame(8, 40, 8, 8);
// A scrolling widget that would be left lower than this scrolls inside the window instead.
constexpr int smallestScrollHeight = 120;
// What a shrunk scrolling widget keeps free below it.
constexpr int smallestMargin = 10;
// A title bar holds the window's icon and three buttons (minimise, maximise, close) beside the
// title, each about as wide as the bar is high.
constexpr int titleBarControls = 4;
// Buttons whose tops lie this close together make one row.
constexpr int rowTolerance = 15;
const char *const contentName = "WindowFitContent";

bool isButton(const QWidget *widget)
{
    return qobject_cast<const QPushButton *>(widget) || qobject_cast<const QDialogButtonBox *>(widget);
}

// The window's own widgets as the form placed them, without the window's frame helpers.
std::vector<QWidget *> placedChildren(QWidget &window)
{
    std::vector<QWidget *> children;
    for (QWidget *child : window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !child->isHidden())
            children.push_back(child);
    }
    return children;
}

// The bottom row of buttons (OK, Cancel, Close): the push buttons at the lowest top, when
// nothing but buttons starts below them. Empty when the window has no such row.
std::vector<QWidget *> buttonRow(const std::vector<QWidget *> &children, int *rowTop)
{
    int lowest = -1;
    for (const QWidget *child : children) {
        if (isButton(child))
            lowest = std::max(lowest, child->y());
    }
    std::vector<QWidget *> row;
    if (lowest < 0)
        return row;
    const int top = lowest - rowTolerance;
    for (QWidget *child : children) {
        if (child->y() < top)
            continue;
        if (!isButton(child))
            return {};
        row.push_back(child);
    }
    const auto highest =
        std::min_element(row.cbegin(), row.cend(), [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    *rowTop = (*highest)->y();
    return row;
}

// The scrolling widget that can give up CUT pixels of height: the lowest one above the button
// row that stays tall enough, with nothing but the row below it.
QAbstractScrollArea *absorber(const std::vector<QWidget *> &children, const std::vector<QWidget *> &row, int rowTop,
                              int cut)
{
    QAbstractScrollArea *best = nullptr;
    for (QWidget *child : children) {
        auto *area = qobject_cast<QAbstractScrollArea *>(child);
        if (area && area->y() < rowTop && area->height() - cut >= smallestScrollHeight
            && (!best || area->geometry().bottom() > best->geometry().bottom()))
            best = area;
    }
    if (!best)
        return nullptr;
    for (const QWidget *child : children) {
        const bool inRow = std::find(row.cbegin(), row.cend(), child) != row.cend();
        if (child != best && !inRow && child->y() > best->geometry().bottom())
            return nullptr;
    }
    return best;
}

// Moves every widget but the button row into a scrolled page of the window's old size.
void scrollContent(QWidget &window, const std::vector<QWidget *> &children, const std::vector<QWidget *> &row,
                   int contentHeight, const QSize &size)
{
    auto *content = new QWidget;
    content->setObjectName(QLatin1String(contentName));
    content->resize(window.width(), contentHeight);
    for (QWidget *child : children) {
        if (std::find(row.cbegin(), row.cend(), child) != row.cend())
            continue;
        const QRect geometry = child->geometry();
        child->setParent(content);
        child->setGeometry(geometry);
        child->show();
    }
    auto *scroll = new QScrollArea(&window);
    scroll->setObjectName(QStringLiteral("WindowFitScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    const int band = window.height() - contentHeight;
    scroll->setGeometry(0, 0, size.width(), size.height() - band);
    scroll->lower();
    scroll->show();
}

} // namespace

WindowFit::WindowFit(QObject *parent)
    : QObject(parent)
{
}

void WindowFit::install() { qApp->installEventFilter(new WindowFit(qApp)); }

QMargins WindowFit::frameAllowance(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {std::max(minimumFrame.left(), inner.left() - frame.left()),
            std::max(minimumFrame.top(), inner.top() - frame.top()),
            std::max(minimumFrame.right(), frame.right() - inner.right()),
            std::max(minimumFrame.bottom(), frame.bottom() - inner.bottom())};
}

QRect WindowFit::clientArea(const QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return screen->availableGeometry().marginsRemoved(frameAllowance(window));
}

void WindowFit::fit(QWidget &window)
{
    const QRect area = clientArea(window);
    if (area.isEmpty())
        return;
    const QSize old = window.size();
    // A window that fits is left where the toolkit or the window manager puts it.
    if (old.width() <= area.width() && old.height() <= area.height())
        return;
    const bool fixed = window.minimumSize() == window.maximumSize();
    QSize size = old.boundedTo(area.size());
    if (!window.layout() && !window.findChild<QWidget *>(QLatin1String(contentName))) {
        const std::vector<QWidget *> children = placedChildren(window);
        int rowTop = old.height();
        const std::vector<QWidget *> row = buttonRow(children, &rowTop);
        const int cut = old.height() - size.height();
        QAbstractScrollArea *shrinking = old.width() <= area.width() ? absorber(children, row, rowTop, cut) : nullptr;
        if (shrinking) {
            const int bottom = shrinking->geometry().bottom();
            // Its scroll bars within the window, also where the form let it run past the edge.
            const int room = size.height() - shrinking->y() - smallestMargin;
            shrinking->resize(shrinking->width(), std::min(shrinking->height() - cut, room));
            for (QWidget *child : children) {
                const bool inRow = std::find(row.cbegin(), row.cend(), child) != row.cend();
                if (child != shrinking && (inRow || child->y() > bottom))
                    child->move(child->x(), child->y() - cut);
            }
        } else {
            // The page scrolls: room for its scroll bars where the screen has it.
            const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
            if (old.height() > area.height())
                size.setWidth(std::min(old.width() + bar, area.width()));
            if (size.width() < old.width())
                size.setHeight(std::min(size.height() + bar, area.height()));
            const int contentHeight = row.empty() ? old.height() : rowTop - 1;
            for (QWidget *button : row)
                button->move(std::max(0, button->x() - (old.width() - size.width()) / 2),
                             button->y() - (old.height() - size.height()));
            scrollContent(window, children, row, contentHeight, size);
        }
    }
    window.setMinimumSize(window.minimumSize().boundedTo(size));
    window.setMaximumSize(fixed ? size : window.maximumSize().expandedTo(size));
    window.resize(size);
    // A capped window fills the area: it is placed there, centred on where the program put it
    // or else on the area, and moved inside with its frame.
    QRect placed(QPoint(), window.size());
    placed.moveCenter(window.testAttribute(Qt::WA_Moved) ? QRect(window.geometry().topLeft(), old).center()
                                                         : area.center());
    placed.moveRight(std::min(placed.right(), area.right()));
    placed.moveBottom(std::min(placed.bottom(), area.bottom()));
    placed.moveLeft(std::max(placed.left(), area.left()));
    placed.moveTop(std::max(placed.top(), area.top()));
    window.move(placed.topLeft() - (window.geometry().topLeft() - window.pos()));
}

int WindowFit::titleWidth(const QWidget &window)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QMargins frame = frameAllowance(window);
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + titleBarControls * frame.top() + frame.left()
        + frame.right();
}

void WindowFit::showTitle(QWidget &window)
{
    const QRect area = clientArea(window);
    const int wanted = area.isEmpty() ? titleWidth(window) : std::min(titleWidth(window), area.width());
    if (auto *box = qobject_cast<QMessageBox *>(&window)) {
        // A message box fixes its size from its layout's width as it is shown, and takes too
        // little room for a title bar's controls: its row of buttons asks for the width.
        auto *buttons = box->findChild<QDialogButtonBox *>();
        if (buttons && box->layout()) {
            const QMargins margins = box->layout()->contentsMargins() + box->contentsMargins();
            buttons->setMinimumWidth(std::max(buttons->minimumWidth(), wanted - margins.left() - margins.right()));
        }
        return;
    }
    if (window.width() >= wanted)
        return;
    window.setMaximumWidth(std::max(window.maximumWidth(), wanted));
    window.setMinimumWidth(std::max(window.minimumWidth(), wanted));
}

bool WindowFit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        const Qt::WindowType type = widget->windowType();
        if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog)) {
            showTitle(*widget);
            fit(*widget);
        }
    }
    return QObject::eventFilter(watched, event);
}
