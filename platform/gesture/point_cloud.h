#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/gesture/gesture_pattern.h"

namespace brawn {

// A drawing reduced to a fixed number of points that no longer depend on where or how large it
// was drawn, nor on the order and direction of its strokes: the points are spread evenly along
// the strokes, scaled so that the longer side of their box is 1 (a narrow box is first widened
// somewhat towards a square), and centred on their centroid. The
// coordinates are kept in double precision, apart, so that distances between clouds come out
// the same whichever matcher computes them.
class PointCloud {
public:
    // Empty when the strokes hold fewer than two distinct points. `resolution` is at least 2.
    static std::optional<PointCloud> fromStrokes(std::span<const GestureStroke> strokes,
                                                 int resolution);

    std::size_t size() const { return xs_.size(); }
    const std::vector<double>& xs() const { return xs_; }
    const std::vector<double>& ys() const { return ys_; }

private:
    PointCloud(std::vector<double> xs, std::vector<double> ys)
        : xs_(std::move(xs)), ys_(std::move(ys)) {}

    std::vector<double> xs_;
    std::vector<double> ys_;
};

} // namespace brawn
