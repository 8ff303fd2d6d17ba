#include "frontend/ui/element_frame.h"

#include <cmath>

#include "platform/core/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace brawn::frontend {

bool ElementFrame::of(const Graphic& graphic, ElementFrame& out) {
    const Canvas* root = graphic.canvas();
    if (!root) {
        return false;
    }
    // Through the root canvas's own space the same way for overlay and camera canvases: its
    // units times the scale factor are screen pixels from its centre.
    const Mat4 toCanvas = root->transform().worldToLocal() * graphic.transform().localToWorld();
    const float s = root->scaleFactor();
    const Vec2 half = root->size() * 0.5f;
    out.origin = (Vec2(toCanvas[3]) + half) * s;
    out.xAxis = Vec2(toCanvas[0]) * s;
    out.yAxis = Vec2(toCanvas[1]) * s;
    return true;
}

bool ElementFrame::upright() const {
    constexpr float tolerance = 1e-4f;
    return std::abs(xAxis.y) < tolerance && std::abs(yAxis.x) < tolerance && xAxis.x > 0 &&
           yAxis.y > 0;
}

} // namespace brawn::frontend
