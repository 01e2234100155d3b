#pragma once

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <utility>

// The one program-wide pseudo-random generator. A generation dialog seeds it
// from the system when it is created; tests seed it with a fixed value.
class RandomSource
{
public:
    // xoshiro256**: a small, fast generator of 64-bit words with a period of
    // 2^256 - 1, seeded through splitmix64. A run draws about eighty numbers
    // per record; the Mersenne twister and the standard library's bounded
    // draw cost more than most of the values they went into.
    class Engine
    {
    public:
        using result_type = std::uint64_t;

        Engine() { seed(0); }
        explicit Engine(result_type value) { seed(value); }

        // The state from splitmix64 started at the value: every seed gives a
        // full state, never the forbidden all-zero one.
        void seed(result_type value);

        static constexpr result_type min() { return 0; }
        static constexpr result_type max() { return ~result_type(0); }

        result_type operator()()
        {
            const result_type result = rotl(m_state[1] * 5, 7) * 9;
            const result_type t = m_state[1] << 17;
            m_state[2] ^= m_state[0];
            m_state[3] ^= m_state[1];
            m_state[1] ^= m_state[2];
            m_state[0] ^= m_state[3];
            m_state[2] ^= t;
            m_state[3] = rotl(m_state[3], 45);
            return result;
        }

        // Uniform in [0, range), without bias (Lemire's multiply and shift,
        // with the rare rejection); range 0 stands for 2^64.
        result_type below(result_type range)
        {
            if (range == 0)
                return (*this)();
            result_type low = 0;
            result_type high = multiplyHigh((*this)(), range, &low);
            if (low < range) {
                // 2^64 mod range: the products below it would favour some results.
                const result_type threshold = (result_type(0) - range) % range;
                while (low < threshold)
                    high = multiplyHigh((*this)(), range, &low);
            }
            return high;
        }

        bool operator==(const Engine &other) const { return m_state == other.m_state; }
        bool operator!=(const Engine &other) const { return !(*this == other); }

    private:
        static result_type rotl(result_type x, int k) { return (x << k) | (x >> (64 - k)); }
        // The high word of a * b, its low word in *low.
        static result_type multiplyHigh(result_type a, result_type b, result_type *low)
        {
#ifdef __SIZEOF_INT128__
            const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
            *low = result_type(product);
            return result_type(product >> 64);
#else
            const result_type aLow = a & 0xffffffffULL, aHigh = a >> 32;
            const result_type bLow = b & 0xffffffffULL, bHigh = b >> 32;
            const result_type ll = aLow * bLow, lh = aLow * bHigh, hl = aHigh * bLow, hh = aHigh * bHigh;
            const result_type middle = (ll >> 32) + (lh & 0xffffffffULL) + (hl & 0xffffffffULL);
            *low = (middle << 32) | (ll & 0xffffffffULL);
            return hh + (lh >> 32) + (hl >> 32) + (middle >> 32);
#endif
        }

        std::array<result_type, 4> m_state{};
    };

    // The generator of the calling thread: its stream while a StreamScope
    // is alive, else the program-wide one. Inline, as the draws below: a
    // record takes dozens of them.
    static Engine &engine() { return s_current ? *s_current : s_programWide; }
    static void seedFromSystem();
    static void seed(quint64 value);

    // Uniform whole number in [low, high]; a reversed range is read the other
    // way round, so no caller can reach undefined behaviour.
    static qint64 uniform(qint64 low, qint64 high)
    {
        if (high < low)
            std::swap(low, high);
        // In unsigned words, where the width of the whole range wraps to 0.
        const quint64 width = quint64(high) - quint64(low) + 1;
        return qint64(quint64(low) + engine().below(width));
    }
    // Uniform index in [0, count); 0 for an empty range.
    static int index(int count) { return count <= 1 ? 0 : static_cast<int>(engine().below(quint64(count))); }
    // A whole number drawn uniformly from 0 to 99.
    static int percent() { return static_cast<int>(engine().below(100)); }
    // True with a chance of p percent (p <= 0 never, p >= 100 always).
    static bool chance(int p) { return percent() < p; }
    // Uniform real number in [0, 1).
    static double unit();

    // A stream of its own for one part of a run: the same seed and index
    // always give the same draws, different indexes independent ones.
    static Engine stream(quint64 seed, quint64 index);

    // Makes a stream the calling thread's generator for the scope's life.
    class StreamScope
    {
    public:
        explicit StreamScope(Engine &stream);
        ~StreamScope();
        StreamScope(const StreamScope &) = delete;
        StreamScope &operator=(const StreamScope &) = delete;

    private:
        Engine *m_previous;
    };

    // Makes a side stream the calling thread's generator for the scope's
    // life: drawn from the current state without moving it, so that draws
    // made to mend one value leave every later value of the stream as it
    // was. salt tells the places apart that mend one after the other.
    class AsideScope
    {
    public:
        explicit AsideScope(quint64 salt);
        AsideScope(const AsideScope &) = delete;
        AsideScope &operator=(const AsideScope &) = delete;

    private:
        Engine m_aside;
        StreamScope m_scope;
    };

private:
    static Engine s_programWide;
    static inline thread_local Engine *s_current = nullptr;
};
