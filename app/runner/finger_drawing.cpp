/*
 * Turns a gesture pattern into strokes once, then feeds them to a drawing surface a few points per
 * call. The constructor draws on the engine's random source, so making a drawing advances the same
 * sequence the engine hands out. After that only the stroke and point positions move.
 */
#include "app/runner/finger_drawing.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/gesture/drawing_surface.h"
#include "platform/gesture/gesture_sketch.h"

namespace brawn::app {

namespace {
// About how far a finger travels along a stroke in one frame.
constexpr std::size_t pointsPerFrame = 6;
// The drawing's size as a share of the screen's shorter side.
constexpr float drawingShare = 0.6f;
} // namespace

FingerDrawing::FingerDrawing(Engine& engine, const GesturePattern& pattern, float noise) {
    const Screen& screen = engine.screen();
    SketchOptions options;
    options.center = {screen.width * 0.5f, screen.height * 0.5f};
    options.size = drawingShare * static_cast<float>(std::min(screen.width, screen.height));
    options.noise = noise;
    strokes_ = sketchGesture(pattern, options, engine.random());
}

// A 20-point stroke takes four calls: points 0 to 6, 7 to 12, 13 to 18, then 19 and the stroke's
// end. The next stroke waits for the next call.
bool FingerDrawing::step(DrawingSurface& surface) {
    while (stroke_ < strokes_.size() && strokes_[stroke_].empty()) {
        ++stroke_;
    }
    if (stroke_ >= strokes_.size()) {
        return false;
    }
    const GestureStroke& stroke = strokes_[stroke_];
    if (point_ == 0) {
        surface.beginStroke(stroke.front());
        point_ = 1;
    }
    const std::size_t end = std::min(stroke.size(), point_ + pointsPerFrame);
    for (; point_ < end; ++point_) {
        surface.addPoint(stroke[point_]);
    }
    if (point_ >= stroke.size()) {
        surface.endStroke();
        ++stroke_;
        point_ = 0;
    }
    return stroke_ < strokes_.size();
}

} // namespace brawn::app
