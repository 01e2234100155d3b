#include "RandomSource.h"

#include <utility>

std::mt19937_64 &RandomSource::engine()
{
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

void RandomSource::seedFromSystem()
{
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    engine().seed(seq);
}

void RandomSource::seed(quint64 value)
{
    engine().seed(value);
}

qint64 RandomSource::uniform(qint64 low, qint64 high)
{
    if (high < low)
        std::swap(low, high);
    std::uniform_int_distribution<qint64> dist(low, high);
    return dist(engine());
}

int RandomSource::index(int count)
{
    if (count <= 1)
        return 0;
    return static_cast<int>(uniform(0, count - 1));
}

int RandomSource::percent()
{
    return static_cast<int>(uniform(0, 99));
}

bool RandomSource::chance(int p)
{
    return percent() < p;
}

double RandomSource::unit()
{
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    return dist(engine());
}
