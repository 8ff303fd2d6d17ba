/*
 * Turns a gesture pattern into strokes that look hand-drawn. sketchGesture centres and scales the
 * pattern, gives the whole one random turn, stretch and slant, then handles its strokes in
 * shuffled order. With noise, a stroke passes through overshootCorners, missEnd and fingerSamples,
 * which work in the output's units; at noise 0 it is only resampled evenly. The helpers share one
 * Random, so adding, dropping or moving a draw changes the drawing a seed produces.
 */
#include "platform/gesture/gesture_sketch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

#include "platform/core/random.h"
#include "platform/gesture/stroke_path.h"

namespace brawn {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// At noise 1, as shares of the drawing's size unless said otherwise.
constexpr float maxTurnDegrees = 8.0f;
constexpr float maxStretch = 0.10f;
constexpr float maxSlant = 0.08f;
// The reach drawn is 0.3 to 1 times this: 1.8 to 6 units at size 100 and noise 1, before the cap
// of half the incoming segment.
constexpr float maxOvershoot = 0.06f;
// A finer wave adds up to 0.4 of this, so the sway stays within 2.1 units at size 100 and noise 1.
constexpr float tremor = 0.015f;
constexpr float jitter = 0.004f;
constexpr float maxEndMiss = 0.04f;
// How much slower than along a straight run the finger moves into a turn and at the ends.
constexpr float slowdown = 0.6f;
// Turns sharper than this are overshot.
constexpr float cornerDegrees = 50.0f;
// The finger brakes over about this share of the size before a turn or an end.
constexpr float brakingShare = 0.06f;
// Lines are followed in pieces of this share of the size.
constexpr float pieceShare = 0.02f;

struct Box {
    Vec2 low;
    Vec2 high;
};

Box bounds(const GesturePattern& pattern) {
    // Starts inside out so that the first point sets both corners. A pattern without points leaves
    // it so, and sketchGesture then finds a negative extent and uses a unit of 0.
    Box box{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    for (const auto& stroke : pattern.strokes) {
        for (const Vec2 p : stroke) {
            box.low = glm::min(box.low, p);
            box.high = glm::max(box.high, p);
        }
    }
    return box;
}

Vec2 direction(Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    const float length = glm::length(d);
    return length > 0.0f ? d / length : Vec2{0.0f, 0.0f};
}

// The stroke's corners, with the finger running past each sharp one before it turns back.
GestureStroke overshootCorners(const GestureStroke& line, float noise, float size, Random& random) {
    GestureStroke out;
    for (const Vec2 p : line) {
        // Repeated points are dropped because their zero direction has a dot product of 0, which
        // would read as a right-angle turn.
        if (out.empty() || glm::distance(out.back(), p) > 0.0f) {
            out.push_back(p);
        }
    }
    if (out.size() < 3) {
        return out;
    }
    GestureStroke shot{out.front()};
    const float corner = std::cos(glm::radians(cornerDegrees));
    for (std::size_t i = 1; i + 1 < out.size(); ++i) {
        const Vec2 in = direction(out[i - 1], out[i]);
        const Vec2 onward = direction(out[i], out[i + 1]);
        // The cosine falls as the turn sharpens: a right angle gives 0, below the 0.64 of 50
        // degrees, and is overshot; a 30 degree turn gives 0.87 and is not.
        if (glm::dot(in, onward) < corner) {
            const float reach = std::min(glm::distance(out[i - 1], out[i]) * 0.5f,
                                         random.range(0.3f, 1.0f) * noise * maxOvershoot * size);
            shot.push_back(out[i] + in * reach);
        }
        shot.push_back(out[i]);
    }
    shot.push_back(out.back());
    return shot;
}

// Points along the line where a finger's touch events would land: spaced by its speed, which
// drops into turns and towards the ends, and pushed sideways by a slow tremor and a fine jitter.
GestureStroke fingerSamples(const GestureStroke& corners, std::size_t count, float noise,
                            float size, Random& random) {
    // The line cut into short pieces, each point knowing how sharply the line turns there.
    GestureStroke line{corners.front()};
    std::vector<float> bend{1.0f};
    std::vector<float> along{0.0f};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const float length = glm::distance(corners[i - 1], corners[i]);
        // At size 100 a piece is at most 2 units, so a segment of 5 is cut into 3. The minimum of
        // 1 gives even a zero-length segment its own point, so the bend set after the loop cannot
        // overwrite the previous corner's.
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / (pieceShare * size))));
        for (int k = 1; k <= pieces; ++k) {
            const float f = static_cast<float>(k) / static_cast<float>(pieces);
            line.push_back(corners[i - 1] + (corners[i] - corners[i - 1]) * f);
            along.push_back(along.back() + length / static_cast<float>(pieces));
            bend.push_back(0.0f);
        }
        // 0 going straight on, 0.5 at a right angle, 1 when doubling back. The ends count as 1, so
        // the finger brakes there too.
        bend.back() = i + 1 < corners.size()
                          ? 0.5f * (1.0f - glm::dot(direction(corners[i - 1], corners[i]),
                                                    direction(corners[i], corners[i + 1])))
                          : 1.0f;
    }
    const float total = along.back();
    // A dot has no heading, and a single sample would divide by count - 1 = 0 below.
    if (total <= 0.0f || count < 2) {
        return GestureStroke(std::max<std::size_t>(count, 1), corners.front());
    }
    // The finger's speed along the line, and the time it reaches each point.
    const float swellWaves = random.range(0.5f, 1.5f);
    const float swellPhase = random.range(0.0f, 2.0f * pi);
    std::vector<float> speed(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        float braking = 0.0f;
        for (std::size_t j = 0; j < line.size(); ++j) {
            if (bend[j] > 0.0f) {
                // The strongest turn counts, not the sum, so braking stays within 0 to 1. It fades
                // to about 37 % at 6 % of the size away.
                braking = std::max(
                    braking, std::min(bend[j], 1.0f) *
                                 std::exp(-std::abs(along[i] - along[j]) / (brakingShare * size)));
            }
        }
        const float swell =
            0.25f * std::sin(2.0f * pi * swellWaves * along[i] / total + swellPhase);
        // The floor matters for noise above 1: at 2, full braking gives 1 - 1.2 = -0.2, and time
        // would run backwards.
        speed[i] = std::max(0.2f, (1.0f - noise * slowdown * braking) * (1.0f + noise * swell));
    }
    std::vector<float> time{0.0f};
    for (std::size_t i = 1; i < line.size(); ++i) {
        // Length divided by the mean of the speeds at both ends of the piece.
        time.push_back(time.back() + 2.0f * (along[i] - along[i - 1]) / (speed[i - 1] + speed[i]));
    }
    const float waves = random.range(1.5f, 3.5f);
    const float fineWaves = random.range(5.0f, 9.0f);
    const float phase = random.range(0.0f, 2.0f * pi);
    const float finePhase = random.range(0.0f, 2.0f * pi);
    const float shake = noise * jitter * size;
    GestureStroke out;
    out.reserve(count);
    std::size_t piece = 1;
    for (std::size_t k = 0; k < count; ++k) {
        const float progress = static_cast<float>(k) / static_cast<float>(count - 1);
        const float t = time.back() * progress;
        // Sample times only grow, so the search resumes where the last one stopped. Starting at 1
        // keeps piece - 1 valid.
        while (piece + 1 < time.size() && time[piece] < t) {
            ++piece;
        }
        const float span = time[piece] - time[piece - 1];
        const float f = span > 0.0f ? std::clamp((t - time[piece - 1]) / span, 0.0f, 1.0f) : 1.0f;
        const Vec2 a = line[piece - 1];
        const Vec2 b = line[piece];
        const Vec2 heading = direction(a, b);
        const Vec2 side{-heading.y, heading.x};
        // The tremor follows distance, not time, so slowing down bunches the samples without
        // adding waves.
        const float s = 2.0f * pi * along[piece] / total;
        const float sway =
            noise * tremor * size *
            (std::sin(waves * s + phase) + 0.4f * std::sin(fineWaves * s + finePhase));
        out.push_back(a + (b - a) * f + side * sway +
                      Vec2{random.range(-shake, shake), random.range(-shake, shake)});
    }
    return out;
}

// The line's far end moved on or back a little: loops are not quite closed, lines end short.
GestureStroke missEnd(GestureStroke line, float noise, float size, Random& random) {
    if (line.size() < 2) {
        return line;
    }
    const float miss = random.range(-1.0f, 1.0f) * noise * maxEndMiss * size;
    const Vec2 last = line.back();
    const Vec2 before = line[line.size() - 2];
    const float piece = glm::distance(before, last);
    // A positive miss runs on past the end. A negative one pulls the end back by at most half the
    // last segment, so that segment cannot flip: with 4 units left, a miss of -3 moves it 2.
    if (miss >= 0.0f || piece <= 0.0f) {
        line.push_back(last + direction(before, last) * miss);
    } else {
        line.back() = last + direction(last, before) * std::min(-miss, piece * 0.5f);
    }
    return line;
}

} // namespace

std::vector<GestureStroke> sketchGesture(const GesturePattern& pattern,
                                         const SketchOptions& options, Random& random) {
    const float noise = std::max(0.0f, options.noise);
    const Box box = bounds(pattern);
    const Vec2 middle = (box.low + box.high) * 0.5f;
    const float extent = std::max(box.high.x - box.low.x, box.high.y - box.low.y);
    // A box 4 wide and 2 high at size 100 gives 25, so the drawing is 100 by 50. A pattern of one
    // spot gives 0 and lands on the centre.
    const float unit = extent > 0.0f ? options.size / extent : 0.0f;

    const float turn = glm::radians(random.range(-1.0f, 1.0f) * noise * maxTurnDegrees);
    // Braces evaluate left to right, so x takes its draw before y. These draws are made even at
    // noise 0, where they have no effect on the shape.
    const Vec2 stretch{1.0f + random.range(-1.0f, 1.0f) * noise * maxStretch,
                       1.0f + random.range(-1.0f, 1.0f) * noise * maxStretch};
    const float slant = random.range(-1.0f, 1.0f) * noise * maxSlant;
    const float cosTurn = std::cos(turn);
    const float sinTurn = std::sin(turn);
    const auto place = [&](Vec2 p) {
        Vec2 q = (p - middle) * unit * stretch;
        q.x += slant * q.y;
        return options.center + Vec2{q.x * cosTurn - q.y * sinTurn, q.x * sinTurn + q.y * cosTurn};
    };

    const std::vector<std::size_t> shares =
        strokeShares(pattern.strokes, static_cast<std::size_t>(std::max(0, options.points)));
    std::vector<std::size_t> order(pattern.strokes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (noise > 0.0f) {
        for (std::size_t i = order.size(); i > 1; --i) {
            // The pick has to stay below i: the places from i on are already settled, and in the
            // first round i is past the end.
            std::swap(order[i - 1],
                      order[static_cast<std::size_t>(random.range(0, static_cast<int>(i)))]);
        }
    }
    std::vector<GestureStroke> out;
    out.reserve(pattern.strokes.size());
    for (const std::size_t i : order) {
        const GestureStroke& stroke = pattern.strokes[i];
        if (stroke.empty()) {
            continue;
        }
        // The minimum can push the total above options.points: six equal lines with 4 points asked
        // for get 12.
        const std::size_t count =
            std::max<std::size_t>(shares[i], strokeLength(stroke) > 0.0f ? 2 : 1);
        GestureStroke line;
        line.reserve(stroke.size());
        for (const Vec2 p : stroke) {
            line.push_back(place(p));
        }
        if (noise <= 0.0f) {
            out.push_back(resampleStroke(line, count));
            continue;
        }
        // Reversed before the next steps, since overshoots and the missed end depend on which way
        // the finger travels.
        if (random.value() < 0.5f) {
            std::reverse(line.begin(), line.end());
        }
        line = missEnd(overshootCorners(line, noise, options.size, random), noise, options.size,
                       random);
        out.push_back(fingerSamples(line, count, noise, options.size, random));
    }
    return out;
}

} // namespace brawn
