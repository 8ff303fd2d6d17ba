#pragma once

#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/gesture/gesture_pattern.h"
#include "platform/gesture/gesture_recognizer.h"
#include "platform/gesture/gesture_result.h"

namespace brawn {

// The area of a screen the player draws on with a finger. Pointer input (in screen pixels) is
// recorded as strokes that stay on display until cleared; after every finished stroke the
// recognizer compares all strokes so far with its patterns and onRecognize delivers the
// outcome, on the main loop, before endStroke() returns.
class DrawingSurface : public Component {
public:
    using Outcome = std::optional<GestureResult>;

    // The best match of the drawing, or empty when its score stays below the acceptance
    // threshold or nothing could be compared (no patterns, no line drawn yet).
    Event<const Outcome&> onRecognize{"DrawingSurface.onRecognize"};

    // Its patterns are set by the content.
    GestureRecognizer& recognizer() { return recognizer_; }
    const GestureRecognizer& recognizer() const { return recognizer_; }

    // Best scores below this (0 to 1) give the empty outcome.
    float acceptanceThreshold() const { return acceptanceThreshold_; }
    void setAcceptanceThreshold(float threshold) { acceptanceThreshold_ = threshold; }
    // Pointer moves shorter than this, in pixels, from the last kept point are jitter.
    float minPointDistance() const { return minPointDistance_; }
    void setMinPointDistance(float pixels) { minPointDistance_ = pixels; }
    // Beyond this many strokes the oldest is dropped, from the display and the comparison.
    int maxStrokes() const { return maxStrokes_; }
    // At least 1.
    void setMaxStrokes(int strokes);

    // Pointer down; a stroke still open is finished first.
    void beginStroke(Vec2 screenPosition);
    // Pointer drag; ignored while no stroke is open.
    void addPoint(Vec2 screenPosition);
    // Pointer up: finishes the open stroke and recognises the drawing. Ignored while no stroke
    // is open.
    void endStroke();
    // Wipes the drawing, including a stroke still open, for a fresh attempt.
    void clear();

    // Every stroke to draw as lines, the open one last.
    const std::vector<GestureStroke>& strokes() const { return strokes_; }
    bool strokeOpen() const { return strokeOpen_; }

protected:
    // A stroke left open when the surface goes away is abandoned: its pointer-up never comes.
    void onDeactivated() override;

private:
    GestureRecognizer recognizer_;
    std::vector<GestureStroke> strokes_;
    float acceptanceThreshold_ = 0.0f;
    float minPointDistance_ = 3.0f;
    int maxStrokes_ = 20;
    bool strokeOpen_ = false;
};

} // namespace brawn
