#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace brawn::frontend {

// A stretch of a label's text in one colour and size (size in the label's font units).
struct TextRun {
    std::u32string text;
    Color color;
    float size = 0;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits a label's UTF-8 text into runs. With rich text on, the tags it knows are applied and
// dropped: <color=#rrggbb>, <color=#rrggbbaa> or a colour name, <size=N> or <size=N%>, and <b>
// and <i> (the typeface is bold already, and slanting is not drawn); each has its closing tag.
// Anything else that looks like a tag is shown as written. A tag colour's alpha multiplies
// the label's, so fading the label fades the coloured words too.
std::vector<TextRun> parseRichText(std::string_view text, bool rich, Color color, float size);

} // namespace brawn::frontend
