/*
 * Serves a run's records to a table view by translating preview columns into vocabulary positions.
 * The constructor fixes that mapping and the row count; data and headerData then go through the
 * same mapping, so a cell and its heading stay in step.
 */
#include "engine/rundialog/PreviewModel.h"

#include "engine/ColumnCodes.h"
#include "engine/CombinedFields.h"
#include "engine/RecordStore.h"

#include <climits>

PreviewModel::PreviewModel(const RecordStore &values, const QString &colOrder, const QStringList &titles,
                           qint64 records, int outputLanguage, QObject *parent)
    : QAbstractTableModel(parent),
      m_values(values),
      m_titles(titles),
      // A view counts rows in int; a larger run shows its first INT_MAX records.
      m_rows(int(qBound<qint64>(0, records, qint64(INT_MAX)))),
      m_language(outputLanguage)
{
    // A character that is no column code has no column, as in the result file.
    for (const QChar code : colOrder) {
        const int column = ColumnCodes::indexOfCode(code);
        if (column >= 0)
            m_columns << column;
    }
}

// The table is flat: a valid parent is a cell, and cells have no children.
int PreviewModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows; }

int PreviewModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

QVariant PreviewModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.column() >= m_columns.size())
        return QVariant();
    const int column = m_columns.at(index.column());
    // The view's row number is the record's position in the store, counted from 0, while the row
    // heading counts from 1: row 0 is headed 1.
    return CombinedFields::TranslateColumn(column, m_values.value(column, index.row()), m_language);
}

QVariant PreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= m_columns.size())
        return QVariant();
    // value() gives an empty heading where the title list is too short.
    return m_titles.value(m_columns.at(section));
}
