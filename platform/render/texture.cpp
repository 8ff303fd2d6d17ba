/*
 * Stores an optional RGBA byte buffer for an image of fixed size and converts between bytes and
 * float colours. Each successful write raises the version, while a rejected one throws before
 * changing anything.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brawn {

namespace {
std::uint8_t toByte(float v) {
    // Clamping comes first so that the result fits a byte; 0.5 becomes 127.5 and rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
} // namespace

Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)), width_(width), height_(height) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("texture '" + name_ + "' needs a size of at least 1 x 1");
    }
}

void Texture::setPixels(std::vector<std::uint8_t> rgba) {
    // The cast makes the whole product std::size_t, so large sizes do not overflow int. A 2 x 2
    // image needs 16 bytes.
    if (rgba.size() != static_cast<std::size_t>(width_) * height_ * 4) {
        throw std::invalid_argument("texture '" + name_ + "' needs width x height x 4 bytes");
    }
    pixels_ = std::move(rgba);
    ++version_;
}

void Texture::fill(Color color) {
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
    const std::uint8_t px[4] = {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        std::copy(px, px + 4, pixels_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    ++version_;
}

std::size_t Texture::offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("pixel outside texture '" + name_ + "'");
    }
    if (pixels_.empty()) {
        throw std::out_of_range("texture '" + name_ + "' has no pixels");
    }
    // In a texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    return (static_cast<std::size_t>(y) * width_ + x) * 4;
}

Color Texture::pixel(int x, int y) const {
    const std::size_t i = offset(x, y);
    // Colours come back in steps of 1/255, so a stored 0.5 reads as about 0.502.
    return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f,
            pixels_[i + 3] / 255.0f};
}

void Texture::setPixel(int x, int y, Color color) {
    const std::size_t i = offset(x, y);
    pixels_[i] = toByte(color.r);
    pixels_[i + 1] = toByte(color.g);
    pixels_[i + 2] = toByte(color.b);
    pixels_[i + 3] = toByte(color.a);
    // Each pixel counts as one change; setPixels() raises the version once for a whole image.
    ++version_;
}

} // namespace brawn
