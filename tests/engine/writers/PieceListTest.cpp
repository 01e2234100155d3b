/*
 * Checks a list of text pieces that can be read back one by one by index or taken as one UTF-8
 * text. The tests keep plain copies beside the list and compare both views, then copy prefixes
 * between lists and pass the text's buffer out and back in.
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
        // Each seventh piece is empty and must still keep its index. The letters ü and ř take two
        // bytes in UTF-8, so an offset counted in characters would miss the piece's start.
        const QString piece = i % 7 == 0 ? QString() : QStringLiteral("Zürich %1 ř\r\n").arg(i);
        pieces.append(piece);
        list.append(piece);
        joined += piece.toUtf8();
    }
    EXPECT_EQ(list.utf8(), joined);
    // The indexes lie at both ends and on either side of 1024 and 2048.
    for (const qint64 i : {0, 1, 1023, 1024, 1025, 2047, 2048, 2999})
        EXPECT_EQ(list.at(i), pieces.at(i)) << i;
    EXPECT_EQ(list.at(-1), QString());
    EXPECT_EQ(list.at(3000), QString());
    list.clear();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(list.utf8().isEmpty());
}

// The preview keeps the first pieces of a result whose text goes to the file
// chunk by chunk: a prefix of each list, and the text handed over whole.
TEST(PieceListTest, PrefixesOfOtherListsAndTheTextHandedOver)
{
    PieceList first;
    PieceList second;
    for (int i = 0; i < 1500; ++i)
        (i < 700 ? first : second).append(QStringLiteral("ř%1\n").arg(i));
    PieceList kept;
    kept.appendList(first, 1000);
    // The first list has just 700 pieces, so it goes in whole and 300 of the second's 800 fill the
    // rest; index 700 is the first taken from the second list.
    kept.appendList(second, 1000 - kept.size());
    ASSERT_EQ(kept.size(), 1000);
    for (const qint64 i : {0, 699, 700, 999})
        EXPECT_EQ(kept.at(i), QStringLiteral("ř%1\n").arg(i)) << i;
    EXPECT_TRUE((first.utf8() + second.utf8()).startsWith(kept.utf8()));
    kept.appendList(second, 0);
    EXPECT_EQ(kept.size(), 1000);

    const QByteArray whole = second.utf8();
    const QByteArray taken = second.takeUtf8();
    EXPECT_EQ(taken, whole);
    EXPECT_TRUE(second.isEmpty());
    EXPECT_TRUE(second.utf8().isEmpty());
    // The returned buffer still holds the old text, but the list must stay empty and start the
    // next piece at its beginning.
    second.reuse(taken);
    EXPECT_TRUE(second.isEmpty());
    second.append(QStringLiteral("again"));
    EXPECT_EQ(second.utf8(), QByteArrayLiteral("again"));
    EXPECT_EQ(second.at(0), QStringLiteral("again"));
}
