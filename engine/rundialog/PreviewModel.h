#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

class RecordStore;

// The records of a run as a table for the result preview: one column per
// character of ColumnOrder, one row per record. Cells are read from the
// record store when the view asks for them, so a million records open at
// once; salutation, marital status and eye colour show translated.
class PreviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // titles: the 35 column titles in vocabulary order.
    PreviewModel(const RecordStore &values, const QString &colOrder, const QStringList &titles, qint64 records,
                 int outputLanguage, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const RecordStore &m_values;
    QVector<int> m_columns; // vocabulary position per preview column
    QStringList m_titles;
    int m_rows;
    int m_language;
};
