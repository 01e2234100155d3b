/*
 * Checks how lines become table rows and how random rows are drawn.
 */
#include "engine/DataTable.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

TEST(DataTable, SkipsHeaderAndEmptyLinesAndReadsMissingFieldsAsEmpty)
{
    // Of five lines two rows remain: the header and both empty lines go.
    const DataTable t = DataTable::fromLines({"Name;Gender", "Anna;w", "", "Karl", ""});
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.field(0, 0), "Anna");
    EXPECT_EQ(t.field(1, 1), "");
    EXPECT_EQ(t.field(7, 0), "");
    // A fixed seed makes the fifty draws repeatable.
    RandomSource::seed(1);
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(t.randomRow().first().isEmpty());
    EXPECT_TRUE(DataTable::fromLines({"Header only", ""}).isEmpty());
    EXPECT_EQ(DataTable::fromLines({"Header only"}).randomIndex(), -1);
}
