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
// It sketches the pattern across the middle of the screen, as exactly or as shakily as asked.
class FingerDrawing {
public:
    // A careful trace by a real finger (its own stroke order, a slight tremor and overshoot): it
    // scores in the high nineties, not a perfect 100.
    static constexpr float carefulHand = 0.3f;

    // `noise` as for sketchGesture: 0 exact, carefulHand, 1 a hurried finger.
    FingerDrawing(Engine& engine, const GesturePattern& pattern, float noise);
    // A careful hand, or an exact trace.
    FingerDrawing(Engine& engine, const GesturePattern& pattern, bool shaky)
        : FingerDrawing(engine, pattern, shaky ? carefulHand : 0.0f) {}

    // Moves the finger for one frame; returns false once the drawing is finished.
    bool step(DrawingSurface& surface);

private:
    std::vector<GestureStroke> strokes_;
    std::size_t stroke_ = 0;
    std::size_t point_ = 0;
};

} // namespace brawn::app
