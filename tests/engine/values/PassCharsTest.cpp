/*
 * Checks how PassChars draws single characters by class letter, whole texts by schema, and
 * passport numbers by a schema looked up in a country table. The results are random, so each is
 * matched against a regular expression over many draws from a fixed seed. The passport tests build
 * their own small tables, because the order of the lines decides which schema is found.
 */
#include "engine/values/PassChars.h"
#include "engine/DataTable.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

bool matches(const QString &pattern, const QString &text)
{
    // The anchors are joined on as plain text, so a pattern with a top-level "|" would need its
    // own parentheses, or each branch would be anchored at one end only.
    return QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$")).match(text).hasMatch();
}

} // namespace

TEST(PassCharsTest, ClassLettersDrawFromTheirClasses)
{
    RandomSource::seed(2116);
    PassChars pc;
    struct Case
    {
        char letter;
        const char *pattern;
    };
    // Characters that name no class, here '-', '/' and 'q', come back unchanged.
    const Case cases[] = {
        {'N', "[0-9]"},    {'L', "[a-z]"},    {'U', "[A-Z]"},       {'1', "[CFGHJK]"}, {'2', "[CFGHJKLMNPRTVWXYZ0-9]"},
        {'A', "[a-zA-Z]"}, {'X', "[A-Z0-9]"}, {'M', "[a-zA-Z0-9]"}, {'-', "-"},        {'/', "/"},
        {'q', "q"},
    };
    for (const Case &c : cases) {
        for (int i = 0; i < 300; ++i) {
            const QChar ch = pc.RandomChar(QLatin1Char(c.letter));
            EXPECT_TRUE(matches(QString::fromLatin1(c.pattern), QString(ch))) << c.letter << " gave " << ch.toLatin1();
        }
    }
    // The ends of each range can be drawn.
    QString seen;
    // With 2000 draws per class, a letter that can be drawn is practically certain to turn up, and
    // the seed keeps the outcome repeatable.
    for (int i = 0; i < 2000; ++i) {
        seen += pc.RandomChar(QLatin1Char('N'));
        seen += pc.RandomChar(QLatin1Char('U'));
        seen += pc.RandomChar(QLatin1Char('L'));
    }
    for (const char ch : {'0', '9', 'A', 'Z', 'a', 'z'})
        EXPECT_TRUE(seen.contains(QLatin1Char(ch))) << ch;
    EXPECT_EQ(pc.mixChars.size(), 114);
    // Characters repeat in mixChars, so its size is not the number of different characters.
    EXPECT_EQ(pc.mixChars.count(QLatin1Char('a')), 3);
    EXPECT_EQ(pc.passwordSpecialChars.size(), 20);
}

TEST(PassCharsTest, SchemaTexts)
{
    RandomSource::seed(99);
    PassChars pc;
    struct Case
    {
        const char *schema;
        const char *pattern;
    };
    // Z gives at most one digit and nothing after it appears: "LLZNN" yields two or three
    // characters. Y and S also add at most one character, but there the schema goes on.
    const Case cases[] = {
        {"2222", "[CFGHJKLMNPRTVWXYZ0-9]{4}"},
        {"UU-NNNN", "[A-Z]{2}-[0-9]{4}"},
        {"N", "[0-9]"},
        {"LLZNN", "[a-z]{2}[0-9]?"},
        {"UYN", "[A-Z][A-Z0-9]?[0-9]"},
        {"NSN", "[0-9] ?[0-9]"},
        {"", ""},
    };
    for (const Case &c : cases) {
        for (int i = 0; i < 100; ++i) {
            const QString text = pc.RandomString(QString::fromLatin1(c.schema));
            EXPECT_TRUE(matches(QString::fromLatin1(c.pattern), text)) << c.schema << " gave " << text.toStdString();
        }
    }
}

TEST(PassCharsTest, PassportSchemasAndNumbers)
{
    RandomSource::seed(5);
    PassChars pc;
    const DataTable table =
        DataTable::fromRows({{"DE", "122222222", "x"}, {"FR", "NNUUNNNNN"}, {"XX", "XXXXXXXXX"}, {"IT", "UU"}});
    EXPECT_EQ(pc.GetPassportSchema(QStringLiteral("FR"), table), QStringLiteral("NNUUNNNNN"));
    // "XX" serves every country whose own line comes later or is missing.
    EXPECT_EQ(pc.GetPassportSchema(QStringLiteral("IT"), table), QStringLiteral("XXXXXXXXX"));
    EXPECT_EQ(pc.GetPassportSchema(QStringLiteral("UZ"), table), QStringLiteral("XXXXXXXXX"));
    for (int i = 0; i < 200; ++i) {
        // A German number is exactly nine characters.
        EXPECT_TRUE(
            matches(QStringLiteral("[CFGHJK][CFGHJKLMNPRTVWXYZ0-9]{8}"), pc.PassportID(QStringLiteral("DE"), table)));
        EXPECT_TRUE(matches(QStringLiteral("[0-9]{2}[A-Z]{2}[0-9]{5}"), pc.PassportID(QStringLiteral("FR"), table)));
    }

    PassChars other;
    // With "XX" in front, Germany gets two digits from "NN" and its own "UUUU" is not reached.
    const DataTable xxFirst = DataTable::fromRows({{"XX", "NN"}, {"DE", "UUUU"}});
    EXPECT_TRUE(matches(QStringLiteral("[0-9]{2}"), other.PassportID(QStringLiteral("DE"), xxFirst)));
    // An empty table has no "XX" line to fall back on, so the number is empty.
    EXPECT_EQ(other.PassportID(QStringLiteral("FR"), DataTable()), QString());
}
