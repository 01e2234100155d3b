#include "engine/values/Words.h"

#include "config/ConfigRecord.h"
#include "config/HelperClass.h"
#include "engine/DataTable.h"
#include "engine/DataTables.h"
#include "engine/MinMax.h"
#include "engine/values/NegativeValues.h"
#include "platform/RandomSource.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <vector>

namespace {

const Words::List &emptyList()
{
    static const Words::List list;
    return list;
}

} // namespace

Words::List Words::List::fromTable(const DataTable &table)
{
    List list;
    if (table.isEmpty())
        return list;
    list.m_words.reserve(table.rowCount());
    for (int i = 0; i < table.rowCount(); ++i)
        list.m_words << table.field(i, 0);
    if (table.row(0).size() > 3) {
        // Weighted: field 3 holds the running total, field 4 of the first line
        // the total plus one. Totals are kept ascending so that the binary
        // search stays sound on an untidy file.
        list.m_bound = qMax<qint64>(0, table.field(0, 3).toLongLong() - 1);
        list.m_totals.reserve(table.rowCount());
        qint64 running = 0;
        for (int i = 0; i < table.rowCount(); ++i) {
            running = qMax(running, table.field(i, 2).toLongLong());
            list.m_totals << running;
        }
        list.buildGuide();
    } else {
        list.m_bound = table.rowCount();
    }
    return list;
}

void Words::List::buildGuide()
{
    m_guide.clear();
    if (m_bound <= 0 || m_bound > std::numeric_limits<qint64>::max() / GuideSlots)
        return;
    // Slot g holds the draws r with r * GuideSlots / m_bound == g, the lowest
    // being ceil(g * m_bound / GuideSlots): its entry is that draw's line.
    m_guide.reserve(GuideSlots + 1);
    for (qint64 g = 0; g <= GuideSlots; ++g) {
        const qint64 lowest = (g * m_bound + GuideSlots - 1) / GuideSlots;
        m_guide.push_back(int(std::upper_bound(m_totals.cbegin(), m_totals.cend(), lowest) - m_totals.cbegin()));
    }
}

QString Words::List::GetWord() const { return drawWord(); }

const QString &Words::List::drawWord() const
{
    static const QString none;
    if (m_bound <= 0 || m_words.isEmpty())
        return none;
    if (m_totals.isEmpty())
        return m_words.at(RandomSource::index(m_words.size()));
    const qint64 r = RandomSource::uniform(0, m_bound - 1);
    // The first line whose running total is greater than the draw, searched
    // between the lines of the draw's guide slot and the next.
    auto from = m_totals.cbegin();
    auto to = m_totals.cend();
    if (!m_guide.empty()) {
        const qint64 slot = r * GuideSlots / m_bound;
        to = from + m_guide[size_t(slot) + 1];
        from += m_guide[size_t(slot)];
    }
    const auto it = std::upper_bound(from, to, r);
    if (it == m_totals.cend())
        return none;
    return m_words.at(static_cast<int>(it - m_totals.cbegin()));
}

const Words::List &Words::prepared(const QString &key, const DataTable &table)
{
    Prepared &slot = m_lists[key];
    if (slot.table != &table || slot.rows != table.rowCount()) {
        slot.table = &table;
        slot.rows = table.rowCount();
        slot.list = List::fromTable(table);
    }
    return slot.list;
}

const Words::List &Words::PrepWord(const DataTables &tables, const QString &countryname)
{
    const QString stem = QStringLiteral("WordList");
    if (tables.hasCountry(countryname, stem) && !tables.country(countryname, stem).isEmpty())
        return prepared(countryname, tables.country(countryname, stem));
    const QString world = QStringLiteral("WORLD_WordList");
    if (tables.hasWorld(world))
        return prepared(world, tables.world(world));
    return emptyList();
}

QString Words::CreateWordlist(const DataTables &tables, const QString &countryname, qint64 max)
{
    const List &list = PrepWord(tables, countryname);
    if (list.bound() <= 0)
        return QString();
    // Built back to front and reversed once: the newest word stands first.
    QStringList words{list.GetWord()};
    qint64 length = words.first().size();
    while (length < max) {
        words << list.GetWord();
        length += words.last().size() + 1;
    }
    std::reverse(words.begin(), words.end());
    return HelperClass::ReplaceChar(words.join(QLatin1Char('_')));
}

namespace {

// Puts words, each followed by a blank, in front of the text until it has at
// least target characters.
QString growTo(const Words::List &list, const QString &text, qint64 target)
{
    // References into the list, joined once: no copy per word.
    std::vector<const QString *> words;
    qint64 length = text.size();
    while (length < target) {
        words.push_back(&list.drawWord());
        length += words.back()->size() + 1;
    }
    if (words.empty())
        return text;
    // Sized once and filled by plain copies: a long text has many words, and
    // an append per word checked the room each time.
    QString joined(length, Qt::Uninitialized);
    QChar *out = joined.data();
    for (auto it = words.crbegin(); it != words.crend(); ++it) {
        out = std::copy_n((*it)->constData(), (*it)->size(), out);
        *out++ = QLatin1Char(' ');
    }
    std::copy_n(text.constData(), text.size(), out);
    return joined;
}

} // namespace

QString Words::CreateLongText(const DataTables &tables, const QString &countryname, qint64 max,
                              const ConfigRecord &config)
{
    const List &list = PrepWord(tables, countryname);
    if (list.bound() <= 0)
        return QString();
    QString text = growTo(list, list.GetWord(), max);
    if (!config.boolean(QStringLiteral("NegLongText")))
        return text;

    // Meant to be out of range: shorter than the minimum or longer than the maximum.
    auto setting = [&config](const char *key) {
        return static_cast<int>(qBound(qint64(std::numeric_limits<int>::min()),
                                       config.integer(QString::fromLatin1(key)),
                                       qint64(std::numeric_limits<int>::max())));
    };
    const int minimum = setting("MinLongText");
    const int maximum = setting("MaxLongText");
    const QPair<int, int> bounds = MinMax(minimum, maximum, 10, 600);
    // What the field allows: the bounds in order, not clamped. The clamped
    // ones reach into it (a cut down to 10 characters where 1 is allowed, a
    // text of 650 where 1000 are), so a value inside is mended on a side
    // stream.
    const QPair<int, int> allowed = MinMax(minimum, maximum, INT_MIN, INT_MAX);
    if (RandomSource::percent() < 50) {
        const int cut = static_cast<int>(RandomSource::uniform(1, bounds.first));
        if (cut < allowed.first)
            return text.left(cut);
        const RandomSource::AsideScope aside(NegativeValues::MendLongText);
        // Nothing is shorter than a minimum of 0: too long instead.
        if (allowed.first > 0)
            return text.left(static_cast<int>(RandomSource::uniform(0, allowed.first - 1)));
        return growTo(list, text, qint64(allowed.second) + RandomSource::uniform(5, 50));
    }
    const qint64 excess = RandomSource::uniform(5, 50);
    QString longer = growTo(list, text, bounds.second + excess);
    // An ordinary text may run past the maximum by a word, so the excess counts.
    if (longer.size() >= qint64(allowed.second) + excess)
        return longer;
    const RandomSource::AsideScope aside(NegativeValues::MendLongText);
    return growTo(list, longer, qint64(allowed.second) + excess);
}

void Words::Reset() { m_lists.clear(); }
