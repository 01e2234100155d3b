#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One data file held in memory: its records split once at ";" so that a draw
// costs no parsing. Header lines and empty lines (the one after a closing line
// end above all) are never records.
class DataTable
{
public:
    DataTable() = default;

    // Builds the table from the lines of a data file; the first headerLines
    // lines are headers (1 for most files, 2 for the Countries file).
    static DataTable fromLines(const QStringList &lines, int headerLines = 1);
    // Builds a table from records given directly (tests build small ones).
    static DataTable fromRows(const QVector<QStringList> &rows);
    // A copy that shares no text with this table, for a thread of its own:
    // threads that draw from one shared table keep writing the same
    // reference counts, which costs them more than the draws.
    DataTable detached() const;

    bool isEmpty() const { return m_rows.isEmpty(); }
    int rowCount() const { return m_rows.size(); }

    const QStringList &row(int index) const { return m_rows.at(index); }
    // The field at the position, empty where the record lacks it.
    QString field(int index, int column) const;
    // The record as it stood in the file.
    QString line(int index) const { return m_rows.at(index).join(QLatin1Char(';')); }

    // Index of a uniformly drawn record; -1 for an empty table.
    int randomIndex() const;
    // A uniformly drawn record; an empty list for an empty table.
    QStringList randomRow() const;

private:
    QVector<QStringList> m_rows;
};
