/*
 * Draws from one 64-bit Mersenne Twister, created on first use and seeded from the system's
 * entropy unless Seed replaces it.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

struct RandomState {
    // Must stay declared before gen, whose initialiser reads it.
    uint64_t seed = std::random_device{}();
    std::mt19937_64 gen{seed};
};

RandomState& State() {
    static RandomState state;
    return state;
}

}  // namespace

void Random::Seed(uint64_t seed) {
    State().seed = seed;
    State().gen.seed(seed);
}

uint64_t Random::CurrentSeed() { return State().seed; }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // This distribution includes both ends, hence the - 1: Range(0, 3) draws 0, 1 or 2. The check
    // above keeps the upper bound from dropping below the lower.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(State().gen);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> dist(minInclusive, maxInclusive);
    return dist(State().gen);
}

double Random::Value() {
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    return dist(State().gen);
}

std::mt19937_64& Random::Generator() { return State().gen; }

}  // namespace engine
