#pragma once

#include <QtGlobal>

#include <random>

// The one program-wide pseudo-random generator. A generation dialog seeds it
// from the system when it is created; tests seed it with a fixed value.
class RandomSource
{
public:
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
};
