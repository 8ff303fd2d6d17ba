/*
 * Checks how the smaller levels of a texture are made: the averaging of one halving step on tiny
 * grey pictures, and the sequence of sizes and level numbers down to a single pixel.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/render/mip_chain.h"

namespace brawn::frontend {
namespace {

using Pixels = std::vector<std::uint8_t>;

// A picture whose pixels are all grey `values[i]`, opaque.
Pixels grey(const std::vector<int>& values) {
    // Four bytes go out per value, and values must lie in 0..255 to survive the cast.
    Pixels out;
    for (int v : values) {
        out.insert(out.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v),
                               static_cast<std::uint8_t>(v), 255});
    }
    return out;
}

TEST(MipChainTest, EachPixelIsTheMeanOfWhatItCoversAndOddEdgesFoldIntoTheirNeighbour) {
    // By hand, the first case is (0 + 100 + 200 + 60) / 4 = 90. In the five wide one, the pixels
    // are (0 + 40) / 2 = 20 and (90 + 30 + 60) / 3 = 60.
    const struct {
        int width, height;
        std::vector<int> in, out;
    } cases[] = {
        {2, 2, {0, 100, 200, 60}, {90}},
        {4, 2, {0, 100, 10, 10, 200, 100, 30, 30}, {100, 20}},
        // Five across: the last pixel covers three columns.
        {5, 1, {0, 40, 90, 30, 60}, {20, 60}},
        {1, 3, {30, 60, 90}, {60}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MipChain::halve(c.width, c.height, grey(c.in)), grey(c.out))
            << c.width << "x" << c.height;
    }
}

TEST(MipChainTest, LevelsHalveDownToOnePixel) {
    const Pixels picture(static_cast<std::size_t>(12 * 5 * 4), 128);
    std::vector<std::pair<int, int>> sizes;
    // Level numbers start at 1 because the full picture is not handed to the callback. Sides round
    // down but stop at 1: 12x5, 6x2, 3x1, 1x1.
    MipChain::forEachLevel(12, 5, picture, [&](int level, int w, int h, const std::uint8_t* p) {
        EXPECT_EQ(level, static_cast<int>(sizes.size()) + 1);
        EXPECT_EQ(p[0], 128);
        sizes.emplace_back(w, h);
    });
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{6, 2}, {3, 1}, {1, 1}}));
}

} // namespace
} // namespace brawn::frontend
