/*
 * Runs strokes through inkLine and measures the resulting line, then reads a DrawingInk component
 * while the DrawingSurface it points at is being drawn on. The parameterised test checks general
 * rules on several strokes: end points kept, closeness to the finger, piece lengths. The plain
 * tests pin the curve on a circle, the corner of a right angle, and input of one point or none.
 * The last test needs a loaded scene, since both components live on scene objects, and the ink
 * gives lines once its surface is set.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/gesture/drawing_ink.h"
#include "platform/gesture/drawing_surface.h"
#include "platform/gesture/ink_line.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

using Line = std::vector<Vec2>;

// Takes the shortest distance from p to any segment of the line. Starting from the first point
// lets a line of one point work too, but an empty line must not be passed, since front() is read.
// For p = (5, 3) and the segment (0, 0) to (10, 0), t is 50 / 100 = 0.5 and the distance is 3.
float distanceToLine(Vec2 p, const Line& line) {
    float nearest = glm::distance(p, line.front());
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 a = line[i - 1];
        const Vec2 ab = line[i] - a;
        // Clamping keeps the foot of the perpendicular on the segment. The 1e-9 floor covers two
        // equal points in a row, where 0 / 0 would give NaN; t becomes 0 and the distance to a is
        // used.
        const float t =
            std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-9f), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::distance(p, a + ab * t));
    }
    return nearest;
}

// Points on a circle of radius 100, `count` of them from angle 0 up to `degrees`.
Line arc(int count, float degrees) {
    Line points;
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 puts the last point at `degrees` itself, so count has to be at
        // least 2. Nine points over 360 degrees stand 45 degrees apart, the last one back at the
        // start.
        const float a =
            glm::radians(degrees * static_cast<float>(i) / static_cast<float>(count - 1));
        points.push_back(Vec2(std::cos(a), std::sin(a)) * 100.0f);
    }
    return points;
}

struct StrokeCase {
    std::string name;
    Line stroke;
    // Length of the pieces the line is to be cut into, in the units of the stroke.
    float piece;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the case.
void PrintTo(const StrokeCase& c, std::ostream* os) {
    *os << c.name;
}

class InkLineTest : public ::testing::TestWithParam<StrokeCase> {};

// Whatever the finger left, the line runs from where it went down to where it lifted, passes
// within half a piece of every point, and is cut into pieces of about the size asked for.
TEST_P(InkLineTest, FollowsTheFingerInPiecesOfAboutTheSizeAskedFor) {
    const StrokeCase& c = GetParam();
    const Line line = inkLine(c.stroke, c.piece);
    // Stops the test before front() and back() are read from an empty line.
    ASSERT_GE(line.size(), 2u);
    EXPECT_EQ(line.front(), c.stroke.front());
    EXPECT_EQ(line.back(), c.stroke.back());
    for (const Vec2 p : c.stroke) {
        EXPECT_LE(distanceToLine(p, line), c.piece * 0.5f + 1e-3f);
    }
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float piece = glm::distance(line[i - 1], line[i]);
        EXPECT_LE(piece, c.piece * 1.5f + 1e-3f) << "piece " << i;
        // The last piece is exempt from the lower bound, as it takes what is left over: the short
        // flick is 3 long, less than the 5 that half of a piece of 10 demands.
        if (i + 1 < line.size()) {
            EXPECT_GE(piece, c.piece * 0.5f - 1e-3f) << "piece " << i;
        }
    }
}

// 301 points one unit apart in x, with y switching between 0 and 0.5. Pieces of 12 are much longer
// than the gaps, so the line has to drop most points and still stay near them.
Line denseLine() {
    Line points;
    for (int x = 0; x <= 300; ++x) {
        points.push_back({static_cast<float>(x), 0.5f * static_cast<float>(x % 2)});
    }
    return points;
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, InkLineTest,
    ::testing::Values(StrokeCase{"sparse straight line", {{0, 0}, {100, 0}, {200, 0}}, 10},
                      StrokeCase{"dense shaky line", denseLine(), 12},
                      StrokeCase{"sharp corner", {{0, 0}, {100, 0}, {100, 100}}, 8},
                      StrokeCase{"sparse circle", arc(9, 360), 6},
                      StrokeCase{"short flick", {{0, 0}, {3, 0}}, 10}),
    [](const auto& info) {
        // GoogleTest accepts letters, digits and underscores in these names, so "sharp corner"
        // becomes "sharp_corner".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(InkLineTest, CurvesWhereTheFingerTurnedAndNeverOvershootsACorner) {
    // Eight pieces around a circle: the chords cut inside it, the ink follows the circle (away
    // from the ends, which leave straight).
    const Line circle = inkLine(arc(9, 360), 4);
    float worst = 0;
    for (const Vec2 p : circle) {
        const float degrees = glm::degrees(std::atan2(p.y, p.x));
        // The stroke starts and ends at angle 0, so this leaves out its first and last 45 degrees.
        if (std::abs(degrees) > 45) {
            worst = std::max(worst, std::abs(glm::length(p) - 100.0f));
        }
    }
    // How far the middle of a 45 degree chord lies inside the circle: 100 * (1 - cos 22.5°), about
    // 7.6. The ink may stray a quarter of that, about 1.9, which straight chords would exceed.
    const float chordMiddle = 100.0f * (1 - std::cos(std::numbers::pi_v<float> / 8));
    EXPECT_LT(worst, chordMiddle * 0.25f);

    // A right angle stays inside the box its two legs make.
    for (const Vec2 p : inkLine({{0, 0}, {100, 0}, {100, 100}}, 4)) {
        // The stroke turns from +x to +y, so swinging wide at the corner would show as x above 100
        // or y below 0.
        EXPECT_LE(p.x, 100.0f + 1e-3f);
        EXPECT_GE(p.y, -1e-3f);
    }
}

TEST(InkLineTest, APointIsADotAndNoPointIsNoLine) {
    EXPECT_EQ(inkLine({{5, 7}}, 10), (Line{{5, 7}}));
    EXPECT_TRUE(inkLine({}, 10).empty());
}

TEST(DrawingInkTest, ShowsEveryStrokeOfItsSurfaceTheOpenOneToo) {
    test::EngineHarness harness;
    DrawingSurface* surface = nullptr;
    DrawingInk* ink = nullptr;
    harness.load([&](Scene& scene) {
        surface = &scene.createObject("Pad").addComponent<DrawingSurface>();
        ink = &scene.createObject("Ink").addComponent<DrawingInk>();
    });
    harness.frame();
    EXPECT_FALSE(ink->raycastTarget());
    // No surface is set yet, which gives no lines rather than a failure.
    EXPECT_TRUE(ink->lines(5).empty());

    ink->surface = *surface;
    surface->beginStroke({0, 0});
    surface->addPoint({50, 0});
    surface->endStroke();
    // This stroke is left open on purpose; its line must already reach the latest point.
    surface->beginStroke({0, 100});
    surface->addPoint({0, 150});
    const auto lines = ink->lines(5);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].back(), Vec2(50, 0));
    EXPECT_EQ(lines[1].back(), Vec2(0, 150));

    // No frame runs between the clear and the next read, so the ink has to follow the surface at
    // once.
    surface->clear();
    EXPECT_TRUE(ink->lines(5).empty());
}

} // namespace
} // namespace brawn
