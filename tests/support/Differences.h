#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <string>

// What a failed comparison of two large values says: where they part.
namespace Differences {

// The first line in which EXPECTED and ACTUAL differ, with its number and
// both versions; empty when they are equal.
inline std::string firstDifferingLine(const QByteArray &expected, const QByteArray &actual)
{
    if (expected == actual)
        return {};
    const QList<QByteArray> a = expected.split('\n');
    const QList<QByteArray> b = actual.split('\n');
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype line = 0;
    while (line < common && a.at(line) == b.at(line))
        ++line;
    const auto shown = [line](const QList<QByteArray> &lines) {
        return line < lines.size() ? "\"" + lines.at(line).left(300).toStdString() + "\"" : std::string("(no line)");
    };
    return "first difference in line " + std::to_string(line + 1) + " of " + std::to_string(a.size()) + " and "
        + std::to_string(b.size()) + ":\n  expected " + shown(a) + "\n  actual   " + shown(b);
}

// The names of EXPECTED that ACTUAL lacks and those it holds beyond them;
// empty when both hold the same names.
inline std::string keyDifference(const QStringList &expected, const QStringList &actual)
{
    const QSet<QString> have(actual.cbegin(), actual.cend());
    const QSet<QString> want(expected.cbegin(), expected.cend());
    QStringList missing;
    QStringList extra;
    for (const QString &key : expected) {
        if (!have.contains(key))
            missing << key;
    }
    for (const QString &key : actual) {
        if (!want.contains(key))
            extra << key;
    }
    std::string text;
    if (!missing.isEmpty())
        text += "missing: " + missing.join(QStringLiteral(", ")).toStdString();
    if (!extra.isEmpty())
        text += std::string(text.empty() ? "" : "; ") + "beyond: " + extra.join(QStringLiteral(", ")).toStdString();
    return text;
}

} // namespace Differences
