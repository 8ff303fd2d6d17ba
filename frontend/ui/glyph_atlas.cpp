#include "frontend/ui/glyph_atlas.h"

#include <algorithm>
#include <vector>

#include "frontend/ui/font.h"

namespace brawn::frontend {

namespace {
// Empty pixels around each glyph, so filtering never reaches a neighbour.
constexpr int padding = 1;
} // namespace

GlyphAtlas::GlyphAtlas(const Font& font, int size) : font_(font), size_(size) {
    glBindTexture(GL_TEXTURE_2D, texture_.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size_, size_, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    clearTexture();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(char32_t codepoint, int emPixels) {
    const std::uint64_t key = (static_cast<std::uint64_t>(codepoint) << 16) |
                              static_cast<std::uint64_t>(emPixels & 0xffff);
    if (const auto it = glyphs_.find(key); it != glyphs_.end()) {
        return it->second;
    }
    const Font::Bitmap bitmap = font_.render(codepoint, emPixels);
    Glyph g{{0, 0}, {0, 0}, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
    int x = 0;
    int y = 0;
    if (bitmap.width > 0 && bitmap.height > 0) {
        if (!place(bitmap.width, bitmap.height, x, y)) {
            reset();
            if (!place(bitmap.width, bitmap.height, x, y)) {
                // Larger than the whole atlas: drawn as nothing.
                g.width = g.height = 0;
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

bool GlyphAtlas::place(int width, int height, int& x, int& y) {
    if (penX_ + width + padding > size_) {
        penX_ = 0;
        penY_ += rowHeight_;
        rowHeight_ = 0;
    }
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
    if (beforeReset_) {
        beforeReset_();
    }
    glyphs_.clear();
    // Old ink left in the padding would bleed into the new neighbours.
    clearTexture();
    penX_ = penY_ = rowHeight_ = 0;
}

} // namespace brawn::frontend
