#pragma once

#include "platform/core/math.h"

namespace brawn {
class Graphic;
}

namespace brawn::frontend {

// How a screen element's own units map to screen pixels (origin at the bottom left): an origin
// and two axes, taking in every scale and rotation between the element and its root canvas.
struct ElementFrame {
    Vec2 origin{0};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    // False when the graphic is on no canvas.
    static bool of(const Graphic& graphic, ElementFrame& out);

    Vec2 toScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    // Pixels per unit, up the element (what text is sized by).
    float verticalScale() const { return glm::length(yAxis); }
    float horizontalScale() const { return glm::length(xAxis); }
    // Neither rotated nor mirrored, so pixel snapping keeps shapes exact.
    bool upright() const;
};

} // namespace brawn::frontend
