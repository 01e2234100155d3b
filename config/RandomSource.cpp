/*
 * Each draw asks engine() for its generator: the thread's current stream if a StreamScope has set
 * one, else one static generator shared by all threads. A scope only borrows the stream's address,
 * so the stream must outlive it. The seeding methods reach the shared generator alone and leave
 * streams as they are.
 */
#include "config/RandomSource.h"

#include <utility>

namespace {
std::mt19937_64 &programWide()
{
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

thread_local std::mt19937_64 *current = nullptr;
} // namespace

std::mt19937_64 &RandomSource::engine() { return current ? *current : programWide(); }

std::mt19937_64 RandomSource::stream(quint64 seed, quint64 index)
{
    // Split into halves because seed_seq keeps only the low 32 bits of each number.
    std::seed_seq seq{quint32(seed), quint32(seed >> 32), quint32(index), quint32(index >> 32)};
    return std::mt19937_64(seq);
}

RandomSource::StreamScope::StreamScope(std::mt19937_64 &stream)
    : m_previous(current)
{
    current = &stream;
}

// Putting the previous pointer back lets scopes nest, provided they end in reverse order on the
// same thread.
RandomSource::StreamScope::~StreamScope() { current = m_previous; }

void RandomSource::seedFromSystem()
{
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    programWide().seed(seq);
}

void RandomSource::seed(quint64 value) { programWide().seed(value); }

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
    // uniform includes both ends, hence count - 1.
    return static_cast<int>(uniform(0, count - 1));
}

int RandomSource::percent() { return static_cast<int>(uniform(0, 99)); }

bool RandomSource::chance(int p) { return percent() < p; }

double RandomSource::unit()
{
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    return dist(engine());
}
