/*
 * Supplies the shapes that the gesture tests share, each built anew on every call, so a test may
 * change its copy. shapePatterns() gathers them in a fixed order, and scribble() makes a drawing
 * meant to match none of them.
 */
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/random.h"
#include "platform/gesture/gesture_pattern.h"

namespace brawn::test {

// Reference patterns of distinct shapes, y up, in arbitrary units.
inline GesturePattern circlePattern() {
    GestureStroke ring;
    // Steps of 15 degrees; the 25th point comes back to the first and closes the ring.
    for (int i = 0; i <= 24; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 24.0f;
        ring.push_back({std::cos(a), std::sin(a)});
    }
    return {"circle", {ring}};
}

inline GesturePattern squarePattern() {
    return {"square", {{{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0, 0}}}};
}

// A height of 1.7 on a base of 2 makes the sides nearly equal.
inline GesturePattern trianglePattern() {
    return {"triangle", {{{0, 0}, {1, 1.7f}, {2, 0}, {0, 0}}}};
}

inline GesturePattern zigzagPattern() {
    return {"zigzag", {{{0, 1}, {1, 0}, {2, 1}, {3, 0}, {4, 1}}}};
}

// Two strokes.
inline GesturePattern crossPattern() {
    return {"cross", {{{0, 0}, {3, 3}}, {{0, 3}, {3, 0}}}};
}

inline GesturePattern checkPattern() {
    return {"check", {{{0, 1}, {1, 0}, {3, 3}}}};
}

inline GesturePattern starPattern() {
    GestureStroke star;
    for (int i = 0; i <= 5; ++i) {
        // Starts at the top and turns 144 degrees a step, so the line skips a tip each time and is
        // back at the start after five steps.
        const float a = std::numbers::pi_v<float> * (0.5f + 0.8f * static_cast<float>(i));
        star.push_back({std::cos(a), std::sin(a)});
    }
    return {"star", {star}};
}

// One straight stroke: a box with no width.
inline GesturePattern linePattern() {
    return {"line", {{{0, 0}, {0, 3}}}};
}

// Tests rely on this order: the cross is expected at index 4. Add new shapes at the end.
inline std::vector<GesturePattern> shapePatterns() {
    return {circlePattern(), squarePattern(), trianglePattern(), zigzagPattern(),
            crossPattern(),  checkPattern(),  starPattern(),     linePattern()};
}

// A random line wandering over a box, like no shape at all.
inline std::vector<GestureStroke> scribble(Random& random, int points = 40) {
    GestureStroke line;
    for (int i = 0; i < points; ++i) {
        line.push_back({random.range(0.0f, 300.0f), random.range(0.0f, 300.0f)});
    }
    return {line};
}

} // namespace brawn::test
