#include "engine/RecordStore.h"

#include <QStringList>

#include <gtest/gtest.h>

TEST(RecordStoreTest, TextsComeBackAsStoredPerColumn)
{
    RecordStore store;
    store.reserve(3000);
    const QStringList texts = {QStringLiteral("Müller"), QString(), QStringLiteral("Nováková"),
                               QStringLiteral("a;b\"c\n"), QStringLiteral("😀 emoji")};
    for (int row = 0; row < 3000; ++row) {
        store.append(2, texts.at(row % texts.size()));
        if (row % 2 == 0)
            store.append(34, QString::number(row));
    }
    ASSERT_EQ(store.size(2), 3000);
    ASSERT_EQ(store.size(34), 1500);
    EXPECT_EQ(store.size(0), 0);
    for (int row = 0; row < 3000; ++row)
        EXPECT_EQ(store.value(2, row), texts.at(row % texts.size())) << row;
    EXPECT_EQ(store.value(34, 1499), QStringLiteral("2998"));
    EXPECT_EQ(store.maxLength(2), 8);
    // Positions a column does not hold, and columns outside the vocabulary.
    EXPECT_TRUE(store.value(34, 1500).isEmpty());
    EXPECT_TRUE(store.value(2, -1).isEmpty());
    EXPECT_TRUE(store.value(35, 0).isEmpty());
    store.append(-1, QStringLiteral("ignored"));
    store.clear();
    EXPECT_EQ(store.size(2), 0);
}
