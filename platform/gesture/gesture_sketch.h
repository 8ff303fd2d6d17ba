#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/gesture/gesture_pattern.h"

namespace brawn {

class Random;

// Where a synthesised drawing goes and how carelessly it is drawn.
struct SketchOptions {
    Vec2 center{0.0f, 0.0f};
    // Longer side of the drawing's box, in the drawing's units (screen pixels for pointer input).
    float size = 1.0f;
    // 0 traces the pattern exactly; 1 is a hurried finger: each point strays by up to 4% of the
    // size, and the whole drawing is turned by up to 12 degrees and stretched along each axis
    // by up to 12%. Negative counts as 0.
    float noise = 0.0f;
    // Points over all strokes, shared out by stroke length, at least two per line.
    int points = 64;
};

// A drawing of `pattern` as a finger would make it, stroke by stroke in the pattern's order
// and with its y axis pointing the same way. Used by the headless runner's scripted drawings
// and by tests; the same options and seed give the same drawing.
std::vector<GestureStroke> sketchGesture(const GesturePattern& pattern,
                                         const SketchOptions& options, Random& random);

} // namespace brawn
