#include "platform/RandomSource.h"

#include <random>
#include <utility>

namespace {

using Word = RandomSource::Engine::result_type;

// splitmix64's output function: a bijection that spreads every input bit
// over the whole word.
Word mix(Word z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr Word golden = 0x9e3779b97f4a7c15ULL; // splitmix64's step

} // namespace

RandomSource::Engine RandomSource::s_programWide{std::random_device{}()};

void RandomSource::Engine::seed(result_type value)
{
    Word z = value;
    for (Word &word : m_state) {
        z += golden;
        word = mix(z);
    }
}

RandomSource::Engine RandomSource::stream(quint64 seed, quint64 index)
{
    // The index is mixed into the seed before splitmix64 runs from it: runs
    // from neighbouring starting points would share all but one word.
    return Engine(mix(seed ^ mix(index + golden)));
}

RandomSource::StreamScope::StreamScope(Engine &stream)
    : m_previous(s_current)
{
    s_current = &stream;
}

RandomSource::StreamScope::~StreamScope() { s_current = m_previous; }

namespace {

// The seed of a side stream: the word the current stream would give next,
// read from a copy, mixed with the salt.
Word asideSeed(quint64 salt)
{
    RandomSource::Engine copy = RandomSource::engine();
    return mix(copy() ^ mix(salt + golden));
}

} // namespace

RandomSource::AsideScope::AsideScope(quint64 salt)
    : m_aside(asideSeed(salt)),
      m_scope(m_aside)
{
}

void RandomSource::seedFromSystem()
{
    std::random_device device;
    Word value = 0;
    for (int i = 0; i < 2; ++i)
        value = (value << 32) ^ Word(device());
    s_programWide.seed(value);
}

void RandomSource::seed(quint64 value) { s_programWide.seed(value); }

double RandomSource::unit()
{
    // The top 53 bits: every double of the form k / 2^53.
    return double(engine()() >> 11) * (1.0 / 9007199254740992.0);
}
