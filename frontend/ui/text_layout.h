#pragma once

#include <vector>

#include "frontend/ui/rich_text.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace brawn::frontend {

class Font;

// One glyph of a laid-out label: where its pen sits on the baseline, in the label's own units
// with y up, and its size and colour.
struct PlacedGlyph {
    char32_t codepoint = 0;
    Vec2 pen{0};
    float size = 0;
    Color color;
};

// Lays a label's runs out in its rectangle: lines break at newlines and, where a line would run
// past the width, at its last space; each line is aligned across and the block up and down as
// the alignment says. Text may run out of the rectangle, as a label's text may.
std::vector<PlacedGlyph> layoutText(const std::vector<TextRun>& runs, const Font& font,
                                    const Rect& rect, TextAlignment alignment);

} // namespace brawn::frontend
