/*
 * Records pointer input as a bounded list of strokes and has the recognizer judge the whole
 * drawing each time one ends. While a stroke is open it is the last in the list, which addPoint()
 * and onDeactivated() rely on.
 */
#include "platform/gesture/drawing_surface.h"

#include <stdexcept>

namespace brawn {

void DrawingSurface::setMaxStrokes(int strokes) {
    if (strokes < 1) {
        throw std::invalid_argument("a drawing surface keeps at least one stroke");
    }
    maxStrokes_ = strokes;
    const auto limit = static_cast<std::size_t>(strokes);
    // Dropping from the front spares an open stroke: it is last, and the limit is at least 1.
    if (strokes_.size() > limit) {
        strokes_.erase(strokes_.begin(),
                       strokes_.begin() + static_cast<std::ptrdiff_t>(strokes_.size() - limit));
    }
}

void DrawingSurface::beginStroke(Vec2 screenPosition) {
    if (strokeOpen_) {
        endStroke();
    }
    if (strokes_.size() >= static_cast<std::size_t>(maxStrokes_)) {
        strokes_.erase(strokes_.begin());
    }
    strokes_.push_back({screenPosition});
    strokeOpen_ = true;
}

void DrawingSurface::addPoint(Vec2 screenPosition) {
    if (!strokeOpen_) {
        return;
    }
    GestureStroke& stroke = strokes_.back();
    // Measured from the last kept point, so slow moves add up until they count.
    if (glm::distance(stroke.back(), screenPosition) >= minPointDistance_) {
        stroke.push_back(screenPosition);
    }
}

void DrawingSurface::endStroke() {
    if (!strokeOpen_) {
        return;
    }
    // Closed before the event fires, so a listener may clear the drawing or begin a new stroke.
    strokeOpen_ = false;
    Outcome outcome = recognizer_.recognize(strokes_);
    if (outcome && outcome->score < acceptanceThreshold_) {
        outcome.reset();
    }
    onRecognize.invoke(outcome);
}

void DrawingSurface::clear() {
    strokes_.clear();
    strokeOpen_ = false;
}

void DrawingSurface::onDeactivated() {
    if (strokeOpen_) {
        strokes_.pop_back();
        strokeOpen_ = false;
    }
}

} // namespace brawn
