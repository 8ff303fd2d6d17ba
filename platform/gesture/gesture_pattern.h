#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace brawn {

// One continuous line of a drawing, in the order its points were drawn.
using GestureStroke = std::vector<Vec2>;

// A named reference drawing the recognizer compares drawings with. Its strokes may be given in
// any units, order and direction: only the shape they make counts.
struct GesturePattern {
    std::string name;
    std::vector<GestureStroke> strokes;
};

} // namespace brawn
