/*
 * Holds the UTF-8 helpers, the record store and the piece list to one reference,
 * QString::toUtf8(), over a shared list of texts that runs from empty to mixed scripts.
 */
#include "engine/Utf8.h"
#include "engine/RecordStore.h"
#include "engine/writers/PieceList.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QStringList &samples()
{
    // The emoji is a surrogate pair in UTF-16 and four bytes in UTF-8, so lengths in characters
    // and in bytes differ.
    static const QStringList texts = {QString(),
                                      QStringLiteral("Mustermann"),
                                      QStringLiteral("Müller"),
                                      QStringLiteral("Kurfürstendamm 12a, Berlin-Charlottenburg ß"),
                                      QStringLiteral("Nováková"),
                                      QStringLiteral("a;b\"c\r\n"),
                                      QStringLiteral("😀 emoji at the start"),
                                      QStringLiteral("ASCII up to the very last character: €")};
    return texts;
}

} // namespace

TEST(Utf8Test, AppendsWhatToUtf8Gives)
{
    for (const QString &text : samples()) {
        QByteArray out("prefix|");
        Utf8::append(out, text);
        EXPECT_EQ(out, "prefix|" + text.toUtf8()) << text.toStdString();
        Utf8::appendBytes(out, "|tail");
        EXPECT_EQ(out, "prefix|" + text.toUtf8() + "|tail") << text.toStdString();
    }
}

TEST(Utf8Test, StoreAndPiecesHandBackTheBytesOfTheirTexts)
{
    RecordStore store;
    PieceList pieces;
    for (const QString &text : samples()) {
        store.append(3, text);
        pieces.append(text);
        // Each text goes in twice, as UTF-16 and as bytes, so text i stands at pieces 2i and 2i +
        // 1 but at record i of the store.
        pieces.appendUtf8(text.toUtf8());
    }
    for (int i = 0; i < samples().size(); ++i) {
        const QString &text = samples().at(i);
        EXPECT_EQ(store.utf8(3, i), text.toUtf8()) << i;
        EXPECT_EQ(pieces.at(2 * i), text) << i;
        EXPECT_EQ(pieces.at(2 * i + 1), text) << i;
    }
    // A record past the end and a column without values both give empty bytes.
    EXPECT_TRUE(store.utf8(3, samples().size()).isEmpty());
    EXPECT_TRUE(store.utf8(40, 0).isEmpty());
}
