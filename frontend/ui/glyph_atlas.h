#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "frontend/gl/gl_name.h"
#include "platform/core/math.h"

namespace brawn::frontend {

class Font;

// Glyphs baked at the pixel sizes they are drawn at, so text stays crisp at any window size,
// packed row by row into one single-channel texture. When it is full it starts over empty; it
// first calls the reset hook so that quads using the old glyphs get drawn before they go.
class GlyphAtlas {
public:
    struct Glyph {
        Vec2 uvTopLeft{0};
        Vec2 uvBottomRight{0};
        // The bitmap's size and its place from the pen, in pixels, y downward (see Font).
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
    };

    explicit GlyphAtlas(const Font& font, int size = 1024);

    // Baked on first use; a glyph with no ink (a space) has no size. With an outline of so
    // many pixels, the glyph's ink grown by that much all round, which a label's outline is
    // drawn with under its letters.
    const Glyph& glyph(char32_t codepoint, int emPixels, int outline = 0);
    GLuint texture() const { return texture_.get(); }
    void setBeforeReset(std::function<void()> hook) { beforeReset_ = std::move(hook); }

private:
    void reset();
    void clearTexture();
    bool place(int width, int height, int& x, int& y);

    const Font& font_;
    int size_;
    GlTexture texture_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::function<void()> beforeReset_;
    int penX_ = 0;
    int penY_ = 0;
    int rowHeight_ = 0;
};

} // namespace brawn::frontend
