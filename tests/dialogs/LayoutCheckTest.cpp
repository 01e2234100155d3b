// The layout check finds a text that runs into a neighbour, and only then.

#include "tests/support/LayoutCheck.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace {

QLineEdit *field(QWidget &window, const QRect &geometry)
{
    auto *edit = new QLineEdit(&window);
    edit->setObjectName(QStringLiteral("field"));
    edit->setGeometry(geometry);
    return edit;
}

QLabel *label(QWidget &window, const QString &text, const QRect &geometry,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel(text, &window);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(alignment);
    label->setGeometry(geometry);
    return label;
}

// The box is 400 wide, so its rectangle lies under the field in both check box cases. What decides
// is the width sizeHint() gives for indicator and text: a field starting 10 pixels before that end
// cuts into the text, one starting 10 pixels after it is clear.
QCheckBox *checkBox(QWidget &window, const QString &text)
{
    auto *box = new QCheckBox(text, &window);
    box->setObjectName(QStringLiteral("box"));
    box->setGeometry(0, 0, 400, 30);
    return box;
}

QFrame *horizontalLine(QWidget &window, const QRect &geometry)
{
    auto *line = new QFrame(&window);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(geometry);
    return line;
}

} // namespace

TEST(LayoutCheck, FindsATextRunningIntoANeighbour)
{
    const QString text = QStringLiteral("Special characters in the password");
    struct Case
    {
        const char *what;
        std::function<void(QWidget &)> build;
        bool overlaps;
    };
    const Case cases[] = {
        {"check box text reaches the field",
         [&](QWidget &w) { field(w, QRect(checkBox(w, text)->sizeHint().width() - 10, 0, 100, 25)); }, true},
        {"check box text ends before the field",
         [&](QWidget &w) { field(w, QRect(checkBox(w, text)->sizeHint().width() + 10, 0, 100, 25)); }, false},
        {"right-aligned label leaves its left part free",
         [&](QWidget &w) {
             // The field covers x 0 to 99 inside the label's rectangle, but the two letters sit at
             // the right edge, near x 299. Comparing bare rectangles would report an overlap here.
             label(w, QStringLiteral("Ab"), QRect(0, 0, 300, 30), Qt::AlignRight | Qt::AlignVCenter);
             field(w, QRect(0, 0, 100, 25));
         },
         false},
        {"line through the text",
         [&](QWidget &w) {
             label(w, text, QRect(0, 0, 400, 60));
             // An HLine frame draws in the middle of its rectangle: y 20 to 39 puts the stroke
             // near 30, the middle of the 60 high label and of its text. The next case moves the
             // stroke to about 55, below the text.
             horizontalLine(w, QRect(0, 20, 400, 20));
         },
         true},
        {"line through the label's empty part only",
         [&](QWidget &w) {
             label(w, text, QRect(0, 0, 400, 60));
             horizontalLine(w, QRect(0, 45, 400, 20));
         },
         false},
        {"button face under a field",
         [&](QWidget &w) {
             auto *button = new QPushButton(QStringLiteral("OK"), &w);
             button->setObjectName(QStringLiteral("button"));
             button->setGeometry(0, 0, 90, 30);
             // The shared strip is x 80 to 89, which the centred "OK" does not reach, so a button
             // has to count with its whole face.
             field(w, QRect(80, 0, 100, 25));
         },
         true},
    };
    for (const Case &c : cases) {
        // Each case gets its own window, which owns and deletes the widgets built into it.
        // Children become visible only with their window, hence show() before the check.
        QWidget window;
        window.resize(600, 100);
        c.build(window);
        window.show();
        const QStringList found = LayoutCheck::overlappingTexts(window);
        EXPECT_EQ(!found.isEmpty(), c.overlaps) << c.what << ": " << found.join(QLatin1Char('\n')).toStdString();
    }
}
