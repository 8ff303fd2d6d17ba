/*
 * Text is parsed into runs, laid out in a rectangle with the real screen font, and judged by where
 * each glyph's pen ends up. Expected positions come from the font's own metrics or from comparing
 * two layouts, so few numbers depend on the font's shapes. y grows upwards, so the first line has
 * the largest baseline.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "frontend/ui/font.h"
#include "frontend/ui/screen_font.h"
#include "frontend/ui/text_layout.h"

namespace brawn::frontend {
namespace {

// Loaded on the first call and then shared by the tests, which spares reading the font file each
// time.
const Font& font() {
    static const Font f(screenFontFile);
    return f;
}

std::vector<PlacedGlyph> layout(const std::string& text, Rect rect,
                                TextAlignment alignment = TextAlignment::MiddleCenter) {
    return layoutText(parseRichText(text, true, Color::white(), 40), font(), rect, alignment);
}

// Gives one value per line of text. It compares with the previous baseline alone, so it relies on
// glyphs coming line by line and on those of one line sharing exactly the same y.
std::vector<float> baselines(const std::vector<PlacedGlyph>& glyphs) {
    std::vector<float> out;
    for (const PlacedGlyph& g : glyphs) {
        if (out.empty() || out.back() != g.pen.y) {
            out.push_back(g.pen.y);
        }
    }
    return out;
}

TEST(TextLayoutTest, SpacesAreNotGlyphs) {
    EXPECT_EQ(layout("A B", {0, 0, 1000, 100}).size(), 2u);
}

TEST(TextLayoutTest, AlignsEachLineAcross) {
    const Rect rect{0, 0, 1000, 100};
    const float left = layout("AB", rect, TextAlignment::MiddleLeft).front().pen.x;
    const float centre = layout("AB", rect, TextAlignment::MiddleCenter).front().pen.x;
    const float right = layout("AB", rect, TextAlignment::MiddleRight).front().pen.x;
    EXPECT_FLOAT_EQ(left, 0);
    // Centred text leaves (1000 - width) / 2 on the left, so the width follows from where it
    // starts.
    const float width = 1000 - 2 * centre;
    EXPECT_NEAR(right, 1000 - width, 0.01f);
    // Without this, a layout that took the text to have no width would pass the check above.
    EXPECT_GT(width, 40);
}

TEST(TextLayoutTest, AlignsTheBlockUpAndDown) {
    const Rect rect{0, 0, 1000, 400};
    const float upper = layout("A", rect, TextAlignment::UpperCenter).front().pen.y;
    const float middle = layout("A", rect, TextAlignment::MiddleCenter).front().pen.y;
    const float lower = layout("A", rect, TextAlignment::LowerCenter).front().pen.y;
    // The top of the line touches the top of the rectangle, so the baseline is one ascent below
    // 400. At the bottom it is raised by the descent, which is a negative number.
    EXPECT_NEAR(upper, 400 - 40 * font().ascent(), 0.01f);
    EXPECT_NEAR(lower, -40 * font().descent(), 0.01f);
    EXPECT_NEAR(middle, (upper + lower) / 2, 0.01f);
}

TEST(TextLayoutTest, BreaksAtNewlinesAndAtTheLastSpaceThatFits) {
    EXPECT_EQ(baselines(layout("ONE\nTWO", {0, 0, 1000, 100})).size(), 2u);
    const auto wrapped = layout("ONE TWO THREE", {0, 0, 200, 100});
    EXPECT_EQ(baselines(wrapped).size(), 3u);
    for (const PlacedGlyph& g : wrapped) {
        EXPECT_LT(g.pen.x, 200);
    }
    // A word longer than the line stays whole.
    EXPECT_EQ(baselines(layout("UNBREAKABLE", {0, 0, 50, 100})).size(), 1u);
}

TEST(TextLayoutTest, LinesAreAsTallAsTheirLargestLetters) {
    const auto glyphs = layoutText(parseRichText("a\n<size=80>b</size>", true, Color::white(), 40),
                                   font(), {0, 0, 1000, 1000}, TextAlignment::UpperLeft);
    ASSERT_EQ(glyphs.size(), 2u);
    const float gap = glyphs[0].pen.y - glyphs[1].pen.y;
    // From one baseline to the next: what the line of size 40 has below its baseline, then the
    // ascent of the line of size 80.
    EXPECT_NEAR(gap, 40 * (font().lineHeight() - font().ascent()) + 80 * font().ascent(), 0.01f);
    EXPECT_EQ(glyphs[1].size, 80);
}

} // namespace
} // namespace brawn::frontend
