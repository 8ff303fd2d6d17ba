/*
 * Hands out texture coordinates for flat colours, painting each new colour into the next free cell
 * of a square palette texture. The colour list and the texture go together: a colour's index in
 * the list fixes its cell. Entries are only ever appended, so coordinates given out earlier stay
 * valid. Copies of a `Swatches`, and those obtained by the same shared name, add to one palette.
 */
#include "content/kit/swatches.h"

#include <map>
#include <stdexcept>
#include <string>

#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace brawn::content {

namespace {
// Swatches of 4 × 4 pixels: the renderer's filtering reads a swatch's middle as its colour.
constexpr int swatchPixels = 4;
constexpr int swatchesAcross = 16;
// 64 pixels a side, room for 16 * 16 = 256 colours.
constexpr int texturePixels = swatchPixels * swatchesAcross;

std::shared_ptr<Texture> blankPalette(const std::string& name) {
    auto texture = std::make_shared<Texture>(name, texturePixels, texturePixels);
    texture->fill(Color::white());
    return texture;
}

} // namespace

Swatches::Swatches(const std::string& name)
    : Swatches(std::make_shared<Palette>(Palette{blankPalette(name), {}}), name) {}

Swatches::Swatches(std::shared_ptr<Palette> palette, const std::string& name)
    : palette_(std::move(palette)), material_(std::make_shared<Material>(name)) {
    material_->setMainTexture(palette_->texture);
}

Swatches Swatches::shared(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Palette>> palettes;
    std::shared_ptr<Palette>& palette = palettes[name];
    // The first request for a name makes its palette; the static map then holds it until the
    // program ends.
    if (!palette) {
        palette = std::make_shared<Palette>(Palette{blankPalette(name), {}});
    }
    return Swatches(palette, name);
}

Vec2 Swatches::of(Color color) {
    std::vector<Color>& colors = palette_->colors;
    std::size_t i = 0;
    // Colours must match exactly, so two nearly equal shades take two swatches.
    while (i < colors.size() && colors[i] != color) {
        ++i;
    }
    if (i == colors.size()) {
        // Thrown before anything is added, so a full palette still serves the colours it has.
        if (colors.size() == swatchesAcross * swatchesAcross) {
            throw std::length_error("the palette '" + palette_->texture->name() + "' is full");
        }
        colors.push_back(color);
        paintLast();
    }
    // Index 17 is column 1, row 1, so both coordinates are 1.5 / 16 = 0.09375.
    const float cell = 1.0f / swatchesAcross;
    return {(static_cast<float>(i % swatchesAcross) + 0.5f) * cell,
            (static_cast<float>(i / swatchesAcross) + 0.5f) * cell};
}

// Paints the newest colour, so it must run after the colour is appended.
void Swatches::paintLast() {
    const std::size_t i = palette_->colors.size() - 1;
    const int x0 = static_cast<int>(i % swatchesAcross) * swatchPixels;
    const int y0 = static_cast<int>(i / swatchesAcross) * swatchPixels;
    for (int y = 0; y < swatchPixels; ++y) {
        for (int x = 0; x < swatchPixels; ++x) {
            palette_->texture->setPixel(x0 + x, y0 + y, palette_->colors[i]);
        }
    }
}

} // namespace brawn::content
