/*
 * Pins down the shared vocabulary of column names, their one-character codes and their display
 * texts. The three lists are parallel: one index gives the name, code and text of the same column,
 * so inserting or moving an entry in one list alone breaks the match. Further tests check that the
 * codes can be looked up without ambiguity, that the groups cover the vocabulary exactly once, and
 * that the accessors share their lists.
 */
#include "config/VarLists.h"
#include "config/ConfigKeys.h"

#include <gtest/gtest.h>

#include <QSet>

TEST(VarLists, VocabularyPositions)
{
    struct Case
    {
        int position; // 1-based, as the columns are numbered
        const char *name;
        const char *code;
        const char *display;
    };
    const Case cases[] = {
        {1, "Company", "M", "Company"},
        {2, "Salutation", "S", "Salutation"},
        {3, "Forename", "F", "Forename"},
        {4, "Lastname", "L", "Lastname"},
        {8, "State", "E", "State"},
        {10, "Phone", "O", "Phone"},
        {13, "MaritalStatus", "U", "Marital status"},
        {16, "Passport", "X", "Passport"},
        {17, "CreditCard", "V", "Credit card"},
        {18, "CC Expiration Date", "8", "CC Expiration Date"},
        {19, "CC CVV", "9", "CC CVV"},
        {21, "AnyNumber", "H", "Any Number"},
        {23, "Linkedin", "1", "LinkedIn"},
        {27, "X", "5", "X"},
        {29, "IBAN", "D", "IBAN"},
        {30, "DeliveryDay", "7", "Delivery Day"},
        {32, "CombinedField2", "G", "Combined Field 2"},
        {33, "LongText", "J", "Long Text"},
        {34, "Bitcoin", "K", "Bitcoin"},
        {35, "UUID", "0", "UUID"},
    };
    // The sizes are asserted first because at() must not be called with an index out of range;
    // position 35 reads index 34.
    ASSERT_EQ(VarLists::names.size(), 35);
    ASSERT_EQ(VarLists::chars.size(), 35);
    ASSERT_EQ(VarLists::lists.size(), 35);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Positions count from 1 and indexes from 0, so Company at position 1 is read from index
        // 0.
        EXPECT_EQ(VarLists::names.at(c.position - 1), c.name);
        EXPECT_EQ(VarLists::chars.at(c.position - 1), c.code);
        EXPECT_EQ(VarLists::lists.at(c.position - 1), c.display);
    }
    EXPECT_EQ(Config_Columns_List(), VarLists::names);
    EXPECT_EQ(Config_Chars_List(), VarLists::chars);
}

TEST(VarLists, CodesAreSingleDistinctCharacters)
{
    // The codes have to be distinct because indexOf returns the first match: the second of two
    // equal codes could not be reached.
    QSet<QString> seen;
    for (const QString &code : VarLists::chars) {
        EXPECT_EQ(code.size(), 1);
        EXPECT_FALSE(seen.contains(code)) << code.toStdString();
        seen.insert(code);
    }
    QStringList picked;
    // Decodes a string of codes one character at a time. S, F and L are found at the indexes 1, 2
    // and 3, and the result follows the order of the string.
    for (const QChar c : QStringLiteral("SFL"))
        picked << VarLists::names.at(VarLists::chars.indexOf(QString(c)));
    EXPECT_EQ(picked, QStringList({"Salutation", "Forename", "Lastname"}));
}

TEST(VarLists, GroupsSplitTheVocabulary)
{
    EXPECT_EQ(VarLists::integrity_1.first(), "Forename");
    EXPECT_EQ(VarLists::integrity_1.at(1), "Salutation");
    EXPECT_EQ(VarLists::integrity_1.last(), "Telegram");
    EXPECT_EQ(VarLists::integrity_2.first(), "Country");
    EXPECT_EQ(VarLists::integrity_2.at(1), "Company");
    EXPECT_EQ(VarLists::integrity_2.last(), "IBAN");

    // The columns that belong to neither integrity group. A new name in the vocabulary has to go
    // into a group or into this list.
    const QStringList ungrouped = {"SeqNumber", "CreditCard",  "CC Expiration Date", "CC CVV",         "Password",
                                   "Eye",       "DeliveryDay", "CombinedField",      "CombinedField2", "LongText",
                                   "Bitcoin",   "UUID"};
    QStringList all = VarLists::integrity_1 + VarLists::integrity_2 + ungrouped;
    QSet<QString> unique(all.begin(), all.end());
    // Equal sizes show that no name occurs twice across the three parts; the next check shows that
    // none is missing or unknown.
    EXPECT_EQ(unique.size(), all.size());
    EXPECT_EQ(unique, QSet<QString>(VarLists::names.begin(), VarLists::names.end()));
}

TEST(VarLists, SharedListsStayOneObjectWithFixedContent)
{
    const QStringList &first = ConfigKeys::ColumnKeys();
    const QStringList &second = ConfigKeys::ColumnKeys();
    // Compares addresses, not content: both calls must return the same object instead of building
    // a new list.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.size(), 35);
    EXPECT_EQ(&ConfigKeys::ColumnChars(), &ConfigKeys::ColumnChars());
    EXPECT_EQ(&ConfigKeys::Integrity_1(), &ConfigKeys::Integrity_1());
    EXPECT_EQ(ConfigKeys::Integrity_2(), VarLists::integrity_2);

    // Appending to a copy must leave the shared list at 35 entries.
    QStringList copy = Config_Columns_List();
    copy << "FieldsComposite";
    EXPECT_EQ(ConfigKeys::ColumnKeys().size(), 35);
    EXPECT_EQ(ConfigKeys::ColumnChars().at(34), "0");
}
