/*
 * Reads a saved screenshot into tightly packed RGB bytes and answers colour questions about single
 * pixels and rectangles, which the tests compare against tolerances.
 */
#include "picture.h"

#include <algorithm>
#include <cmath>

#include <stb_image.h>

namespace brawn::test {

Picture Picture::load(const std::filesystem::path& file) {
    Picture p;
    int channels = 0;
    // Asking for 3 channels drops any alpha, so a pixel is three bytes whatever the file holds. If
    // loading fails, rgb stays empty, and callers should check the size before reading pixels.
    unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 3);
    if (data) {
        p.rgb.assign(data, data + static_cast<std::size_t>(p.width * p.height * 3));
        stbi_image_free(data);
    }
    return p;
}

Color Picture::at(int x, int y) const {
    // Rows follow each other without padding. In a 270 wide picture, point (5, 2) starts at byte
    // (2 * 270 + 5) * 3 = 1635. Nothing checks the range.
    const auto i = static_cast<std::size_t>((y * width + x) * 3);
    return {rgb[i] / 255.0f, rgb[i + 1] / 255.0f, rgb[i + 2] / 255.0f, 1};
}

Color Picture::mean(int x, int y, int w, int h) const {
    Color sum{0, 0, 0, 1};
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            const Color c = at(i, j);
            sum.r += c.r;
            sum.g += c.g;
            sum.b += c.b;
        }
    }
    // The rectangle must not be empty, as its area is the divisor.
    const auto n = static_cast<float>(w * h);
    return {sum.r / n, sum.g / n, sum.b / n, 1};
}

float Picture::maxDifference(int x, int y, int w, int h, Color c) const {
    float most = 0;
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            most = std::max(most, difference(at(i, j), c));
        }
    }
    return most;
}

float difference(Color a, Color b) {
    // Alpha is left out. Red 1, 0, 0 against 0.9, 0.3, 0 gives 0.3, the green gap.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

} // namespace brawn::test
