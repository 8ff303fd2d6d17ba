#include <gtest/gtest.h>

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
    EXPECT_EQ(drawing[0].size() + drawing[1].size(), 64u);
    EXPECT_NEAR(drawing[0].front().x, 150.0f, 1e-3f);
    EXPECT_NEAR(drawing[0].front().y, 250.0f, 1e-3f);
    EXPECT_NEAR(drawing[0].back().x, 250.0f, 1e-3f);
    EXPECT_NEAR(drawing[0].back().y, 350.0f, 1e-3f);
    EXPECT_NEAR(GestureRecognizer({cross}).recognize(drawing)->score, 1.0f, 1e-3f);
}

TEST(GestureSketchTest, SameSeedGivesTheSameDrawing) {
    const SketchOptions options{.center = {0, 0}, .size = 300, .noise = 1.0f};
    Random first(9);
    Random second(9);
    Random other(10);
    const auto drawing = sketchGesture(test::starPattern(), options, first);
    EXPECT_EQ(drawing, sketchGesture(test::starPattern(), options, second));
    EXPECT_NE(drawing, sketchGesture(test::starPattern(), options, other));
}

TEST(GestureSketchTest, MoreNoiseStraysFurtherFromThePattern) {
    const GestureRecognizer recognizer({test::circlePattern()});
    float previous = 1.01f;
    for (const float noise : {0.0f, 0.5f, 1.5f}) {
        SCOPED_TRACE(noise);
        Random random(4);
        const auto drawing =
            sketchGesture(recognizer.patterns()[0], {.size = 200, .noise = noise}, random);
        const float score = recognizer.recognize(drawing)->score;
        EXPECT_LT(score, previous);
        previous = score;
    }
}

} // namespace
} // namespace brawn
