/*
 * Copies a label text and slips zero width spaces in after path separators and into long runs, so
 * that word wrap has places to break.
 */
#include "dialogs/BreakableText.h"

namespace {

const QChar kBreak(0x200B); // zero width space

bool breaksAfter(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }

} // namespace

QString BreakableText::forLabel(const QString &text)
{
    QString shown;
    shown.reserve(text.size() + text.size() / longestRun + 8);
    int run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            run = 0;
            shown.append(c);
            continue;
        }
        // A surrogate pair is one character: no break between its halves.
        if (run >= longestRun && !c.isLowSurrogate()) {
            // With longestRun 40, the break falls before the 41st character; if that is a low
            // surrogate, it falls before the 42nd.
            shown.append(kBreak);
            run = 0;
        }
        shown.append(c);
        ++run;
        if (breaksAfter(c) && i + 1 < text.size()) {
            shown.append(kBreak);
            run = 0;
        }
    }
    return shown;
}
