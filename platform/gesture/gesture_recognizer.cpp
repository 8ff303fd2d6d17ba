/*
 * Reduces each pattern to a point cloud once, when it is added, and each drawing when it is
 * judged, then turns cloud distances into scores. The pattern and cloud lists run in parallel, so
 * the index a search returns also names the pattern.
 */
#include "platform/gesture/gesture_recognizer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/log.h"
#include "platform/gesture/cloud_search.h"

namespace brawn {

GestureRecognizer::GestureRecognizer(std::vector<GesturePattern> patterns, int resolution)
    : resolution_(resolution) {
    if (resolution < 2) {
        throw std::invalid_argument("a gesture recognizer needs a resolution of at least 2");
    }
    setPatterns(std::move(patterns));
}

void GestureRecognizer::setPatterns(std::vector<GesturePattern> patterns) {
    patterns_.clear();
    clouds_.clear();
    for (auto& pattern : patterns) {
        addPattern(std::move(pattern));
    }
}

void GestureRecognizer::addPattern(GesturePattern pattern) {
    // Prepared before the pattern is moved from. An empty cloud is stored too, or later patterns
    // would be paired with the wrong clouds.
    clouds_.push_back(prepare(pattern));
    patterns_.push_back(std::move(pattern));
}

std::optional<PointCloud> GestureRecognizer::prepare(const GesturePattern& pattern) const {
    auto cloud = PointCloud::fromStrokes(pattern.strokes, resolution_);
    if (!cloud) {
        Log::warning("gesture pattern \"" + pattern.name +
                     "\" has fewer than two distinct points and will never match");
    }
    return cloud;
}

std::vector<float> GestureRecognizer::scores(std::span<const GestureStroke> strokes) const {
    std::vector<float> out;
    const auto drawing = PointCloud::fromStrokes(strokes, resolution_);
    if (!drawing) {
        return out;
    }
    out.reserve(clouds_.size());
    // The search keeps a reference to the drawing and reuses its buffers for every pattern.
    CloudSearch search(*drawing);
    for (const auto& cloud : clouds_) {
        out.push_back(cloud ? scoreFor(search.distanceTo(*cloud)) : 0.0f);
    }
    return out;
}

float GestureRecognizer::scoreFor(double distance, double likeness) {
    // At the default likeness of 0.0785, a distance of 0.0785 gives 0.9 and 0.157 gives 1 - 0.1 *
    // 4 = 0.6; from about 3.2 times the likeness on, the clamp holds the score at 0.
    const double relative = distance / likeness;
    return static_cast<float>(std::clamp(1.0 - 0.1 * relative * relative, 0.0, 1.0));
}

std::optional<GestureResult>
GestureRecognizer::recognize(std::span<const GestureStroke> strokes) const {
    const auto drawing = PointCloud::fromStrokes(strokes, resolution_);
    if (!drawing) {
        return std::nullopt;
    }
    // The score never rises with distance, so the nearest cloud is also a best-scoring one, and it
    // is returned even when its score is 0.
    const auto match = CloudSearch(*drawing).nearest(clouds_);
    if (!match) {
        return std::nullopt;
    }
    return GestureResult{patterns_[match->index].name, static_cast<int>(match->index),
                         scoreFor(match->distance)};
}

} // namespace brawn
