#pragma once
// The one random source of the game. Seed it (--seed, tests) and every draw repeats.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(uint64_t seed);
    static uint64_t CurrentSeed();
    static int Range(int minInclusive, int maxExclusive);           // min when max <= min
    static float Range(float minInclusive, float maxInclusive);
    static double Value();                                          // in [0, 1)
    static std::mt19937_64& Generator();                            // for std::shuffle and friends
};

}  // namespace engine
