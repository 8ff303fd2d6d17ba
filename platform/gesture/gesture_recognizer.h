#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/gesture/gesture_pattern.h"
#include "platform/gesture/gesture_result.h"
#include "platform/gesture/point_cloud.h"

namespace brawn {

// Tells which of an ordered list of reference patterns a drawing looks most like. Drawings and
// patterns are compared as point clouds, so where, how large, in which stroke order and in
// which direction the strokes were drawn does not matter; their shape and aspect do.
//
// The score is 1 - d / scoreFalloff, clamped to [0, 1], where d is the weighted mean distance
// between matched points of the two clouds, each scaled into a unit box: 1 for the same shape,
// 0 once the points lie scoreFalloff apart on average.
class GestureRecognizer {
public:
    static constexpr int defaultResolution = 32;
    static constexpr float scoreFalloff = 0.3f;

    // `resolution` (at least 2) is the number of points each drawing is reduced to.
    explicit GestureRecognizer(std::vector<GesturePattern> patterns = {},
                               int resolution = defaultResolution);

    // A pattern without two distinct points is logged and never matches (it scores 0).
    void setPatterns(std::vector<GesturePattern> patterns);
    void addPattern(GesturePattern pattern);
    const std::vector<GesturePattern>& patterns() const { return patterns_; }
    int resolution() const { return resolution_; }

    // The best-scoring pattern, the earlier one on a tie; empty without patterns or when the
    // drawing has fewer than two distinct points.
    std::optional<GestureResult> recognize(std::span<const GestureStroke> strokes) const;
    // The drawing's score against every pattern, in list order; empty when recognize() could
    // compare nothing.
    std::vector<float> scores(std::span<const GestureStroke> strokes) const;

private:
    std::optional<PointCloud> prepare(const GesturePattern& pattern) const;

    std::vector<GesturePattern> patterns_;
    // One cloud per pattern, computed once.
    std::vector<std::optional<PointCloud>> clouds_;
    int resolution_;
};

} // namespace brawn
