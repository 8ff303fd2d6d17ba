/*
 * Packs glyph coverage into one square single-channel texture, in rows from left to right, and
 * remembers each glyph by codepoint, size and outline. On a miss, glyph renders the bitmap, grows
 * it for an outline, finds it a place and uploads it. When no room is left the whole atlas is
 * emptied and filled afresh, so texture coordinates handed out earlier stop being valid;
 * beforeReset_ is called just before that.
 */
#include "frontend/ui/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/ui/font.h"

namespace brawn::frontend {

namespace {
// Empty pixels around each glyph, so filtering never reaches a neighbour.
constexpr int padding = 1;

// The coverage grown by `radius` pixels all round, with a soft edge one pixel wide.
Font::Bitmap grown(const Font::Bitmap& in, int radius) {
    Font::Bitmap out;
    out.width = in.width + 2 * radius;
    out.height = in.height + 2 * radius;
    out.left = in.left - radius;
    out.top = in.top - radius;
    out.pixels.assign(static_cast<std::size_t>(out.width * out.height), 0);
    // With radius 2 the reach is 2.5: pixels up to 1.5 away keep full coverage, those 2 away get
    // half, and the corner at 2.83 gets none, which rounds the shape.
    const float reach = static_cast<float>(radius) + 0.5f;
    for (int y = 0; y < in.height; ++y) {
        for (int x = 0; x < in.width; ++x) {
            const unsigned char c = in.pixels[static_cast<std::size_t>(y * in.width + x)];
            if (c == 0) {
                continue;
            }
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    const float weight = std::clamp(reach - d, 0.0f, 1.0f);
                    if (weight <= 0) {
                        continue;
                    }
                    const auto v = static_cast<unsigned char>(static_cast<float>(c) * weight);
                    unsigned char& o = out.pixels[static_cast<std::size_t>(
                        (y + dy + radius) * out.width + (x + dx + radius))];
                    // Many source pixels reach the same spot; keeping the strongest avoids the
                    // overflow that adding them would cause.
                    o = std::max(o, v);
                }
            }
        }
    }
    return out;
}
} // namespace

GlyphAtlas::GlyphAtlas(const Font& font, int size) : font_(font), size_(size) {
    glBindTexture(GL_TEXTURE_2D, texture_.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size_, size_, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // Storage made from a null pointer has undefined contents, and the padding is never written by
    // a glyph upload.
    clearTexture();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The reference dies when a later call resets the atlas, so copy what must outlast the next
// lookup.
const GlyphAtlas::Glyph& GlyphAtlas::glyph(char32_t codepoint, int emPixels, int outline) {
    // Codepoint in the top 32 bits, outline in the next 16, size in the lowest 16: 'A' at size 24
    // with outline 2 is 65 << 32 | 2 << 16 | 24.
    const std::uint64_t key = (static_cast<std::uint64_t>(codepoint) << 32) |
                              (static_cast<std::uint64_t>(outline & 0xffff) << 16) |
                              static_cast<std::uint64_t>(emPixels & 0xffff);
    if (const auto it = glyphs_.find(key); it != glyphs_.end()) {
        return it->second;
    }
    Font::Bitmap bitmap = font_.render(codepoint, emPixels);
    if (outline > 0 && bitmap.width > 0 && bitmap.height > 0) {
        bitmap = grown(bitmap, outline);
    }
    Glyph g{{0, 0}, {0, 0}, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
    int x = 0;
    int y = 0;
    // A glyph without ink takes no room, yet is remembered below so it is not rendered again.
    if (bitmap.width > 0 && bitmap.height > 0) {
        if (!place(bitmap.width, bitmap.height, x, y)) {
            reset();
            if (!place(bitmap.width, bitmap.height, x, y)) {
                // Larger than the whole atlas: drawn as nothing.
                g.width = g.height = 0;
                // Remembered at zero size, so asking for it again does not empty the atlas each
                // time.
                return glyphs_[key] = g;
            }
        }
        glBindTexture(GL_TEXTURE_2D, texture_.get());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RED,
                        GL_UNSIGNED_BYTE, bitmap.pixels.data());
        const auto s = static_cast<float>(size_);
        g.uvTopLeft = {static_cast<float>(x) / s, static_cast<float>(y) / s};
        g.uvBottomRight = {static_cast<float>(x + bitmap.width) / s,
                           static_cast<float>(y + bitmap.height) / s};
    }
    return glyphs_[key] = g;
}

// Each glyph leaves a gap before it and the pen ends right after its ink: on an empty row a
// 10-pixel glyph sits at x 1, the pen moves to 11 and the next glyph starts at 12. A row is as
// tall as its tallest glyph plus padding.
bool GlyphAtlas::place(int width, int height, int& x, int& y) {
    if (penX_ + width + padding > size_) {
        penX_ = 0;
        penY_ += rowHeight_;
        rowHeight_ = 0;
    }
    // The width is tested again without the pen, since a glyph wider than the atlas does not fit
    // on a fresh row either.
    if (penY_ + height + padding > size_ || width + padding > size_) {
        return false;
    }
    x = penX_ + padding;
    y = penY_ + padding;
    penX_ += width + padding;
    rowHeight_ = std::max(rowHeight_, height + padding);
    return true;
}

void GlyphAtlas::clearTexture() {
    const std::vector<unsigned char> empty(static_cast<std::size_t>(size_ * size_), 0);
    glBindTexture(GL_TEXTURE_2D, texture_.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size_, size_, GL_RED, GL_UNSIGNED_BYTE, empty.data());
}

void GlyphAtlas::reset() {
    // Called while the old glyphs and their pixels are still in place, so work that relies on them
    // can be finished first.
    if (beforeReset_) {
        beforeReset_();
    }
    glyphs_.clear();
    // Old ink left in the padding would bleed into the new neighbours.
    clearTexture();
    penX_ = penY_ = rowHeight_ = 0;
}

} // namespace brawn::frontend
