/*
 * Checks the random generators for passwords, sequence numbers, eye colours, Bitcoin addresses and
 * UUIDs. Most random values are judged by shape: a table of settings gives a pattern, and many
 * draws must match it. The fixture seeds `RandomSource` and holds a `PassChars` and a
 * `ConfigRecord`; a test loads the character set into the first and the limits into the second
 * before it calls the static creators. The eye colour test reseeds before a draw instead, so it
 * can work out the exact result.
 */
#include "engine/values/SimpleValues.h"
#include "config/ConfigRecord.h"
#include "engine/DataTable.h"
#include "engine/values/PassChars.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// The anchors make the pattern cover the whole text, so a value that is too long fails like one
// with a wrong character. They bind to the ends of the pattern, so alternatives must stand in
// brackets: `a|b` would be read as `^a` or `b$`.
bool matches(const QString &pattern, const QString &text)
{
    return QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$")).match(text).hasMatch();
}

class SimpleValuesTest : public ::testing::Test
{
protected:
    void SetUp() override { RandomSource::seed(31); }

    QString password(bool lower, bool upper, bool number, bool special, qint64 min, qint64 max,
                     const QString &specials = QString())
    {
        // Character set and limits are replaced on each call, so nothing carries over from the
        // case before.
        pc.SetPasswordChars(lower, upper, number, special, specials);
        config.set(QStringLiteral("PasswordMin"), min);
        config.set(QStringLiteral("PasswordMax"), max);
        return SimpleValues::CreatePassword(pc, config);
    }

    PassChars pc;
    ConfigRecord config;
};

} // namespace

TEST_F(SimpleValuesTest, Passwords)
{
    struct Case
    {
        bool lower, upper, number, special;
        qint64 min, max;
        const char *specials;
        const char *pattern;
    };
    // Where letters or digits are allowed, the first character is one of them and counts towards
    // the length: 8 to 15 is one plus 7 to 14. With special characters alone the password starts
    // with one. Limits in the wrong order are swapped, so 9 and 4 give 4 to 9 characters. A length
    // of zero, or no character class at all, gives an empty password.
    const Case cases[] = {
        {true, true, true, true, 8, 15, "", "[a-zA-Z0-9][a-zA-Z0-9!#$%&()*./<=>?\\[\\]^{|}]{7,14}"},
        {false, false, true, false, 5, 5, "", "[0-9]{5}"},
        {true, false, false, true, 4, 6, "+@_", "[a-z][a-z+@_]{3,5}"},
        {false, false, false, true, 3, 3, "~", "~{3}"},
        {true, false, false, false, 9, 4, "", "[a-z]{4,9}"},
        {true, false, false, false, 0, 0, "", ""},
        {false, false, false, false, 4, 8, "", ""},
    };
    for (const Case &c : cases) {
        for (int i = 0; i < 100; ++i) {
            const QString value =
                password(c.lower, c.upper, c.number, c.special, c.min, c.max, QString::fromLatin1(c.specials));
            EXPECT_TRUE(matches(QString::fromLatin1(c.pattern), value)) << c.pattern << " " << value.toStdString();
        }
    }
    // The built-in special set has no apostrophe, colon, plus, at sign, underscore or tilde.
    for (int i = 0; i < 300; ++i) {
        // Minimum and maximum are equal, so the loop looks at 300 times 20, or 6000, characters of
        // the built-in set. In the pattern `\:` is an escaped colon; a backslash in the value is
        // not tested for.
        const QString value = password(false, false, false, true, 20, 20);
        EXPECT_FALSE(value.contains(QRegularExpression(QStringLiteral("['\\:+@_~]")))) << value.toStdString();
    }
}

TEST(SimpleValues, SequenceNumbers)
{
    struct Case
    {
        qint64 line, start, records;
        const char *expected;
    };
    // Numbers are padded with zeros to the width of the last one, `start + records - 1`. Ten
    // records from 95 end at 104, so the first is "095"; nine records from 1 end at 9 and need no
    // padding. Negative starts keep their sign and get no zeros here.
    const Case cases[] = {
        {1, 1, 20, "01"},   {20, 1, 20, "20"},    {1, 95, 10, "095"}, {10, 95, 10, "104"}, {1, 1, 9, "1"},
        {1, 1, 100, "001"}, {100, 1, 100, "100"}, {1, -5, 3, "-5"},   {1, -10, 20, "-10"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SimpleValues::CreateSeqNumber(c.line, c.start, c.records), QString::fromLatin1(c.expected))
            << c.line << " " << c.start << " " << c.records;
}

TEST(SimpleValues, EyeColoursFollowTheSharesExactly)
{
    const DataTable eyes = DataTable::fromRows({{"50", "braun", "brown", "brun", "hnědé"},
                                                {"30", "blau", "blue", "bleu", "modré"},
                                                {"20", "grün", "green", "vert", "zelené"}});
    SimpleValues sv;
    // Replays each draw: the colour of r is the first line whose running sum exceeds r.
    for (quint64 seed = 0; seed < 400; ++seed) {
        // Seeding twice with the same value makes `CreateEyeColour` draw the very `r` read here.
        // That holds while `percent()` is the method's first draw; another draw ahead of it would
        // shift the sequence. The shares add up to 50, 80 and 100, so 49 is brown, 50 and 79 are
        // blue, and 80 is green.
        RandomSource::seed(seed);
        const int r = RandomSource::percent();
        RandomSource::seed(seed);
        const QString colour = sv.CreateEyeColour(eyes, 1);
        EXPECT_EQ(colour, QLatin1String(r < 50 ? "brown" : r < 80 ? "blue" : "green")) << r;
    }
    // A share of 0 leaves the running sum at 0, which does not exceed even an `r` of 0, so the
    // first line must never come up. Comparing with "at least" would let it through at 0.
    const DataTable zeroFirst = DataTable::fromRows({{"0", "x", "never"}, {"100", "y", "always"}});
    SimpleValues other;
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(other.CreateEyeColour(zeroFirst, 1), QStringLiteral("always"));

    struct Language
    {
        int index;
        const char *name;
    };
    const DataTable single = DataTable::fromRows({{"100", "braun", "brown", "brun", "hnědé"}});
    // With a single line of 100 percent the draw cannot matter, so this tests the choice of column
    // alone. Index 0 is the column after the share; 7 and -1 lie outside the four languages and
    // fall back to index 1, English.
    const Language languages[] = {{0, "braun"}, {1, "brown"}, {2, "brun"}, {3, "hnědé"}, {7, "brown"}, {-1, "brown"}};
    for (const Language &l : languages)
        EXPECT_EQ(other.CreateEyeColour(single, l.index), QString::fromUtf8(l.name)) << l.index;
    // `other` has by now served two tables, so the result must come from the table passed in, not
    // from one kept from an earlier call.
    EXPECT_EQ(other.CreateEyeColour(DataTable(), 1), QString());
}

TEST_F(SimpleValuesTest, BitcoinAddresses)
{
    pc.SetBitcoinChars();
    // Ordinary addresses are valid ones: 26 to 34 characters of Base58
    // beginning with "1" or "3"; a range that overlaps them keeps to the
    // overlap, and one wholly beyond them (which a run refuses) takes their
    // nearer end. Negative values are random letters and digits longer than
    // MaxBitcoin.
    struct Case
    {
        bool negative;
        qint64 min, max;
        int shortest, longest;
        const char *chars;
    };
    // The pair 30 and 28 is swapped, 20 to 27 is cut to 26 to 27, and 50 to 60 ends up at 34. A
    // negative value has 1 to 10 characters more than the maximum: 41 to 50 for 40, and 1 to 10
    // for 0, whatever the minimum is.
    const Case cases[] = {
        {false, 25, 40, 26, 34, "[1-9A-HJ-NP-Za-km-z]"}, {false, 30, 28, 28, 30, "[1-9A-HJ-NP-Za-km-z]"},
        {false, 20, 27, 26, 27, "[1-9A-HJ-NP-Za-km-z]"}, {false, 33, 40, 33, 34, "[1-9A-HJ-NP-Za-km-z]"},
        {false, -4, -1, 26, 26, "[1-9A-HJ-NP-Za-km-z]"}, {false, 50, 60, 34, 34, "[1-9A-HJ-NP-Za-km-z]"},
        {true, 26, 40, 41, 50, "[a-zA-Z0-9]"},           {true, 20, 0, 1, 10, "[a-zA-Z0-9]"},
    };
    for (const Case &c : cases) {
        config.set(QStringLiteral("NegBitcoin"), c.negative);
        config.set(QStringLiteral("MinBitcoin"), c.min);
        config.set(QStringLiteral("MaxBitcoin"), c.max);
        for (int i = 0; i < 200; ++i) {
            const QString value = SimpleValues::CreateBitcoin(pc, config);
            EXPECT_TRUE(
                matches(QStringLiteral("%1{%2,%3}").arg(QLatin1String(c.chars)).arg(c.shortest).arg(c.longest), value))
                << c.min << " " << c.max << " " << value.toStdString();
            if (!c.negative) {
                EXPECT_TRUE(value.startsWith(QLatin1Char('1')) || value.startsWith(QLatin1Char('3')))
                    << value.toStdString();
            }
        }
    }
}

TEST_F(SimpleValuesTest, UUIDs)
{
    pc.SetUUIDChars();
    config.set(QStringLiteral("NegUUID"), false);
    for (int i = 0; i < 300; ++i) {
        const QString value = SimpleValues::CreateUUID(pc, config);
        EXPECT_TRUE(
            matches(QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"), value))
            << value.toStdString();
    }
    config.set(QStringLiteral("NegUUID"), true);
    struct Case
    {
        qint64 max;
        const char *pattern;
    };
    // The number of digits runs from `MaxUUID` to five more, and they fill the groups from the
    // left. For 35 the first four groups take 20, which leaves 15 to 20 for the last. For 10 the
    // first group takes 8 and the second at least 2, and the digits may end there.
    const Case cases[] = {
        {35, "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{15,20}"},
        // 32 digits would be a well-formed UUID: they get a 33rd.
        {32, "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{13,17}"},
        {10, "[0-9a-f]{8}-[0-9a-f]{2,4}-(4[0-9a-f]{0,3})?-[-]?"},
        {0, "[0-9a-f]{0,5}----"},
    };
    for (const Case &c : cases) {
        config.set(QStringLiteral("MaxUUID"), c.max);
        for (int i = 0; i < 100; ++i) {
            const QString value = SimpleValues::CreateUUID(pc, config);
            EXPECT_TRUE(matches(QString::fromLatin1(c.pattern), value)) << c.max << " " << value.toStdString();
            // The four hyphens stay even when the digits run out. The count also settles the
            // pattern for 10, whose last hyphen is optional.
            EXPECT_EQ(value.count(QLatin1Char('-')), 4);
        }
    }
}
