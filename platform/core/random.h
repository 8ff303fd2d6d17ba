#pragma once

#include <cstdint>
#include <random>

namespace brawn {

// The one seedable source of randomness. Integer ranges exclude the maximum; float ranges
// include both ends.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void seed(std::uint64_t seed) { engine_.seed(seed); }
    // A uniform integer in [min, max); min when the range is empty.
    int range(int min, int max);
    // A uniform float in [min, max].
    float range(float min, float max);
    // A uniform float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
};

} // namespace brawn
