#include "tests/support/LayoutCheck.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>

namespace LayoutCheck {

namespace {

// Labels are allowed a few pixels of their hint's height: the hint carries some leading that
// the glyphs do not need.
constexpr int labelHeightSlack = 4;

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

} // namespace

bool hasFormFont(const QWidget &window, QString *family)
{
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
        if (needed.width() > label->width() || needed.height() > label->height() + labelHeightSlack)
            clipped << describe(*label, label->text(), needed);
    }
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (skipped(*button, button->text()))
            continue;
        const QSize needed = qobject_cast<const QToolButton *>(button)
            ? QSize(button->fontMetrics().horizontalAdvance(button->text()), 0)
            : button->sizeHint();
        if (needed.width() > button->width())
            clipped << describe(*button, button->text(), needed);
    }
    return clipped;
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
