#include "content/kit/swatches.h"

#include <stdexcept>
#include <string>

#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace brawn::content {

namespace {
// Swatches of 4 × 4 pixels: the renderer's filtering reads a swatch's middle as its colour.
constexpr int swatchPixels = 4;
constexpr int swatchesAcross = 16;
constexpr int texturePixels = swatchPixels * swatchesAcross;
} // namespace

Swatches::Swatches(const std::string& name)
    : texture_(std::make_shared<Texture>(name, texturePixels, texturePixels)),
      material_(std::make_shared<Material>(name)) {
    texture_->fill(Color::white());
    material_->setMainTexture(texture_);
}

Vec2 Swatches::of(Color color) {
    std::size_t i = 0;
    while (i < colors_.size() && colors_[i] != color) {
        ++i;
    }
    if (i == colors_.size()) {
        if (colors_.size() == swatchesAcross * swatchesAcross) {
            throw std::length_error("the palette '" + texture_->name() + "' is full");
        }
        colors_.push_back(color);
        paintLast();
    }
    const float cell = 1.0f / swatchesAcross;
    return {(static_cast<float>(i % swatchesAcross) + 0.5f) * cell,
            (static_cast<float>(i / swatchesAcross) + 0.5f) * cell};
}

void Swatches::paintLast() {
    const std::size_t i = colors_.size() - 1;
    const int x0 = static_cast<int>(i % swatchesAcross) * swatchPixels;
    const int y0 = static_cast<int>(i / swatchesAcross) * swatchPixels;
    for (int y = 0; y < swatchPixels; ++y) {
        for (int x = 0; x < swatchPixels; ++x) {
            texture_->setPixel(x0 + x, y0 + y, colors_[i]);
        }
    }
}

} // namespace brawn::content
