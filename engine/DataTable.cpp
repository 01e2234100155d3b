/*
 * Splits the lines of a data file into records once, then serves fields and random draws from
 * memory.
 */
#include "engine/DataTable.h"

#include "platform/RandomSource.h"

DataTable DataTable::fromLines(const QStringList &lines, int headerLines)
{
    DataTable table;
    // A file with fewer lines than headers would otherwise ask for a negative size.
    table.m_rows.reserve(qMax(0, lines.size() - headerLines));
    for (int i = qMax(0, headerLines); i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.isEmpty())
            continue;
        table.m_rows.append(line.split(QLatin1Char(';')));
    }
    return table;
}

DataTable DataTable::fromRows(const QVector<QStringList> &rows)
{
    DataTable table;
    // Qt shares the rows with the caller's vector until one side changes them.
    table.m_rows = rows;
    return table;
}

DataTable DataTable::detached() const
{
    DataTable table;
    table.m_rows.reserve(m_rows.size());
    for (const QStringList &row : m_rows) {
        QStringList own;
        own.reserve(row.size());
        // Building the text from its characters allocates a new buffer; a plain QString copy would
        // only raise the shared reference count.
        for (const QString &text : row)
            own.append(QString(text.constData(), text.size()));
        table.m_rows.append(own);
    }
    return table;
}

QString DataTable::field(int index, int column) const
{
    if (index < 0 || index >= m_rows.size())
        return QString();
    const QStringList &r = m_rows.at(index);
    return column >= 0 && column < r.size() ? r.at(column) : QString();
}

int DataTable::randomIndex() const
{
    // An empty table has no index to draw; randomRow() turns the -1 into an empty list.
    if (m_rows.isEmpty())
        return -1;
    return RandomSource::index(m_rows.size());
}

QStringList DataTable::randomRow() const
{
    const int i = randomIndex();
    return i < 0 ? QStringList() : m_rows.at(i);
}
