/*
 * Answers lookups by column code or name from two tables that are built from VarLists on the first
 * call and then kept.
 */
#include "engine/ColumnCodes.h"

#include "config/VarLists.h"

#include <QHash>

#include <array>

namespace ColumnCodes {

namespace {

std::array<int, 128> buildCodeTable()
{
    std::array<int, 128> table;
    table.fill(-1);
    for (int i = 0; i < VarLists::chars.size(); ++i) {
        const char16_t c = VarLists::chars.at(i).at(0).unicode();
        // A code past 127 gets no slot; of a code listed twice the later position wins.
        if (c < table.size())
            table[c] = i;
    }
    return table;
}

QHash<QString, int> buildNameTable()
{
    QHash<QString, int> table;
    for (int i = 0; i < VarLists::names.size(); ++i)
        table.insert(VarLists::names.at(i), i);
    return table;
}

} // namespace

int indexOfCode(QChar code)
{
    static const std::array<int, 128> table = buildCodeTable();
    const char16_t c = code.unicode();
    // The range test keeps a character such as 'ä' (228) from reading past the table.
    return c < table.size() ? table[c] : -1;
}

int indexOfName(const QString &name)
{
    static const QHash<QString, int> table = buildNameTable();
    return table.value(name, -1);
}

} // namespace ColumnCodes
