#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

struct stbtt_fontinfo;

namespace brawn::frontend {

// The screens' typeface, read from a TrueType file: the metrics text is laid out with, in
// fractions of the em, and glyph bitmaps rendered at any pixel size for the glyph atlas.
class Font {
public:
    // The picture of one glyph: a coverage byte per pixel, rows from the top. `left` and `top`
    // place its top-left corner from the pen on the baseline, in pixels with y downward.
    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<unsigned char> pixels;
    };

    // Throws std::runtime_error naming the file when it is missing or not a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Above the baseline, below it (negative) and between lines, per em.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }
    float advance(char32_t codepoint) const;
    // What to add to the advance between these two, per em.
    float kerning(char32_t left, char32_t right) const;
    // Where the glyph's ink lies from the pen on the baseline, per em with y up; false for a
    // glyph with no ink (a space).
    struct Box {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    bool inkBox(char32_t codepoint, Box& out) const;
    Bitmap render(char32_t codepoint, int emPixels) const;

private:
    int glyphIndex(char32_t codepoint) const;

    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> info_;
    float unitsToEm_ = 0;
    float ascent_ = 0;
    float descent_ = 0;
    float lineGap_ = 0;
    // Glyph indices of printable ASCII, which nearly every label is made of.
    std::array<int, 95> ascii_{};
};

} // namespace brawn::frontend
