/*
 * Compares a list of text pieces with plain copies of them, both joined and piece by piece.
 */
#include "engine/writers/PieceList.h"

#include <QStringList>

#include <gtest/gtest.h>

TEST(PieceListTest, PiecesReadBackAcrossCheckpointsAndJoinAsUtf8)
{
    PieceList list;
    QByteArray joined;
    QStringList pieces;
    for (int i = 0; i < 3000; ++i) {
        // Every seventh piece is empty, starting with piece 0.
        const QString piece = i % 7 == 0 ? QString() : QStringLiteral("Zürich %1 ř\r\n").arg(i);
        pieces.append(piece);
        list.append(piece);
        joined += piece.toUtf8();
    }
    EXPECT_EQ(list.utf8(), joined);
    // Indexes on both sides of 1024 and 2048, plus both ends.
    for (const qint64 i : {0, 1, 1023, 1024, 1025, 2047, 2048, 2999})
        EXPECT_EQ(list.at(i), pieces.at(i)) << i;
    EXPECT_EQ(list.at(-1), QString());
    EXPECT_EQ(list.at(3000), QString());
    list.clear();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(list.utf8().isEmpty());
}
