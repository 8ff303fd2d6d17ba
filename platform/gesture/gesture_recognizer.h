#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/gesture/gesture_pattern.h"
#include "platform/gesture/gesture_result.h"
#include "platform/gesture/point_cloud.h"

namespace brawn {

// Tells which of an ordered list of reference patterns a drawing looks most like. Drawings and
// patterns are compared as point clouds (point_cloud.h, cloud_distance.h), so where, how large,
// in which stroke order and in which direction the strokes were drawn does not matter; their
// shape and, roughly, their aspect do.
//
// The score says how likely a person meant the pattern: 0.9 at the distance within which human
// drawings of a shape lie from another drawing of it by the same hand (see scoreFor).
class GestureRecognizer {
public:
    static constexpr int defaultResolution = 32;
    // A drawing this far from a pattern scores 0.9. Fitted on 1,920 human drawings of 16 shapes
    // by four people at three speeds, with one reference per shape drawn by the same person at
    // the same speed: the score that still rounds to 90 % lies midway between the distance
    // within which 95 % of drawings are accepted as their own shape and the distance from
    // which 1 % of drawings of other shapes would pass as the asked-for one. There 96.6 % of
    // genuine drawings and 0.7 % of others pass; fitted on three people, the fourth's pass at
    // 95.2-98.0 % and 0.4-1.0 % (bench_gesture_recognize --fit).
    static constexpr double likenessDistance = 0.0785;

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

    // The score of a drawing that lies `distance` from a pattern: 1 - 0.1 (distance /
    // likeness)^2, at least 0. It falls slowly for the small distances of genuine drawings and
    // fast beyond, so another shape shows well below the 90 % it needs. `likeness` is open
    // for measuring other choices.
    static float scoreFor(double distance, double likeness = likenessDistance);

private:
    std::optional<PointCloud> prepare(const GesturePattern& pattern) const;

    std::vector<GesturePattern> patterns_;
    // One cloud per pattern, computed once.
    std::vector<std::optional<PointCloud>> clouds_;
    int resolution_;
};

} // namespace brawn
