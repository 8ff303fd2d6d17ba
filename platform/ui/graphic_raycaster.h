#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace brawn {

class Canvas;
class Graphic;
class RectTransform;
class Scene;

// What the canvases of the scene draw, in order, and which graphic the pointer hits. Root
// canvases go by Canvas's order; inside a canvas a parent is drawn before its children and a
// child before its later siblings, so what comes later is on top. The canvases and their
// graphics are found again only after the scene changes (Scene::changes), not every frame.
class GraphicRaycaster {
public:
    explicit GraphicRaycaster(const Scene& scene) : scene_(scene) {}

    // Canvases and rect transforms active in the hierarchy, as Scene::findAll gives them.
    const std::vector<Canvas*>& canvases() const;
    const std::vector<RectTransform*>& rectTransforms() const;

    // Active, enabled graphics with a rectangle on active, enabled canvases, back to front.
    std::vector<Graphic*> drawOrder() const;
    // The topmost raycast target whose screen rectangle holds the point and that no canvas
    // group lets the pointer through, or null.
    Graphic* raycast(Vec2 screenPoint) const;

private:
    struct Root {
        Canvas* canvas;
        std::vector<Graphic*> graphics;
    };

    void refresh() const;

    const Scene& scene_;
    mutable bool found_ = false;
    mutable std::uint64_t foundAt_ = 0;
    mutable std::vector<Canvas*> canvases_;
    mutable std::vector<RectTransform*> rects_;
    mutable std::vector<Root> roots_;
};

} // namespace brawn
