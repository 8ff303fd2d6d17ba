#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/gesture/gesture_pattern.h"

namespace brawn {

// A drawing reduced to a fixed number of points that no longer depend on where or how large it
// was drawn, nor on the order and direction of its strokes: the points are spread evenly along
// the strokes, scaled into a unit box keeping the aspect, and centred on their centroid. Two
// clouds are compared by matching each point greedily with its nearest unmatched partner.
class PointCloud {
public:
    // Empty when the strokes hold fewer than two distinct points. `resolution` is at least 2.
    static std::optional<PointCloud> fromStrokes(std::span<const GestureStroke> strokes,
                                                 int resolution);

    // Weighted mean distance between matched points, in units of the unit box: 0 for the same
    // shape. Both clouds must have the same resolution.
    float distanceTo(const PointCloud& other) const;

    const std::vector<Vec2>& points() const { return points_; }

private:
    explicit PointCloud(std::vector<Vec2> points) : points_(std::move(points)) {}

    // Weighted sum of one greedy matching that starts at point `start`; gives up and returns
    // `bound` as soon as the sum reaches it. `unmatched` is scratch space.
    float matchFrom(const PointCloud& other, std::size_t start, float bound,
                    std::vector<Vec2>& unmatched) const;

    std::vector<Vec2> points_;
};

} // namespace brawn
