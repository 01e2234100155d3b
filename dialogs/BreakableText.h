#pragma once

#include <QString>

// A label with word wrap breaks lines only between words, so a long path or
// file name, which has no blank, would make its box as wide as the name.
// The text shown gets zero-width break chances after path separators and
// within any run too long for a line; it reads and copies as before.
class BreakableText
{
public:
    // TEXT with break chances; texts without long runs come back unchanged.
    static QString forLabel(const QString &text);
    // The longest run of characters that stays unbroken.
    static constexpr int longestRun = 40;
};
