#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/math.h"
#include "platform/gesture/gesture_pattern.h"

namespace brawn {
class DrawingSurface;
class Engine;
} // namespace brawn

namespace brawn::app {

// A finger tracing a pattern on a drawing surface, a few points per frame, as a person would.
// It sketches the pattern across the middle of the screen, optionally with a shaky hand.
class FingerDrawing {
public:
    FingerDrawing(Engine& engine, const GesturePattern& pattern, bool shaky);

    // Moves the finger for one frame; returns false once the drawing is finished.
    bool step(DrawingSurface& surface);

private:
    std::vector<GestureStroke> strokes_;
    std::size_t stroke_ = 0;
    std::size_t point_ = 0;
};

} // namespace brawn::app
