#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/graphic.h"

namespace brawn {

class DrawingSurface;

// The ink of a drawing surface on screen: every stroke drawn so far, the open one too, as a
// smooth line with round ends and joints, its core in the graphic's colour inside an edge of
// another, so that a dark ink with a light edge (or the reverse) reads over any background.
// It is drawn in its place among the screen's graphics and never takes the pointer, which
// belongs to the surface.
class DrawingInk final : public Graphic {
public:
    DrawingInk() { setRaycastTarget(false); }

    // The surface whose strokes are shown.
    Ref<DrawingSurface> surface;
    // The core's width and the edge's on either side, in this element's own units (reference
    // pixels on a scaled canvas).
    float width = 22;
    float edgeWidth = 7;
    Color edgeColor = Color::white();

    // The lines to draw, in screen pixels (origin at the bottom left, as the strokes are), each
    // stroke smoothed into pieces of about `piece` pixels; none while there is no surface.
    std::vector<std::vector<Vec2>> lines(float piece) const;
};

} // namespace brawn
