/*
 * Checks how `Words` draws from word lists and joins the words into long texts and chains.
 * `Words::List` is tested directly for weighted lists, by reseeding and comparing with the draw it
 * must have made; the rest goes through `CreateLongText` and `CreateWordlist` with lists put into
 * `tables`. Long texts join words with spaces, chains with underscores and in ASCII. Both look for
 * the country's list first and then for the world list.
 */
#include "engine/values/Words.h"
#include "config/ConfigRecord.h"
#include "engine/DataTables.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

class WordsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RandomSource::seed(2117);
        // Set for the tests that expect ordinary texts, as `CreateLongText` reads the switch from
        // the configuration on its way.
        config.set(QStringLiteral("NegLongText"), false);
    }

    ConfigRecord config;
    // Empty at the start of each test, so a country without a list of its own really has none
    // until the test adds one.
    DataTables tables;
    Words words;
};

} // namespace

TEST_F(WordsTest, WeightedDrawsFollowTheRunningTotals)
{
    // The columns are word, weight, running total and, in the first line only, the bound. The
    // bound is written one higher than the number of values to draw from: 21 gives 20.
    const Words::List list = Words::List::fromTable(
        DataTable::fromRows({{"eins", "5", "5", "21"}, {"zwei", "3", "8", ""}, {"drei", "12", "20", ""}}));
    ASSERT_EQ(list.bound(), 20);
    // Replays each draw: r from 0 to 19; the last line takes 8 to 19.
    for (quint64 seed = 0; seed < 300; ++seed) {
        RandomSource::seed(seed);
        const qint64 r = RandomSource::uniform(0, 19);
        RandomSource::seed(seed);
        EXPECT_EQ(list.GetWord(), QLatin1String(r < 5 ? "eins" : r < 8 ? "zwei" : "drei")) << r;
    }
}

TEST_F(WordsTest, WeightedDrawsOfALongListFollowTheRunningTotals)
{
    // Uneven weights over a draw range far wider than the list, with one
    // weightless line: each draw is replayed against a plain scan.
    QList<QStringList> rows;
    QList<qint64> totals;
    qint64 total = 0;
    for (int i = 0; i < 300; ++i) {
        total += i == 17 ? 0 : (i * 37) % 11 + (i % 50 == 0 ? 900 : 1);
        totals << total;
        rows << QStringList{QString::number(i), QString(), QString::number(total), QString()};
    }
    // The bound goes into the first line once the sum is known, again one above it.
    rows[0][3] = QString::number(total + 1);
    const Words::List list = Words::List::fromTable(DataTable::fromRows(rows));
    ASSERT_EQ(list.bound(), total);
    for (quint64 seed = 0; seed < 2000; ++seed) {
        RandomSource::seed(seed);
        const qint64 r = RandomSource::uniform(0, total - 1);
        int line = 0;
        while (totals.at(line) <= r)
            ++line;
        RandomSource::seed(seed);
        EXPECT_EQ(list.GetWord(), QString::number(line)) << r;
    }
}

TEST_F(WordsTest, PlainListsNeverYieldTheHeaderOrAnEmptyLine)
{
    // The list begins with a heading and ends with an empty line. The pattern below would show
    // either of them: the heading as a foreign word, the empty line as a doubled or trailing
    // space.
    tables.setCountry(
        QStringLiteral("UK"), QStringLiteral("WordList"),
        DataTable::fromLines({QStringLiteral("Word"), QStringLiteral("time"), QStringLiteral("year"), QString()}));
    for (int i = 0; i < 200; ++i) {
        const QString text = words.CreateLongText(tables, QStringLiteral("UK"), 30, config);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^(time|year)( (time|year))+$")).match(text).hasMatch())
            << text.toStdString();
    }
}

TEST_F(WordsTest, LongTextReachesItsLength)
{
    tables.setWorld(QStringLiteral("WORLD_WordList"), DataTable::fromRows({{"abcdefgh"}}));
    const QString text = words.CreateLongText(tables, QStringLiteral("DE"), 500, config);
    // One word has 8 characters and each further one adds 9 with its space. After 55 words that is
    // 494, still short of 500, so a 56th brings it to 503.
    EXPECT_EQ(text.size(), 503);
    EXPECT_EQ(text.split(QLatin1Char(' ')).size(), 56);
    // A length of 0 still gives one word, and a first row made by `fromRows` is drawn like any
    // other.
    EXPECT_EQ(words.CreateLongText(tables, QStringLiteral("DE"), 0, config), QStringLiteral("abcdefgh"));
}

TEST_F(WordsTest, WordChainsAreTransliterated)
{
    tables.setCountry(QStringLiteral("DE"), QStringLiteral("WordList"), DataTable::fromRows({{"grün"}}));
    // A bound of 0 or below still gives one word. A bound of 5 gives two, although "gruen" has
    // five letters by itself.
    EXPECT_EQ(words.CreateWordlist(tables, QStringLiteral("DE"), 0), QStringLiteral("gruen"));
    EXPECT_EQ(words.CreateWordlist(tables, QStringLiteral("DE"), -3), QStringLiteral("gruen"));
    EXPECT_EQ(words.CreateWordlist(tables, QStringLiteral("DE"), 5), QStringLiteral("gruen_gruen"));
    tables.setCountry(QStringLiteral("AT"), QStringLiteral("WordList"), DataTable::fromRows({{"grün"}, {"haus"}}));
    for (int i = 0; i < 50; ++i) {
        const QString chain = words.CreateWordlist(tables, QStringLiteral("AT"), 6);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^(gruen|haus)_(gruen|haus)$")).match(chain).hasMatch())
            << chain.toStdString();
    }
}

TEST_F(WordsTest, CountryListThenWorldListThenNothing)
{
    EXPECT_EQ(words.CreateLongText(tables, QStringLiteral("FR"), 10, config), QString());
    EXPECT_EQ(words.CreateWordlist(tables, QStringLiteral("FR"), 10), QString());
    tables.setWorld(QStringLiteral("WORLD_WordList"), DataTable::fromRows({{"world", "1", "1", "2"}}));
    EXPECT_EQ(words.CreateWordlist(tables, QStringLiteral("FR"), 0), QStringLiteral("world"));
    // The same `words` object has just answered for FR from the world list, so it must notice the
    // list added since.
    tables.setCountry(QStringLiteral("FR"), QStringLiteral("WordList"), DataTable::fromRows({{"maison"}}));
    EXPECT_EQ(words.CreateWordlist(tables, QStringLiteral("FR"), 0), QStringLiteral("maison"));
    // A weighted list whose bound leaves nothing to draw counts as no list.
    tables.setCountry(QStringLiteral("IT"), QStringLiteral("WordList"), DataTable::fromRows({{"casa", "1", "1", "0"}}));
    // The world list is present here, yet it does not step in: an unusable country list gives an
    // empty text.
    EXPECT_EQ(words.CreateLongText(tables, QStringLiteral("IT"), 10, config), QString());
}

TEST_F(WordsTest, NegativeLongTextsLieOutsideTheAllowedLengths)
{
    tables.setWorld(QStringLiteral("WORLD_WordList"), DataTable::fromRows({{"wort"}, {"satzbau"}}));
    config.set(QStringLiteral("NegLongText"), true);
    struct Case
    {
        qint64 min, max;
        int below; // the short texts have fewer characters than this, or none are made
        // Five more than the maximum in each case, so a text between the two limits fails.
        int longAtLeast;
    };
    const Case cases[] = {
        {30, 20, 19, 25},   // 30 above 20: the minimum becomes 19
        {1, 500, 1, 505},   // the defaults: nothing shorter than 1 but the empty text
        {40, 800, 40, 805}, // a maximum beyond the draw's clamp of 600
        {0, 100, 0, 105},   // nothing is shorter than 0: all too long
    };
    for (const Case &c : cases) {
        config.set(QStringLiteral("MinLongText"), c.min);
        config.set(QStringLiteral("MaxLongText"), c.max);
        int shorter = 0;
        for (int i = 0; i < 200; ++i) {
            const QString text = words.CreateLongText(tables, QStringLiteral("DE"), c.max, config);
            if (text.size() < c.below)
                ++shorter;
            else
                EXPECT_GE(text.size(), c.longAtLeast) << c.min << " " << c.max << " " << text.size();
            // Leaves 50 characters for the spread of the long texts and 8 for the last word, as
            // "satzbau" with its space takes eight.
            EXPECT_LT(text.size(), c.longAtLeast + 50 + 8) << c.min << " " << c.max;
        }
        // Short texts must turn up exactly where something shorter is possible, and the next check
        // demands at least one long text too.
        EXPECT_EQ(shorter > 0, c.below > 0) << c.min << " " << c.max;
        EXPECT_LT(shorter, 200) << c.min << " " << c.max;
    }
}
