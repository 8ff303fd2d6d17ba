#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/core/math.h"

namespace brawn::test {

// A screenshot read back from its PNG, for checking pixels. Points are in pixels from the top
// left, as the file has them.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    static Picture load(const std::filesystem::path& file);

    // 0..1 per channel; alpha is 1.
    Color at(int x, int y) const;
    // The mean colour of a rectangle.
    Color mean(int x, int y, int w, int h) const;
    // The largest difference in any channel between any pixel of the rectangle and `c`.
    float maxDifference(int x, int y, int w, int h, Color c) const;
};

// How far apart two colours are: the largest channel difference.
float difference(Color a, Color b);

} // namespace brawn::test
