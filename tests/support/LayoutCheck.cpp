/*
 * Measures a laid-out window for texts that do not fit and for texts that run into their
 * neighbours, and saves pictures of it. Clipping compares the size a text needs with the size its
 * widget has. Overlap reduces each widget to the rectangles it paints and intersects a text with
 * those of its siblings. Both checks return readable descriptions, an empty list meaning no
 * finding, and depend on the window's current geometry, so the layout must have been applied
 * first.
 */
#include "tests/support/LayoutCheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QWidget>

namespace LayoutCheck {

namespace {

// Labels are allowed a few pixels of their hint's height: the hint carries some leading that
// the glyphs do not need.
constexpr int labelHeightSlack = 4;

// Names that begin with qt_ belong to children Qt creates inside its own widgets, which a form
// cannot lay out.
bool skipped(const QWidget &widget, const QString &text)
{
    return text.isEmpty() || widget.objectName().startsWith(QLatin1String("qt_"));
}

QString describe(const QWidget &widget, const QString &text, const QSize &needed)
{
    return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
        .arg(widget.objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(widget.width())
        .arg(widget.height());
}

QString textOf(const QWidget &widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(&widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
        return button->text();
    return {};
}

// The room the text of a label or check box takes, in its parent's coordinates; empty for
// other widgets.
QRect textRect(const QWidget &widget)
{
    const QString text = textOf(widget);
    if (text.isEmpty())
        return {};
    QSize needed = widget.sizeHint();
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QRect room = widget.rect();
    if (const auto *label = qobject_cast<const QLabel *>(&widget)) {
        // A wrapped label's size hint assumes a width of Qt's choosing, so the height is asked for
        // the width the label really has.
        if (label->wordWrap())
            needed = QSize(label->width(), label->heightForWidth(label->width()));
        alignment = label->alignment();
        room = label->contentsRect();
    } else if (!qobject_cast<const QCheckBox *>(&widget) && !qobject_cast<const QRadioButton *>(&widget)) {
        return {};
    }
    // Places the needed size in the room by alignment, cuts it to the widget, then shifts it to
    // parent coordinates: a text 40 wide, right-aligned in a plain label 100 wide at x 10, covers
    // x 70 to 109.
    const QRect placed = QStyle::alignedRect(widget.layoutDirection(), alignment, needed, room);
    return placed.intersected(widget.rect()).translated(widget.pos());
}

// What a neighbour draws, in its parent's coordinates: the rectangles a text may not meet.
QList<QRect> drawnRects(const QWidget &widget)
{
    const QRect text = textRect(widget);
    // Labels, check boxes and radio buttons count by their text alone, so a neighbour may reach
    // into their blank part; one without text yields nothing.
    if (!text.isEmpty() || qobject_cast<const QLabel *>(&widget) || qobject_cast<const QCheckBox *>(&widget)
        || qobject_cast<const QRadioButton *>(&widget))
        return text.isEmpty() ? QList<QRect>() : QList<QRect>{text};
    const QRect geometry = widget.geometry();
    // Compares the exact class: a bare QWidget is taken as an invisible container, while a
    // subclass falls through and counts with its full geometry.
    if (widget.metaObject() == &QWidget::staticMetaObject)
        return {};
    if (widget.metaObject() == &QFrame::staticMetaObject) {
        const auto &frame = static_cast<const QFrame &>(widget);
        const int thickness = qMax(1, frame.lineWidth() + frame.midLineWidth());
        switch (frame.frameShape()) {
        case QFrame::NoFrame: return {};
        case QFrame::HLine:
            // The line is drawn at mid-height: a frame at top 100, 20 high, has its centre at 109,
            // so a thickness of 3 covers rows 108 to 110.
            return {QRect(geometry.left(), geometry.center().y() - thickness / 2, geometry.width(), thickness)};
        case QFrame::VLine:
            return {QRect(geometry.center().x() - thickness / 2, geometry.top(), thickness, geometry.height())};
        default: {
            const int border = qMax(1, frame.frameWidth());
            // Four border strips instead of the full area, so a text inside a box is no overlap.
            // The + 1 is needed because bottom() and right() are inclusive.
            return {QRect(geometry.left(), geometry.top(), geometry.width(), border),
                    QRect(geometry.left(), geometry.bottom() - border + 1, geometry.width(), border),
                    QRect(geometry.left(), geometry.top(), border, geometry.height()),
                    QRect(geometry.right() - border + 1, geometry.top(), border, geometry.height())};
        }
        }
    }
    return {geometry};
}

QString describeRect(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

bool hasFormFont(const QWidget &window, QString *family)
{
    // QFontInfo gives the family actually matched, which can differ from the one requested.
    const QString resolved = QFontInfo(window.font()).family();
    if (family)
        *family = resolved;
    return resolved.contains(QLatin1String("Liberation Sans")) || resolved == QLatin1String("Arial");
}

QStringList clippedTexts(const QWidget &window)
{
    QStringList clipped;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (skipped(*label, label->text()))
            continue;
        QSize needed = label->sizeHint();
        if (label->wordWrap())
            needed = QSize(label->width(), label->heightForWidth(label->width()));
        // A wrapped label can only fail by height, as its needed width was set to its own. With
        // the slack, a hint of 20 passes at height 16 and fails at 15.
        if (needed.width() > label->width() || needed.height() > label->height() + labelHeightSlack)
            clipped << describe(*label, label->text(), needed);
    }
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (skipped(*button, button->text()))
            continue;
        // Tool buttons are measured by the bare text, without the extra room a size hint includes.
        // Button heights are not compared, so the 0 appears only in the message.
        const QSize needed = qobject_cast<const QToolButton *>(button)
            ? QSize(button->fontMetrics().horizontalAdvance(button->text()), 0)
            : button->sizeHint();
        if (needed.width() > button->width())
            clipped << describe(*button, button->text(), needed);
    }
    return clipped;
}

QStringList overlappingTexts(const QWidget &window)
{
    QStringList overlaps;
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        // Child windows have coordinates of their own and are left out. isVisibleTo also works
        // while the window itself is not shown.
        if (widget->isWindow() || !widget->isVisibleTo(&window) || skipped(*widget, textOf(*widget)))
            continue;
        QRect own = textRect(*widget);
        // textRect gives nothing for push and tool buttons, so they count with their whole area.
        if (own.isEmpty() && qobject_cast<const QAbstractButton *>(widget))
            own = widget->geometry();
        if (own.isEmpty())
            continue;
        // Only siblings are compared, since they share one parent's coordinates. Two texts that
        // meet are reported twice, once from each side.
        for (const QObject *object : widget->parentWidget()->children()) {
            const auto *other = qobject_cast<const QWidget *>(object);
            if (!other || other == widget || other->isWindow() || !other->isVisibleTo(&window)
                || other->objectName().startsWith(QLatin1String("qt_")))
                continue;
            for (const QRect &drawn : drawnRects(*other)) {
                if (!own.intersects(drawn))
                    continue;
                overlaps << QStringLiteral("%1 \"%2\" at %3 runs into %4 at %5")
                                .arg(widget->objectName(), textOf(*widget), describeRect(own), other->objectName(),
                                     describeRect(drawn));
                // One report per neighbour is enough, even if several strips of its border are
                // hit.
                break;
            }
        }
    }
    return overlaps;
}

void saveScreenshot(QWidget &window, const QString &name)
{
    const QString dir = qEnvironmentVariable("PELGANO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

} // namespace LayoutCheck
