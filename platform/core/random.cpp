/*
 * Draws integers and floats from one shared engine, so each draw shifts the results of later ones.
 */
#include "platform/core/random.h"

#include <algorithm>

namespace brawn {

int Random::range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // The distribution includes both bounds: range(0, 3) draws from 0 to 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(engine_);
}

float Random::range(float min, float max) {
    if (max < min) {
        std::swap(min, max);
    }
    // Draw on a grid that includes both ends.
    constexpr std::uint64_t steps = 1u << 24;
    std::uniform_int_distribution<std::uint64_t> d(0, steps);
    // Whole numbers up to 2^24 are exact in a float, so t reaches exactly 0 and 1.
    const float t = static_cast<float>(d(engine_)) / static_cast<float>(steps);
    return min + (max - min) * t;
}

} // namespace brawn
