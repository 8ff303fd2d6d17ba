#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/ui/rect.h"

namespace brawn {

class Text;

// Where a label's letters fall and in which colours, as the typeface the screens are drawn in
// lays them out; for checks of what the screen shows.
struct TextInk {
    // In the label's own units, as its RectTransform's rect; no size when nothing shows.
    Rect rect;
    // Every colour its letters are drawn in (rich text may colour words).
    std::vector<Color> colors;
};

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The label laid out in `rect` (its own units) with `color` as its plain colour.
    virtual TextInk measure(const Text& text, const Rect& rect, Color color) const = 0;
};

} // namespace brawn
