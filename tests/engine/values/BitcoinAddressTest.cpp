#include "engine/values/BitcoinAddress.h"
#include "config/ConfigKeys.h"
#include "engine/values/PassChars.h"
#include "engine/values/SimpleValues.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(BitcoinAddress, Base58CheckOfKnownPayloads)
{
    // The hash of the genesis block's output key and an all-zero hash.
    struct Case
    {
        char version;
        const char *hash;
        const char *address;
    };
    const Case cases[] = {
        {0x00, "62e907b15cbf27d5425399ebf6f0fb50ebb88f18", "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa"},
        {0x00, "0000000000000000000000000000000000000000", "1111111111111111111114oLvT2"},
        {0x05, "0000000000000000000000000000000000000000", "31h1vYVSYuKP6AhS86fbRdMw9XHieotbST"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(BitcoinAddress::Base58Check(c.version, QByteArray::fromHex(c.hash)), QLatin1String(c.address))
            << c.address;
    }
    EXPECT_EQ(BitcoinAddress::Base58(QByteArray()), QString());
    EXPECT_EQ(BitcoinAddress::Base58(QByteArray::fromHex("0000ff")), QStringLiteral("115Q"));
    EXPECT_EQ(BitcoinAddress::DoubleSha256(QByteArray("hello")).toHex(),
              QByteArray("9595c9df90075148eb06860365df33584b75bff782a510c6cd4883a419833d50"));
}

// Each thread keeps its digest context from call to call: whatever a
// thread hashed before, and however many threads hash at once, every digest
// is that of its own input (values from Python's hashlib).
TEST(BitcoinAddress, DigestsAgreeOnEveryCallAndThread)
{
    QByteArray block;
    for (int i = 0; i < 4 * 256; ++i)
        block.append(char(i % 256));
    const std::pair<QByteArray, QByteArray> cases[] = {
        {QByteArray(), "5df6e0e2761359d30a8275058e299fcc0381534545f55cf43e41983f5d4c9456"},
        {QByteArray("hello"), "9595c9df90075148eb06860365df33584b75bff782a510c6cd4883a419833d50"},
        {block, "05fe36f555179feb8712eadb2a1cadac8c3c7378859f8dbeaa8a6ea224ea3658"},
    };
    std::atomic<int> wrong{0};
    const auto hashAll = [&] {
        for (int round = 0; round < 200; ++round) {
            for (const auto &[input, digest] : cases) {
                if (BitcoinAddress::DoubleSha256(input).toHex() != digest)
                    ++wrong;
            }
        }
    };
    hashAll();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(hashAll);
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(BitcoinAddress, EveryValidLengthIsReached)
{
    RandomSource::seed(1009);
    for (int length = 20; length <= 40; ++length) {
        const int want = qBound(BitcoinAddress::Shortest, length, BitcoinAddress::Longest);
        bool script = false;
        for (int i = 0; i < 200; ++i) {
            const QString address = BitcoinAddress::Create(length);
            ASSERT_EQ(address.size(), want) << address.toStdString();
            ASSERT_TRUE(address.startsWith(QLatin1Char('1')) || address.startsWith(QLatin1Char('3')));
            script = script || address.startsWith(QLatin1Char('3'));
        }
        // Script-hash addresses all have 34 characters; they are about half of those.
        EXPECT_EQ(script, want == BitcoinAddress::Longest) << length;
    }
}

TEST(BitcoinAddress, RangesDrawAmongTheirAddresses)
{
    // Most addresses have 34 characters, as most in use do; a range of short
    // lengths still gets only those.
    RandomSource::seed(58);
    int longest = 0;
    for (int i = 0; i < 1000; ++i) {
        const QString address = BitcoinAddress::Create(20, 40);
        ASSERT_GE(address.size(), BitcoinAddress::Shortest);
        ASSERT_LE(address.size(), BitcoinAddress::Longest);
        longest += address.size() == BitcoinAddress::Longest;
    }
    EXPECT_GT(longest, 900);
    for (int i = 0; i < 100; ++i) {
        const QString address = BitcoinAddress::Create(27, 26);
        EXPECT_TRUE(address.size() == 26 || address.size() == 27) << address.toStdString();
    }
}

TEST(BitcoinAddress, ShippedSettingsDrawWithoutOverflow)
{
    // The shipped bounds (25 to 40) take every length's ways into the draw;
    // for many leading zero bytes their bounds lie far beyond an int, which
    // were once converted anyway and overflowed (the sanitizer job stops
    // there).
    const ConfigRecord config = ConfigKeys::DefaultRecord();
    ASSERT_LT(config.integer(QStringLiteral("MinBitcoin")), BitcoinAddress::Shortest);
    ASSERT_GT(config.integer(QStringLiteral("MaxBitcoin")), BitcoinAddress::Longest);
    RandomSource::seed(34);
    PassChars pc;
    pc.SetBitcoinChars();
    for (int i = 0; i < 100; ++i) {
        const QString address = SimpleValues::CreateBitcoin(pc, config);
        ASSERT_GE(address.size(), BitcoinAddress::Shortest) << address.toStdString();
        ASSERT_LE(address.size(), BitcoinAddress::Longest) << address.toStdString();
    }
}
