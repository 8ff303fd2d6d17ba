/*
 * Drives a DrawingSurface through beginStroke, addPoint and endStroke and checks which strokes it
 * keeps and which outcomes it raises. The fixture loads the surface into a scene, gives its
 * recognizer the test shapes and collects what onRecognize sends. Finishing a stroke raises one
 * outcome for the whole drawing so far, so the tests count outcomes as well as read them: an empty
 * outcome differs from none. Strokes pile up until clear() or the stroke limit removes them.
 */
#include <optional>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/gesture/drawing_surface.h"
#include "platform/gesture/gesture_sketch.h"

#include "gesture_shapes.h"
#include "support/engine_harness.h"

namespace brawn {
namespace {

// A drawing surface on the drawing screen, knowing the test shapes, with every outcome it
// raises collected.
class DrawingSurfaceTest : public testing::Test {
protected:
    DrawingSurfaceTest() {
        // The callback fills in screen and surface, so loading has to come before the lines below
        // that use them.
        harness.load([this](Scene& scene) {
            screen = &scene.createObject("drawScreen");
            surface = &screen->addComponent<DrawingSurface>();
        });
        surface->recognizer().setPatterns(test::shapePatterns());
        // With no minimum distance the traced points are kept as given, which lets tests compare
        // strokes() with their input exactly.
        surface->setMinPointDistance(0.0f);
        surface->onRecognize.addListener(
            [this](const DrawingSurface::Outcome& outcome) { outcomes.push_back(outcome); });
        harness.frame();
    }

    // Replays finished strokes as a finger would make them, raising one outcome per stroke. Each
    // stroke needs at least one point, because front() is read.
    void trace(const std::vector<GestureStroke>& strokes) {
        for (const auto& stroke : strokes) {
            surface->beginStroke(stroke.front());
            for (std::size_t i = 1; i < stroke.size(); ++i) {
                surface->addPoint(stroke[i]);
            }
            surface->endStroke();
        }
    }

    // Draws from the fixture's generator, so two calls for the same pattern give different
    // drawings, and adding a call changes those after it.
    std::vector<GestureStroke> sketch(const GesturePattern& pattern, float noise = 0.3f) {
        return sketchGesture(pattern, {.center = {540, 960}, .size = 500, .noise = noise}, random);
    }

    test::EngineHarness harness;
    // The fixed seed repeats the same drawings in every run.
    Random random{21};
    SceneObject* screen = nullptr;
    DrawingSurface* surface = nullptr;
    std::vector<DrawingSurface::Outcome> outcomes;
};

TEST_F(DrawingSurfaceTest, RaisesOneOutcomeAfterEachStrokeForTheWholeDrawing) {
    const auto cross = sketch(test::crossPattern());
    trace({cross[0]});
    // Half a cross is judged too, but what it is taken for is left open; the test asks for its
    // outcome alone.
    EXPECT_EQ(outcomes.size(), 1u);
    trace({cross[1]});
    ASSERT_EQ(outcomes.size(), 2u);
    ASSERT_TRUE(outcomes[1].has_value());
    EXPECT_EQ(outcomes[1]->name, "cross");
    // The cross is the fifth entry of shapePatterns(), counted from 0.
    EXPECT_EQ(outcomes[1]->index, 4);
    EXPECT_GT(outcomes[1]->score, 0.9f);
    EXPECT_EQ(surface->strokes(), cross);
}

// A single point has no extent to compare, yet releasing it still raises an outcome, one without a
// match.
TEST_F(DrawingSurfaceTest, TapGivesTheEmptyOutcome) {
    surface->beginStroke({10, 10});
    surface->endStroke();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].has_value());
}

TEST_F(DrawingSurfaceTest, BestScoreBelowTheAcceptanceThresholdGivesTheEmptyOutcome) {
    surface->setAcceptanceThreshold(0.9f);
    trace(test::scribble(random));
    trace(sketch(test::circlePattern()));
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_FALSE(outcomes[0].has_value());
    // The second stroke is judged together with the scribble before it.
    EXPECT_FALSE(outcomes[1].has_value());
    // Clearing takes away the scribble but leaves the threshold at 0.9, so the next circle is
    // accepted on its own merit.
    surface->clear();
    trace(sketch(test::circlePattern()));
    ASSERT_TRUE(outcomes[2].has_value());
    EXPECT_EQ(outcomes[2]->name, "circle");
}

// Without a beginStroke, neither a point nor a release may open a stroke or raise an outcome.
TEST_F(DrawingSurfaceTest, InputOutsideAStrokeIsIgnored) {
    surface->addPoint({1, 1});
    surface->endStroke();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(surface->strokes().empty());
}

TEST_F(DrawingSurfaceTest, PressingAgainWithoutReleaseFinishesTheOpenStroke) {
    surface->beginStroke({0, 0});
    surface->addPoint({100, 100});
    surface->beginStroke({0, 100});
    // The second press itself closes the first diagonal, so its outcome is there before any
    // release.
    EXPECT_EQ(outcomes.size(), 1u);
    surface->addPoint({100, 0});
    surface->endStroke();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[1]->name, "cross");
}

TEST_F(DrawingSurfaceTest, DropsPointsCloserThanTheMinimumDistanceToTheLastKeptOne) {
    surface->setMinPointDistance(3.0f);
    surface->beginStroke({0, 0});
    for (int i = 1; i <= 7; ++i) {
        // Distances run from the last kept point. From (0, 0), x = 1 and 2 are too near and (3,
        // 0.5) is 3.04 away, so it stays; from there (6, 0) is again 3.04 away, and (7, 0.5) is
        // dropped.
        surface->addPoint({static_cast<float>(i), 0.5f * static_cast<float>(i % 2)});
    }
    EXPECT_TRUE(surface->strokeOpen());
    // The stroke is still open here, so points are filtered as they arrive and strokes() includes
    // the open stroke.
    EXPECT_EQ(surface->strokes().back(), (GestureStroke{{0, 0}, {3, 0.5f}, {6, 0}}));
}

TEST_F(DrawingSurfaceTest, KeepsOnlyTheNewestStrokesUpToTheLimit) {
    surface->setMaxStrokes(2);
    trace({{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, {{0, 2}, {1, 2}}});
    EXPECT_EQ(surface->strokes(), (std::vector<GestureStroke>{{{0, 1}, {1, 1}}, {{0, 2}, {1, 2}}}));
    // Lowering the limit trims the strokes already held, without waiting for a new one. Zero is
    // refused with an exception.
    surface->setMaxStrokes(1);
    EXPECT_EQ(surface->strokes(), (std::vector<GestureStroke>{{{0, 2}, {1, 2}}}));
    EXPECT_THROW(surface->setMaxStrokes(0), std::invalid_argument);
}

TEST_F(DrawingSurfaceTest, ClosingTheScreenAbandonsTheOpenStrokeOnly) {
    trace({{{0, 0}, {50, 50}}});
    surface->beginStroke({0, 50});
    surface->addPoint({50, 0});
    screen->setActive(false);
    // Deactivating the screen has already dropped the open stroke, so this release finds nothing
    // to finish. The single outcome comes from the stroke traced first, which is kept.
    surface->endStroke();
    EXPECT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(surface->strokeOpen());
    EXPECT_EQ(surface->strokes(), (std::vector<GestureStroke>{{{0, 0}, {50, 50}}}));
}

TEST_F(DrawingSurfaceTest, ClearWipesTheDrawingIncludingAnOpenStroke) {
    trace({{{0, 0}, {50, 50}}});
    surface->beginStroke({0, 50});
    surface->clear();
    // After clear() no stroke is open, so the release raises nothing and the count stays at the
    // one from trace().
    surface->endStroke();
    EXPECT_TRUE(surface->strokes().empty());
    EXPECT_EQ(outcomes.size(), 1u);
}

} // namespace
} // namespace brawn
