#pragma once

#include <QtGlobal>

#include <random>

// The one program-wide pseudo-random generator. A generation dialog seeds it
// from the system when it is created; tests seed it with a fixed value.
class RandomSource
{
public:
    // The generator of the calling thread: its stream while a StreamScope
    // is alive, else the program-wide one.
    static std::mt19937_64 &engine();
    static void seedFromSystem();
    static void seed(quint64 value);

    // Uniform whole number in [low, high]; a reversed range is read the other
    // way round, so no caller can reach undefined behaviour.
    static qint64 uniform(qint64 low, qint64 high);
    // Uniform index in [0, count); 0 for an empty range.
    static int index(int count);
    // A whole number drawn uniformly from 0 to 99.
    static int percent();
    // True with a chance of p percent (p <= 0 never, p >= 100 always).
    static bool chance(int p);
    // Uniform real number in [0, 1).
    static double unit();

    // A stream of its own for one part of a run: the same seed and index
    // always give the same draws, different indexes independent ones.
    static std::mt19937_64 stream(quint64 seed, quint64 index);

    // Makes a stream the calling thread's generator for the scope's life.
    class StreamScope
    {
    public:
        explicit StreamScope(std::mt19937_64 &stream);
        ~StreamScope();
        StreamScope(const StreamScope &) = delete;
        StreamScope &operator=(const StreamScope &) = delete;

    private:
        std::mt19937_64 *m_previous;
    };
};
