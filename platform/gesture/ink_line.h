#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/gesture/gesture_pattern.h"

namespace brawn {

// The line a stroke is drawn as: a smooth curve from the first point the finger left to the
// last, through the others, as a polyline of pieces about `piece` units long (between a half
// and one and a half), so that a stroke sampled densely costs no more to draw than a sparse one
// and a long move still curves where the finger turned. Between the points it follows a
// centripetal Catmull-Rom curve, which never loops; where the finger turned by more than 60
// degrees the line keeps the corner rather than bulge past it. Points the finger left closer
// together than half a piece are merged. A stroke of one point is a dot (one point); one
// without points is no line.
std::vector<Vec2> inkLine(const GestureStroke& stroke, float piece);

} // namespace brawn
