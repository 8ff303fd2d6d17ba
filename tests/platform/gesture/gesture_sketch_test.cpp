/*
 * Checks sketchGesture, which turns a pattern into a drawing with a given centre, size, noise and
 * number of points. Its randomness comes from the generator passed in, so a seed fixes the
 * drawing. Some tests look at the points themselves; others send the drawing to a
 * GestureRecognizer and use the score as a measure of how far it strays.
 */
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/gesture/gesture_recognizer.h"
#include "platform/gesture/gesture_sketch.h"

#include "gesture_shapes.h"

namespace brawn {
namespace {

TEST(GestureSketchTest, ExactSketchFillsItsBoxWithTheRequestedPoints) {
    Random random(3);
    const GesturePattern cross = test::crossPattern();
    const auto drawing = sketchGesture(cross, {.center = {200, 300}, .size = 100}, random);

    ASSERT_EQ(drawing.size(), 2u);
    // The number of points is for the whole drawing, shared out between the two strokes.
    EXPECT_EQ(drawing[0].size() + drawing[1].size(), 64u);
    // A size of 100 around (200, 300) spans 150 to 250 in x and 250 to 350 in y, and the first
    // stroke runs from the low corner to the high one.
    EXPECT_NEAR(drawing[0].front().x, 150.0f, 1e-3f);
    EXPECT_NEAR(drawing[0].front().y, 250.0f, 1e-3f);
    EXPECT_NEAR(drawing[0].back().x, 250.0f, 1e-3f);
    EXPECT_NEAR(drawing[0].back().y, 350.0f, 1e-3f);
    EXPECT_NEAR(GestureRecognizer({cross}).recognize(drawing)->score, 1.0f, 1e-3f);
}

TEST(GestureSketchTest, SameSeedGivesTheSameDrawing) {
    const SketchOptions options{.center = {0, 0}, .size = 300, .noise = 1.0f};
    // Drawing advances a generator, so each sketch gets its own, and equal seeds start from equal
    // states.
    Random first(9);
    Random second(9);
    Random other(10);
    const auto drawing = sketchGesture(test::starPattern(), options, first);
    EXPECT_EQ(drawing, sketchGesture(test::starPattern(), options, second));
    EXPECT_NE(drawing, sketchGesture(test::starPattern(), options, other));
}

TEST(GestureSketchTest, APersonDrawsTheStrokesInAnyOrderAndDirection) {
    // The cross's first stroke rises to the right, its second falls.
    std::set<std::pair<bool, bool>> seen;
    for (int seed = 1; seed <= 24; ++seed) {
        Random random(static_cast<std::uint64_t>(seed));
        const auto drawing =
            sketchGesture(test::crossPattern(), {.size = 300, .noise = 0.3f}, random);
        ASSERT_EQ(drawing.size(), 2u);
        const Vec2 run = drawing[0].back() - drawing[0].front();
        // The rising stroke has x and y runs of the same sign from whichever end it is drawn, the
        // falling one opposite signs. The sign of the product thus tells the stroke and the sign
        // of x its direction: (-300, -300) is the rising stroke drawn backwards.
        const bool risingFirst = run.x * run.y > 0.0f;
        seen.insert({risingFirst, run.x > 0.0f});
    }
    // Two strokes that may come first, times two directions.
    EXPECT_EQ(seen.size(), 4u);
}

TEST(GestureSketchTest, TheFingerSlowsTowardsTheEndsOfAStroke) {
    float endGaps = 0.0f;
    float middleGaps = 0.0f;
    for (int seed = 1; seed <= 10; ++seed) {
        Random random(static_cast<std::uint64_t>(seed));
        const auto line =
            sketchGesture(test::linePattern(), {.size = 300, .noise = 1.0f, .points = 40}, random)
                .at(0);
        ASSERT_EQ(line.size(), 40u);
        // Compares the first and last gaps with two in the middle. Points are taken at an even
        // pace, so smaller gaps mean a slower finger; summing ten drawings evens out the noise.
        endGaps += glm::distance(line[0], line[1]) + glm::distance(line[38], line[39]);
        middleGaps += glm::distance(line[19], line[20]) + glm::distance(line[20], line[21]);
    }
    EXPECT_LT(endGaps, 0.7f * middleGaps);
}

TEST(GestureSketchTest, MoreNoiseStraysFurtherFromThePattern) {
    const GestureRecognizer recognizer({test::starPattern()});
    // Just above the top score of 1, so the drawing without noise passes the strict comparison.
    float previous = 1.01f;
    for (const float noise : {0.0f, 0.5f, 1.5f, 3.0f}) {
        SCOPED_TRACE(noise);
        // Every noise level starts from the same seed, so the averages differ because of the noise
        // and not the luck of the draw.
        Random random(4);
        float total = 0.0f;
        for (int i = 0; i < 10; ++i) {
            total += recognizer
                         .recognize(sketchGesture(recognizer.patterns()[0],
                                                  {.size = 200, .noise = noise}, random))
                         ->score;
        }
        EXPECT_LT(total / 10.0f, previous);
        previous = total / 10.0f;
    }
}

TEST(GestureSketchTest, CarefulDrawingsOfEveryShapeAreAcceptedAsThatShape) {
    const GestureRecognizer recognizer(test::shapePatterns());
    Random random(8);
    for (const GesturePattern& pattern : recognizer.patterns()) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            SCOPED_TRACE(pattern.name + " attempt " + std::to_string(attempt));
            const auto result = recognizer.recognize(
                sketchGesture(pattern, {.center = {540, 960}, .size = 500, .noise = 0.3f}, random));
            ASSERT_TRUE(result.has_value());
            EXPECT_EQ(result->name, pattern.name);
            // Rounded to whole percents, so a score of 0.895 is enough.
            EXPECT_GE(math::roundToInt(result->score * 100.0f), 90);
        }
    }
}

} // namespace
} // namespace brawn
