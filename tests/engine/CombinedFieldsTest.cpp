/*
 * Checks how stored values are turned into the words of a language and how several columns of one
 * record are joined into a single text. The joining functions pick columns by one-letter codes and
 * read them from a list of the record's values.
 */
#include "engine/CombinedFields.h"

#include <gtest/gtest.h>

// Matching is case-sensitive: "M" comes back as it is. So do values of a column without a table
// and values under language -1, whereas language 9 still gives "Mr.".
TEST(CombinedFieldsTest, TranslateMatchesTheTableExactly)
{
    const struct
    {
        const char *column, *value;
        int language;
        const char *shown;
    } cases[] = {
        {"Salutation", "m", 0, "Herr"},
        {"Salutation", "w", 2, "Mme"},
        {"Salutation", "d", 3, "Div"},
        {"Salutation", "m", 9, "Mr."},
        {"Salutation", "M", 0, "M"},
        {"MaritalStatus", "married", 3, "vdaná"},
        {"MaritalStatus", "ledig", 1, "ledig"},
        {"Eye", "hazel", 0, "haselnussbraun"},
        {"Eye", "Grey", 0, "Grey"},
        {"Forename", "m", 0, "m"},
        {"Eye", "grey", -1, "grey"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CombinedFields::Translate(QString::fromUtf8(c.column), QString::fromUtf8(c.value), c.language),
                  QString::fromUtf8(c.shown))
            << c.column << " " << c.value << " " << c.language;
    }
}

TEST(CombinedFieldsTest, CombinedFieldsJoinEarlierValues)
{
    // One entry per column, found by position: S reads entry 1, F 2, L 3, Z 5 and T 6.
    QStringList last;
    for (int i = 0; i < 35; ++i)
        last << QString();
    last[1] = QStringLiteral("m");      // Salutation
    last[2] = QStringLiteral("Jan");    // Forename
    last[3] = QStringLiteral("Novák");  // Lastname
    last[5] = QStringLiteral("110 00"); // Zip
    last[6] = QStringLiteral("Praha");  // Town

    // A copy, because Get_CombinedField writes the translated salutation back into the list it is
    // given.
    QStringList first = last;
    EXPECT_EQ(CombinedFields::Get_CombinedField2(first, QStringLiteral("SZT")), QStringLiteral("m 110 00 Praha"));
    EXPECT_EQ(CombinedFields::Get_CombinedField(first, QStringLiteral("SFL"), 0), QStringLiteral("Herr Jan Novák"));
    // The second field sees the translation the first put back.
    EXPECT_EQ(CombinedFields::Get_CombinedField2(first, QStringLiteral("SZT")), QStringLiteral("Herr 110 00 Praha"));

    QStringList onlyForename = last;
    onlyForename[1].clear();
    onlyForename[3].clear();
    // Empty values keep their separators, hence a space on either side of Jan.
    EXPECT_EQ(CombinedFields::Get_CombinedField(onlyForename, QStringLiteral("SFL"), 0), QStringLiteral(" Jan "));
    // Unknown characters add nothing; a repeated code adds its value twice;
    // long text, Bitcoin and UUID come later and add empty values.
    EXPECT_EQ(CombinedFields::Get_CombinedField2(last, QStringLiteral("F?FJ")), QStringLiteral("Jan Jan "));
}
