#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<qint64> draws(int count)
{
    std::vector<qint64> result;
    for (int i = 0; i < count; ++i)
        result.push_back(RandomSource::uniform(0, 1000000));
    return result;
}

} // namespace

// Draws made to mend a value come from a side stream: the stream goes on as
// if they had not been made, and two places that mend in a row draw apart.
TEST(RandomSourceTest, AsideScopeLeavesTheStreamWhereItWas)
{
    RandomSource::seed(9);
    const std::vector<qint64> plain = draws(20);

    RandomSource::seed(9);
    std::vector<qint64> mended = draws(10);
    std::vector<qint64> first, second, again;
    {
        const RandomSource::AsideScope aside(1);
        first = draws(5);
    }
    {
        const RandomSource::AsideScope aside(2);
        second = draws(5);
    }
    {
        const RandomSource::AsideScope aside(1);
        again = draws(5);
    }
    const std::vector<qint64> rest = draws(10);
    mended.insert(mended.end(), rest.begin(), rest.end());

    EXPECT_EQ(mended, plain);
    EXPECT_NE(first, second);
    EXPECT_EQ(first, again); // the same state and salt: the same side stream
    EXPECT_NE(first, std::vector<qint64>(plain.begin() + 10, plain.begin() + 15));

    // Inside a stream of a run's chunk, and nested.
    RandomSource::Engine stream = RandomSource::stream(3, 4);
    RandomSource::Engine copy = stream;
    {
        const RandomSource::StreamScope scope(stream);
        const RandomSource::AsideScope outer(1);
        const RandomSource::AsideScope inner(2);
        draws(3);
    }
    EXPECT_EQ(stream, copy);
}
