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
    // 0 traces the pattern exactly, stroke by stroke in its order. Above 0 a person draws it:
    // strokes in any order and direction, the hand trembling, shooting past sharp corners, not
    // quite closing loops, faster along straight runs than into turns, and the whole drawing a
    // little turned, stretched and slanted. 1 is a hurried finger (overshoots of up to 6 % of the
    // size, a tremor of about 1.5 %, turns of up to 8 degrees, stretches of up to 10 %); 0.3 a
    // careful one. Negative counts as 0.
    float noise = 0.0f;
    // About this many points over all strokes, shared out by stroke length, at least two per
    // line; exactly this many at noise 0.
    int points = 64;
};

// A drawing of `pattern` as a finger would make it, with its y axis pointing the same way. Used
// by the headless runner's scripted drawings and by tests; the same options and seed give the
// same drawing.
std::vector<GestureStroke> sketchGesture(const GesturePattern& pattern,
                                         const SketchOptions& options, Random& random);

} // namespace brawn
