/*
 * Measures strokes and spreads points evenly along them. resampleStrokes asks strokeShares how
 * many points each stroke gets, by length, and has resampleStroke place them along that stroke.
 * The functions keep no state, and strokes without length take separate branches, which keeps the
 * divisions by length away from zero.
 */
#include "platform/gesture/stroke_path.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace brawn {
namespace {

// The point `distance` along the stroke, clamped to its ends.
Vec2 pointAlong(const GestureStroke& stroke, float distance) {
    float travelled = 0.0f;
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        const float segment = glm::distance(stroke[i - 1], stroke[i]);
        // Zero-length segments are passed over, as t would divide by zero.
        if (segment > 0.0f && travelled + segment >= distance) {
            const float t = std::clamp((distance - travelled) / segment, 0.0f, 1.0f);
            return stroke[i - 1] + (stroke[i] - stroke[i - 1]) * t;
        }
        travelled += segment;
    }
    return stroke.back();
}

} // namespace

float strokeLength(const GestureStroke& stroke) {
    float length = 0.0f;
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        length += glm::distance(stroke[i - 1], stroke[i]);
    }
    return length;
}

std::vector<std::size_t> strokeShares(std::span<const GestureStroke> strokes, std::size_t count) {
    std::vector<float> weights;
    weights.reserve(strokes.size());
    for (const auto& stroke : strokes) {
        weights.push_back(strokeLength(stroke));
    }
    float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    if (total <= 0.0f) {
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            weights[i] = static_cast<float>(strokes[i].size());
        }
        total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    }
    std::vector<std::size_t> shares(strokes.size(), 0);
    // No stroke holds a point. Returning here also keeps the hand-out loop below from seeking a
    // positive weight forever.
    if (total <= 0.0f) {
        return shares;
    }
    std::vector<float> remainders(strokes.size());
    std::size_t given = 0;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const float exact = static_cast<float>(count) * weights[i] / total;
        // For 8 points over lengths 5, 3 and 2, the exact shares 4, 2.4 and 1.6 round down to 4, 2
        // and 1. The min stops float rounding from giving out more than count.
        shares[i] = std::min(count - given, static_cast<std::size_t>(std::floor(exact)));
        remainders[i] = exact - static_cast<float>(shares[i]);
        given += shares[i];
    }
    std::vector<std::size_t> order(strokes.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so equal remainders favour the earlier stroke.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    // In the example above the one point left goes to the third stroke, giving 4, 2 and 2. The
    // index wraps in case rounding leaves more points than strokes, and strokes of zero weight are
    // skipped.
    for (std::size_t i = 0; given < count; i = (i + 1) % order.size()) {
        if (weights[order[i]] > 0.0f) {
            ++shares[order[i]];
            ++given;
        }
    }
    return shares;
}

std::vector<Vec2> resampleStroke(const GestureStroke& stroke, std::size_t count) {
    std::vector<Vec2> out;
    if (stroke.empty() || count == 0) {
        return out;
    }
    out.reserve(count);
    const float length = strokeLength(stroke);
    if (length <= 0.0f) {
        for (std::size_t k = 0; k < count; ++k) {
            // Three coincident points over a count of 6 give indices 0, 0, 1, 1, 2, 2.
            out.push_back(stroke[k * stroke.size() / count]);
        }
        return out;
    }
    // Handled apart because the interval below divides by count - 1.
    if (count == 1) {
        out.push_back(pointAlong(stroke, length * 0.5f));
        return out;
    }
    const float interval = length / static_cast<float>(count - 1);
    float travelled = 0.0f;
    std::size_t k = 0;
    for (std::size_t i = 1; i < stroke.size() && k < count; ++i) {
        const Vec2 a = stroke[i - 1];
        const Vec2 b = stroke[i];
        const float segment = glm::distance(a, b);
        if (segment <= 0.0f) {
            continue;
        }
        // With segments of 4 and 6 and a count of 5 the interval is 2.5: the first segment takes 0
        // and 2.5, the second 5, 7.5 and 10. Multiplying by k keeps rounding errors from adding
        // up.
        while (k < count && static_cast<float>(k) * interval <= travelled + segment) {
            const float t = (static_cast<float>(k) * interval - travelled) / segment;
            out.push_back(a + (b - a) * std::clamp(t, 0.0f, 1.0f));
            ++k;
        }
        travelled += segment;
    }
    // Rounding may leave the far end short of a point.
    out.resize(count, stroke.back());
    return out;
}

std::vector<Vec2> resampleStrokes(std::span<const GestureStroke> strokes, std::size_t count) {
    const std::vector<std::size_t> shares = strokeShares(strokes, count);
    std::vector<Vec2> out;
    out.reserve(count);
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        // A short stroke may have a share of 0 and then adds nothing.
        const std::vector<Vec2> points = resampleStroke(strokes[i], shares[i]);
        out.insert(out.end(), points.begin(), points.end());
    }
    return out;
}

} // namespace brawn
