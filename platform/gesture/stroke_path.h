#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/gesture/gesture_pattern.h"

namespace brawn {

// Length of the line a stroke draws.
float strokeLength(const GestureStroke& stroke);

// Shares `count` points out among the strokes in proportion to their lengths (largest
// remainders get the points left over). Strokes that draw no line get none, unless no stroke
// does: then every point-holding stroke gets a share by its number of points.
std::vector<std::size_t> strokeShares(std::span<const GestureStroke> strokes, std::size_t count);

// `count` points at equal distances along the stroke, both ends included, so the stroke drawn
// backwards gives the same points; a single point is the middle of the line. A stroke that draws
// no line gives its own points, spread over the count; one without points gives none.
std::vector<Vec2> resampleStroke(const GestureStroke& stroke, std::size_t count);

// `count` points over all strokes: each stroke's share resampled along it. The gaps between
// strokes are not part of the path, so neither the order of the strokes nor their directions
// change the points.
std::vector<Vec2> resampleStrokes(std::span<const GestureStroke> strokes, std::size_t count);

} // namespace brawn
