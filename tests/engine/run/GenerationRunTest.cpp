/*
 * Checks three static helpers of GenerationRun without starting a run: splitting a record count
 * into shares, splitting the country codes, and choosing the output language.
 */
#include "engine/run/GenerationRun.h"
#include "config/ConfigRecord.h"

#include <gtest/gtest.h>

TEST(GenerationRunTest, SharesAndCodes)
{
    // 20 = 3 * 6 + 2, so the first two shares get one more. With fewer records than shares, the
    // rest are 0.
    EXPECT_EQ(GenerationRun::Shares(20, 3), QVector<qint64>({7, 7, 6}));
    EXPECT_EQ(GenerationRun::Shares(2, 5), QVector<qint64>({1, 1, 0, 0, 0}));
    EXPECT_EQ(GenerationRun::Shares(0, 2), QVector<qint64>({0, 0}));
    // Counters beyond 2^31 stay exact.
    EXPECT_EQ(GenerationRun::Shares(5000000001LL, 2), QVector<qint64>({2500000001LL, 2500000000LL}));
    EXPECT_EQ(GenerationRun::DataSetCodes(QStringLiteral("DE;;FR;")), QStringList({"DE", "FR"}));
}

TEST(GenerationRunTest, OutputLanguageFromTheRecord)
{
    // 0 to 3 are kept, also as text; 4, -1 and words fall back to 1.
    const struct
    {
        ConfigValue stored;
        int index;
    } cases[] = {
        {ConfigValue(0), 0},  {ConfigValue(2), 2},   {ConfigValue(3), 3},        {ConfigValue(4), 1},
        {ConfigValue(-1), 1}, {ConfigValue("2"), 2}, {ConfigValue("French"), 1},
    };
    for (const auto &c : cases) {
        ConfigRecord config;
        config.set(QStringLiteral("Language"), c.stored);
        EXPECT_EQ(GenerationRun::OutputLanguageIndex(config), c.index) << c.stored.toString().toStdString();
    }
}
