/*
 * Shrinks an RGBA picture one level at a time, making each level from the one before and not from
 * the full picture. The caller's pixels are viewed, not copied, so they must outlive the first
 * step; after that the chain reads its own buffer.
 */
#include "frontend/render/mip_chain.h"

#include <algorithm>

namespace brawn::frontend {

MipChain::MipChain(int width, int height, std::span<const std::uint8_t> rgba)
    : width_(width), height_(height), source_(rgba) {}

bool MipChain::next() {
    // Both sides must reach 1 before it stops: 5x3 goes to 2x1, then 1x1, then ends.
    if (width_ <= 1 && height_ <= 1) {
        return false;
    }
    // From the second step on source_ views current_, so halve() fills a separate vector before
    // current_ is replaced.
    current_ = halve(width_, height_, source_);
    width_ = std::max(1, width_ / 2);
    height_ = std::max(1, height_ / 2);
    // The assignment gave current_ new storage, so the view has to follow it.
    source_ = current_;
    return true;
}

std::vector<std::uint8_t> MipChain::halve(int width, int height,
                                          std::span<const std::uint8_t> rgba) {
    const int w = std::max(1, width / 2);
    const int h = std::max(1, height / 2);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        // Rows (columns) this pixel covers: two, or three on the last of an odd size.
        const int y0 = std::min(2 * y, height - 1);
        const int y1 = y == h - 1 ? height - 1 : std::min(2 * y + 1, height - 1);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::min(2 * x, width - 1);
            // For width 5 the result is 2 wide: pixel 0 covers columns 0 to 1, pixel 1 covers 2 to
            // 4.
            const int x1 = x == w - 1 ? width - 1 : std::min(2 * x + 1, width - 1);
            unsigned sum[4] = {0, 0, 0, 0};
            unsigned count = 0;
            for (int sy = y0; sy <= y1; ++sy) {
                for (int sx = x0; sx <= x1; ++sx) {
                    const std::size_t at =
                        (static_cast<std::size_t>(sy) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(sx)) *
                        4;
                    for (int c = 0; c < 4; ++c) {
                        sum[c] += rgba[at + static_cast<std::size_t>(c)];
                    }
                    ++count;
                }
            }
            const std::size_t to = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                    static_cast<std::size_t>(x)) *
                                   4;
            for (int c = 0; c < 4; ++c) {
                // Adding half the count rounds to nearest: a sum of 10 over 4 pixels gives 3,
                // where plain division gives 2.
                out[to + static_cast<std::size_t>(c)] =
                    static_cast<std::uint8_t>((sum[c] + count / 2) / count);
            }
        }
    }
    return out;
}

} // namespace brawn::frontend
