#include "platform/gesture/point_cloud.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/gesture/stroke_path.h"

namespace brawn {
namespace {

// Smaller drawings are treated as a single dot: scaling them up would only magnify noise.
constexpr float smallestSize = 1e-6f;

} // namespace

std::optional<PointCloud> PointCloud::fromStrokes(std::span<const GestureStroke> strokes,
                                                  int resolution) {
    if (resolution < 2) {
        throw std::invalid_argument("a point cloud needs a resolution of at least 2");
    }
    std::vector<Vec2> points = resampleStrokes(strokes, static_cast<std::size_t>(resolution));
    if (points.empty()) {
        return std::nullopt;
    }
    Vec2 low = points.front();
    Vec2 high = points.front();
    for (const Vec2 p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const float size = std::max(high.x - low.x, high.y - low.y);
    if (!(size > smallestSize)) {
        return std::nullopt;
    }
    Vec2 centroid{0.0f, 0.0f};
    for (Vec2& p : points) {
        p = (p - low) / size;
        centroid += p;
    }
    centroid /= static_cast<float>(points.size());
    for (Vec2& p : points) {
        p -= centroid;
    }
    return PointCloud(std::move(points));
}

float PointCloud::distanceTo(const PointCloud& other) const {
    if (other.points_.size() != points_.size()) {
        throw std::invalid_argument("point clouds of different resolutions cannot be compared");
    }
    const std::size_t n = points_.size();
    // Trying every start point would be exact; every sqrt(n)-th is nearly as good and much
    // cheaper.
    const auto step =
        std::max<std::size_t>(1, static_cast<std::size_t>(std::sqrt(static_cast<float>(n))));
    float best = std::numeric_limits<float>::infinity();
    std::vector<Vec2> unmatched;
    unmatched.reserve(n);
    for (std::size_t start = 0; start < n; start += step) {
        best = matchFrom(other, start, best, unmatched);
        best = other.matchFrom(*this, start, best, unmatched);
    }
    // The weights fall from 1 to 1/n and sum to (n + 1) / 2.
    return best / (static_cast<float>(n + 1) / 2.0f);
}

float PointCloud::matchFrom(const PointCloud& other, std::size_t start, float bound,
                            std::vector<Vec2>& unmatched) const {
    const std::size_t n = points_.size();
    // A matched partner is swapped out of the candidates, so the search stays dense.
    unmatched.assign(other.points_.begin(), other.points_.end());
    float sum = 0.0f;
    for (std::size_t k = 0; k < n; ++k) {
        const Vec2 p = points_[(start + k) % n];
        std::size_t nearest = 0;
        float nearestSquared = std::numeric_limits<float>::infinity();
        for (std::size_t j = 0; j < unmatched.size(); ++j) {
            const Vec2 d = unmatched[j] - p;
            const float squared = d.x * d.x + d.y * d.y;
            if (squared < nearestSquared) {
                nearestSquared = squared;
                nearest = j;
            }
        }
        unmatched[nearest] = unmatched.back();
        unmatched.pop_back();
        // Early points weigh more: they have the widest choice of partners.
        const float weight = 1.0f - static_cast<float>(k) / static_cast<float>(n);
        sum += weight * std::sqrt(nearestSquared);
        if (sum >= bound) {
            return bound;
        }
    }
    return sum;
}

} // namespace brawn
