#pragma once

#include <vector>

#include "platform/core/math.h"

namespace brawn {

class Graphic;
class Scene;

// What the canvases of the scene draw, in order, and which graphic the pointer hits. Root
// canvases go by Canvas's order; inside a canvas a parent is drawn before its children and a
// child before its later siblings, so what comes later is on top.
class GraphicRaycaster {
public:
    explicit GraphicRaycaster(const Scene& scene) : scene_(scene) {}

    // Active, enabled graphics with a rectangle on active, enabled canvases, back to front.
    std::vector<Graphic*> drawOrder() const;
    // The topmost raycast target whose screen rectangle holds the point and that no canvas
    // group lets the pointer through, or null.
    Graphic* raycast(Vec2 screenPoint) const;

private:
    const Scene& scene_;
};

} // namespace brawn
