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

// A run's store takes over the stores of its chunks as parts: records read
// back across part boundaries, also where a part holds none of a column's
// texts, and the longest text is that of all parts.
TEST(RecordStoreTest, StoresAppendedAsPartsReadBackInRecordOrder)
{
    RecordStore run;
    QStringList forenames;
    QStringList towns;
    const int sizes[] = {3, 0, 1, 5, 2};
    int record = 0;
    for (const int size : sizes) {
        RecordStore chunk;
        chunk.reserve(size);
        for (int i = 0; i < size; ++i, ++record) {
            const QString forename = QStringLiteral("Jörg %1").arg(record);
            chunk.append(2, forename);
            forenames << forename;
            // Towns only in every other record: columns may differ in length.
            if (record % 2 == 0) {
                const QString town = record == 6 ? QStringLiteral("Castrop-Rauxel an der Emscher") : QString();
                chunk.append(6, town);
                towns << town;
            }
        }
        run.appendStore(std::move(chunk));
        EXPECT_EQ(chunk.size(2), 0); // its texts went over
    }
    run.append(2, QStringLiteral("after the parts"));
    forenames << QStringLiteral("after the parts");

    ASSERT_EQ(run.size(2), forenames.size());
    ASSERT_EQ(run.size(6), towns.size());
    for (int r = 0; r < forenames.size(); ++r)
        EXPECT_EQ(run.value(2, r), forenames.at(r)) << r;
    for (int r = 0; r < towns.size(); ++r)
        EXPECT_EQ(run.value(6, r), towns.at(r)) << r;
    EXPECT_EQ(run.maxLength(6), 29);
    EXPECT_TRUE(run.value(2, forenames.size()).isEmpty());
    EXPECT_TRUE(run.value(6, -1).isEmpty());
    EXPECT_EQ(run.size(0), 0);
    run.clear();
    EXPECT_EQ(run.size(2), 0);
    EXPECT_EQ(run.maxLength(6), 0);
}
