#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace brawn {

// An image a material or sprite shows. Authored textures carry only a name and a size, and the
// front-end finds their pixels by name; textures made at run time (tattoo ink, sprite sheets
// drawn from vector data) also carry their RGBA pixels here. Rows run from the bottom up, as
// texture coordinates do, so the front-end can upload them as they stand. Held by
// std::shared_ptr<Texture>, shared by every material and sprite that shows it.
class Texture {
public:
    // A size below 1 raises std::invalid_argument.
    Texture(std::string name, int width, int height);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Pixels are present only when made at run time; authored textures have none.
    bool hasPixels() const { return !pixels_.empty(); }
    // Four bytes (r, g, b, a) per pixel, width × height of them, bottom row first.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // A buffer whose size is not width × height × 4 raises std::invalid_argument.
    void setPixels(std::vector<std::uint8_t> rgba);
    // Fills every pixel with one colour, allocating the pixels if there were none.
    void fill(Color color);
    // A position outside the image raises std::out_of_range; reading a texture without
    // pixels does too.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);

    // Goes up with every change of the pixels, so the front-end uploads only what changed.
    std::uint64_t version() const { return version_; }

private:
    std::size_t offset(int x, int y) const;

    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 0;
};

} // namespace brawn
