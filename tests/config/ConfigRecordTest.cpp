/*
 * Holds ConfigRecord to the order in which keys were first set, and ConfigValue to keeping text,
 * whole numbers and booleans apart.
 */
#include "config/ConfigRecord.h"

#include <gtest/gtest.h>

TEST(ConfigRecord, KeepsInsertionOrderAndPlaceOfChangedValues)
{
    ConfigRecord r;
    r.set("b", 1);
    r.set("a", "text");
    r.set("c", true);
    // Setting a present key keeps its place; removing it and setting it again moves it to the end.
    r.set("b", 2);
    EXPECT_EQ(r.keys(), QStringList({"b", "a", "c"}));
    EXPECT_EQ(r.value("b").toInt(), 2);
    EXPECT_TRUE(r.value("c").isBoolean());
    EXPECT_TRUE(r.remove("a"));
    r.set("a", "again");
    EXPECT_EQ(r.keys(), QStringList({"b", "c", "a"}));
    EXPECT_EQ(r.text("a"), "again");
}

TEST(ConfigValue, ConversionsKeepTypesApart)
{
    EXPECT_TRUE(ConfigValue("5").isText());
    EXPECT_TRUE(ConfigValue(5).isInteger());
    EXPECT_TRUE(ConfigValue(false).isBoolean());
    EXPECT_EQ(ConfigValue("42").toInt(), 42);
    EXPECT_EQ(ConfigValue(true).toString(), "true");
    EXPECT_NE(ConfigValue(1), ConfigValue(true));
}
