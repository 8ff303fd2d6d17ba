#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brawn::frontend {

// The smaller pictures of a texture, each half the size of the one before down to 1x1, made
// on the CPU with a box filter. The software renderer makes them many times slower, and every
// upload made it wait.
class MipChain {
public:
    // Halves `rgba` (width x height, 4 bytes a pixel) step by step; `visit(level, w, h,
    // pixels)` sees every level from 1 on.
    template <class Visit>
    static void forEachLevel(int width, int height, std::span<const std::uint8_t> rgba,
                             Visit&& visit) {
        MipChain chain(width, height, rgba);
        for (int level = 1; chain.next(); ++level) {
            visit(level, chain.width_, chain.height_, chain.pixels());
        }
    }

    // One level down: each pixel the mean of the up to four it covers, the last row or column
    // of an odd size folded into its neighbour.
    static std::vector<std::uint8_t> halve(int width, int height,
                                           std::span<const std::uint8_t> rgba);

private:
    MipChain(int width, int height, std::span<const std::uint8_t> rgba);
    bool next();
    const std::uint8_t* pixels() const { return current_.data(); }

    int width_;
    int height_;
    std::span<const std::uint8_t> source_;
    std::vector<std::uint8_t> current_;
};

} // namespace brawn::frontend
