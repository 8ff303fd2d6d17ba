#include "platform/gesture/gesture_sketch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/random.h"
#include "platform/gesture/stroke_path.h"

namespace brawn {
namespace {

constexpr float maxJitter = 0.04f;
constexpr float maxTurnDegrees = 12.0f;
constexpr float maxStretch = 0.12f;

struct Box {
    Vec2 low;
    Vec2 high;
};

Box bounds(const GesturePattern& pattern) {
    Box box{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    for (const auto& stroke : pattern.strokes) {
        for (const Vec2 p : stroke) {
            box.low = glm::min(box.low, p);
            box.high = glm::max(box.high, p);
        }
    }
    return box;
}

} // namespace

std::vector<GestureStroke> sketchGesture(const GesturePattern& pattern,
                                         const SketchOptions& options, Random& random) {
    const float noise = std::max(0.0f, options.noise);
    const Box box = bounds(pattern);
    const Vec2 middle = (box.low + box.high) * 0.5f;
    const float extent = std::max(box.high.x - box.low.x, box.high.y - box.low.y);
    const float unit = extent > 0.0f ? options.size / extent : 0.0f;

    const float turn = glm::radians(random.range(-1.0f, 1.0f) * noise * maxTurnDegrees);
    const Vec2 stretch{1.0f + random.range(-1.0f, 1.0f) * noise * maxStretch,
                       1.0f + random.range(-1.0f, 1.0f) * noise * maxStretch};
    const float cosTurn = std::cos(turn);
    const float sinTurn = std::sin(turn);
    const float jitter = noise * maxJitter * options.size;

    const std::vector<std::size_t> shares =
        strokeShares(pattern.strokes, static_cast<std::size_t>(std::max(0, options.points)));
    std::vector<GestureStroke> out;
    out.reserve(pattern.strokes.size());
    for (std::size_t i = 0; i < pattern.strokes.size(); ++i) {
        const GestureStroke& stroke = pattern.strokes[i];
        if (stroke.empty()) {
            continue;
        }
        const std::size_t count =
            std::max<std::size_t>(shares[i], strokeLength(stroke) > 0.0f ? 2 : 1);
        GestureStroke drawn;
        drawn.reserve(count);
        for (const Vec2 p : resampleStroke(stroke, count)) {
            const Vec2 q = (p - middle) * unit * stretch;
            const Vec2 turned{q.x * cosTurn - q.y * sinTurn, q.x * sinTurn + q.y * cosTurn};
            const Vec2 stray{random.range(-jitter, jitter), random.range(-jitter, jitter)};
            drawn.push_back(options.center + turned + stray);
        }
        out.push_back(std::move(drawn));
    }
    return out;
}

} // namespace brawn
