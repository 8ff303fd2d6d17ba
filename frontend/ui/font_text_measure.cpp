/*
 * Parses a label into runs, lays them out, and joins the ink boxes of the placed glyphs into one
 * rectangle, noting each distinct colour once.
 */
#include "frontend/ui/font_text_measure.h"

#include <algorithm>

#include "frontend/ui/rich_text.h"
#include "frontend/ui/text_layout.h"
#include "platform/ui/text.h"

namespace brawn::frontend {

FontTextMeasure::FontTextMeasure(const std::filesystem::path& fontFile) : font_(fontFile) {}

TextInk FontTextMeasure::measure(const Text& text, const Rect& rect, Color color) const {
    const auto runs =
        parseRichText(text.text(), text.richText(), color, static_cast<float>(text.fontSize()));
    TextInk ink;
    bool any = false;
    Vec2 lo(0), hi(0);
    for (const PlacedGlyph& g : layoutText(runs, font_, rect, text.alignment())) {
        Font::Box box;
        if (!font_.inkBox(g.codepoint, box)) {
            continue;
        }
        // The box is per em: with the pen at x 10, size 20 and left 0.1, the ink starts at 12.
        const Vec2 a = g.pen + Vec2(box.left, box.bottom) * g.size;
        const Vec2 b = g.pen + Vec2(box.right, box.top) * g.size;
        // The first inked glyph sets both corners; joining it with the zeros in lo and hi would
        // stretch the rectangle to the origin.
        lo = any ? glm::min(lo, a) : a;
        hi = any ? glm::max(hi, b) : b;
        any = true;
        if (std::find(ink.colors.begin(), ink.colors.end(), g.color) == ink.colors.end()) {
            ink.colors.push_back(g.color);
        }
    }
    if (any) {
        ink.rect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    return ink;
}

} // namespace brawn::frontend
