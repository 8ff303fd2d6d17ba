#include "platform/gesture/point_cloud.h"

#include <algorithm>
#include <stdexcept>

#include "platform/gesture/stroke_path.h"

namespace brawn {
namespace {

// Smaller drawings are treated as a single dot: scaling them up would only magnify noise.
constexpr double smallestSize = 1e-6;
// A narrow drawing is widened towards a square by up to this factor before scaling. Brackets and
// braces, or a rectangle and a circle, differ in fine detail across their narrow side; widening
// it makes that detail count, while a plain line stays a line. On human drawings of 16 shapes,
// 1.5 raised the genuine drawings accepted, at the same 0.5 % of drawings of other shapes
// accepted, from 94 to 96 %; 2 and more gained less.
constexpr double maxWidening = 1.5;

} // namespace

std::optional<PointCloud> PointCloud::fromStrokes(std::span<const GestureStroke> strokes,
                                                  int resolution) {
    if (resolution < 2) {
        throw std::invalid_argument("a point cloud needs a resolution of at least 2");
    }
    const std::vector<Vec2> points = resampleStrokes(strokes, static_cast<std::size_t>(resolution));
    if (points.empty()) {
        return std::nullopt;
    }
    double lowX = points.front().x;
    double lowY = points.front().y;
    double highX = lowX;
    double highY = lowY;
    for (const Vec2 p : points) {
        lowX = std::min(lowX, static_cast<double>(p.x));
        lowY = std::min(lowY, static_cast<double>(p.y));
        highX = std::max(highX, static_cast<double>(p.x));
        highY = std::max(highY, static_cast<double>(p.y));
    }
    const double width = highX - lowX;
    const double height = highY - lowY;
    const double size = std::max(width, height);
    if (!(size > smallestSize)) {
        return std::nullopt;
    }
    const double widenX = width < height ? std::min(maxWidening, height / width) : 1.0;
    const double widenY = height < width ? std::min(maxWidening, width / height) : 1.0;
    std::vector<double> xs;
    std::vector<double> ys;
    xs.reserve(points.size());
    ys.reserve(points.size());
    double centreX = 0.0;
    double centreY = 0.0;
    for (const Vec2 p : points) {
        xs.push_back((p.x - lowX) * widenX / size);
        ys.push_back((p.y - lowY) * widenY / size);
        centreX += xs.back();
        centreY += ys.back();
    }
    centreX /= static_cast<double>(points.size());
    centreY /= static_cast<double>(points.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        xs[i] -= centreX;
        ys[i] -= centreY;
    }
    return PointCloud(std::move(xs), std::move(ys));
}

} // namespace brawn
