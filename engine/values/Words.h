#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

class ConfigRecord;
class DataTable;
class DataTables;

// Texts made of real words of a country: long texts (words joined by blanks)
// and word chains (joined by "_"). Each word list is prepared once and then
// drawn from by binary search over its running weights.
class Words
{
public:
    // One prepared word list.
    class List
    {
    public:
        static List fromTable(const DataTable &table);
        // The draw bound; 0 when nothing can be drawn.
        qint64 bound() const { return m_bound; }
        // The same draw as GetWord, as a reference into the list (an empty
        // text where GetWord gives one): long texts join many words.
        const QString &drawWord() const;

        // The established interface: this name is fixed.
        QString GetWord() const;

    private:
        // A weighted draw's line is searched only among the lines its slot
        // of the draw range can reach: a long text draws many words.
        static constexpr qint64 GuideSlots = 256;
        void buildGuide();

        QStringList m_words;
        QVector<qint64> m_totals; // running weights; empty for a plain list
        qint64 m_bound = 0;
        std::vector<int> m_guide; // per slot, its first line; empty: search all
    };

    // Forgets the prepared lists (start of a run).
    void Reset();

    // The established interface: these names are fixed.

    // The country's word list (country table "WordList") when it has one,
    // else the world-wide "WORLD_WordList".
    const List &PrepWord(const DataTables &tables, const QString &countryname);

    // Words joined by "_", the newest first, until at least max characters;
    // then transliterated. Empty when no word list is available.
    QString CreateWordlist(const DataTables &tables, const QString &countryname, qint64 max);
    // Words joined by blanks until at least max characters, or the negative
    // variant when NegLongText is set. Empty when no word list is available.
    QString CreateLongText(const DataTables &tables, const QString &countryname, qint64 max,
                           const ConfigRecord &config);

private:
    struct Prepared
    {
        const DataTable *table = nullptr;
        int rows = -1;
        List list;
    };
    const List &prepared(const QString &key, const DataTable &table);

    QHash<QString, Prepared> m_lists;
};
