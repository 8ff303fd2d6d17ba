/*
 * Holds a font file in memory and answers metrics and bitmaps from it through stb_truetype. The
 * metrics are font units times unitsToEm_, so callers multiply them by the text size, while render
 * works out its own scale for a given em in pixels. Codepoints become glyph indices in glyphIndex,
 * which uses a table the constructor fills for ASCII.
 */
#include "frontend/ui/font.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <stb_truetype.h>

namespace brawn::frontend {

namespace {
constexpr char32_t firstAscii = 32;
} // namespace

Font::Font(const std::filesystem::path& file) : info_(std::make_unique<stbtt_fontinfo>()) {
    std::ifstream in(file, std::ios::binary);
    // stb_truetype keeps a pointer to these bytes rather than a copy, so data_ must not change or
    // go away while info_ is in use. A file that cannot be opened reads as empty and is caught
    // below.
    data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (data_.empty()) {
        throw std::runtime_error("cannot read the font " + file.string());
    }
    const int offset = stbtt_GetFontOffsetForIndex(data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(info_.get(), data_.data(), offset)) {
        throw std::runtime_error(file.string() + " is not a TrueType font");
    }
    // The scale for an em of one pixel: with 2048 units to the em, an advance of 1024 units
    // becomes 0.5.
    unitsToEm_ = stbtt_ScaleForMappingEmToPixels(info_.get(), 1.0f);
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * unitsToEm_;
    descent_ = static_cast<float>(descent) * unitsToEm_;
    lineGap_ = static_cast<float>(gap) * unitsToEm_;
    for (std::size_t i = 0; i < ascii_.size(); ++i) {
        ascii_[i] = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(firstAscii + i));
    }
}

// Defined here because the unique_ptr can only delete stbtt_fontinfo where its full type is known.
Font::~Font() = default;

int Font::glyphIndex(char32_t codepoint) const {
    // 'A' (65) lands in slot 33. The subtraction is unsigned and wraps below 32, so the range is
    // tested on the codepoint as well; 127 gives 95, just past the table, and is looked up in the
    // font.
    const char32_t i = codepoint - firstAscii;
    if (codepoint >= firstAscii && i < ascii_.size()) {
        return ascii_[i];
    }
    return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
}

float Font::advance(char32_t codepoint) const {
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(info_.get(), glyphIndex(codepoint), &advance, &bearing);
    return static_cast<float>(advance) * unitsToEm_;
}

float Font::kerning(char32_t left, char32_t right) const {
    return static_cast<float>(
               stbtt_GetGlyphKernAdvance(info_.get(), glyphIndex(left), glyphIndex(right))) *
           unitsToEm_;
}

bool Font::inkBox(char32_t codepoint, Box& out) const {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    // On false `out` is left untouched, so callers must not read it.
    if (!stbtt_GetGlyphBox(info_.get(), glyphIndex(codepoint), &x0, &y0, &x1, &y1) || x1 <= x0 ||
        y1 <= y0) {
        return false;
    }
    out = {static_cast<float>(x0) * unitsToEm_, static_cast<float>(y0) * unitsToEm_,
           static_cast<float>(x1) * unitsToEm_, static_cast<float>(y1) * unitsToEm_};
    return true;
}

Font::Bitmap Font::render(char32_t codepoint, int emPixels) const {
    const int glyph = glyphIndex(codepoint);
    const float scale = stbtt_ScaleForMappingEmToPixels(info_.get(), static_cast<float>(emPixels));
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    // This box has y downward from the baseline, unlike inkBox, so y0 is negative for ink above
    // the baseline.
    stbtt_GetGlyphBitmapBox(info_.get(), glyph, scale, scale, &x0, &y0, &x1, &y1);
    Bitmap bitmap;
    bitmap.width = std::max(x1 - x0, 0);
    bitmap.height = std::max(y1 - y0, 0);
    bitmap.left = x0;
    bitmap.top = y0;
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width * bitmap.height));
    // A space has no pixels to draw, but still returns a valid, empty bitmap.
    if (!bitmap.pixels.empty()) {
        stbtt_MakeGlyphBitmap(info_.get(), bitmap.pixels.data(), bitmap.width, bitmap.height,
                              bitmap.width, scale, scale, glyph);
    }
    return bitmap;
}

} // namespace brawn::frontend
