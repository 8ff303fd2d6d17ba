#include "platform/gesture/ink_line.h"

#include <algorithm>
#include <cmath>

namespace brawn {

namespace {

// Knot spacing of the centripetal curve; never zero, so repeated points cannot divide by it.
float knot(Vec2 a, Vec2 b) {
    return std::max(std::sqrt(glm::distance(a, b)), 1e-3f);
}

// The point at `u` (0 to 1) of the curve from p1 to p2, with p0 and p3 as its neighbours.
Vec2 curvePoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float u) {
    const float t1 = knot(p0, p1);
    const float t2 = t1 + knot(p1, p2);
    const float t3 = t2 + knot(p2, p3);
    const float t = t1 + (t2 - t1) * u;
    const Vec2 a1 = p0 * ((t1 - t) / t1) + p1 * (t / t1);
    const Vec2 a2 = p1 * ((t2 - t) / (t2 - t1)) + p2 * ((t - t1) / (t2 - t1));
    const Vec2 a3 = p2 * ((t3 - t) / (t3 - t2)) + p3 * ((t - t2) / (t3 - t2));
    const Vec2 b1 = a1 * ((t2 - t) / t2) + a2 * (t / t2);
    const Vec2 b2 = a2 * ((t3 - t) / (t3 - t1)) + a3 * ((t - t1) / (t3 - t1));
    return b1 * ((t2 - t) / (t2 - t1)) + b2 * ((t - t1) / (t2 - t1));
}

// The line turns at b by less than a corner does.
bool gentle(Vec2 a, Vec2 b, Vec2 c) {
    constexpr float cornerCosine = 0.5f; // 60 degrees
    const Vec2 in = b - a;
    const Vec2 out = c - b;
    const float lengths = glm::length(in) * glm::length(out);
    return lengths > 0 && glm::dot(in, out) >= cornerCosine * lengths;
}

} // namespace

std::vector<Vec2> inkLine(const GestureStroke& stroke, float piece) {
    std::vector<Vec2> line;
    if (stroke.empty()) {
        return line;
    }
    line.push_back(stroke.front());
    // Points closer than half a piece to the last one kept add nothing to see.
    const float closest = piece * 0.5f;
    const std::size_t last = stroke.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        const Vec2 p1 = stroke[i];
        const Vec2 p2 = stroke[i + 1];
        // At the ends and at corners the curve takes a mirrored neighbour, so that it meets
        // them straight instead of bulging out past them.
        const Vec2 p0 = i > 0 && gentle(stroke[i - 1], p1, p2) ? stroke[i - 1] : p1 * 2.0f - p2;
        const Vec2 p3 =
            i + 1 < last && gentle(p1, p2, stroke[i + 2]) ? stroke[i + 2] : p2 * 2.0f - p1;
        const int pieces = std::max(1, static_cast<int>(std::ceil(glm::distance(p1, p2) / piece)));
        for (int k = 1; k <= pieces; ++k) {
            const Vec2 p = k == pieces
                               ? p2
                               : curvePoint(p0, p1, p2, p3,
                                            static_cast<float>(k) / static_cast<float>(pieces));
            if (glm::distance(p, line.back()) >= closest) {
                line.push_back(p);
            }
        }
    }
    // The line ends where the finger lifted.
    if (line.back() != stroke.back()) {
        if (line.size() > 1 && glm::distance(line.back(), stroke.back()) < closest) {
            line.back() = stroke.back();
        } else {
            line.push_back(stroke.back());
        }
    }
    return line;
}

} // namespace brawn
