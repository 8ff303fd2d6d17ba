/*
 * Checks how a held mouse button over a pad becomes a stroke on a DrawingSurface and, on release,
 * a recognised pattern. SetUp fills a canvas with the pad, links the input component to the
 * surface and stores each outcome it reports. The finger helper then plays one mouse state per
 * frame.
 */
#include <vector>

#include <gtest/gtest.h>

#include "content/kit/ui_kit.h"
#include "game/tattoo/drawing_surface_input.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/gesture/drawing_surface.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

class DrawingSurfaceInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.load([this](Scene& scene) {
            SceneObject& canvas = content::makeCanvas(scene, "Canvas", 0);
            SceneObject& pad =
                content::makeImage(scene, "Pad", canvas, content::UiRect::fill(), Color{}).object();
            surface = &pad.addComponent<DrawingSurface>();
            // One horizontal two-point pattern is enough for the straight drag below to be named.
            surface->recognizer().setPatterns({{"line", {{{0, 0}, {1, 0}}}}});
            surface->onRecognize.addListener(
                [this](const DrawingSurface::Outcome& outcome) { outcomes.push_back(outcome); });
            pad.addComponent<DrawingSurfaceInput>().surface = *surface;
        });
        harness.frame();
    }

    // Position and button are set before the frame runs, so the components see both together.
    void finger(Vec2 at, bool down) {
        harness.engine().input().setMousePosition(at);
        harness.engine().input().setMouseButton(0, down);
        harness.frame();
    }

    test::EngineHarness harness;
    DrawingSurface* surface = nullptr;
    std::vector<DrawingSurface::Outcome> outcomes;
};

TEST_F(DrawingSurfaceInputTest, ADragIsOneStrokeFromWhereTheFingerWentDown) {
    finger({300, 600}, true);
    for (float x = 340; x <= 700; x += 40) {
        finger({x, 600}, true);
    }
    EXPECT_TRUE(surface->strokeOpen());
    finger({700, 600}, false);
    ASSERT_EQ(surface->strokes().size(), 1u);
    EXPECT_FALSE(surface->strokeOpen());
    // The stroke must begin at the press itself, not at the first move, which was at x = 340.
    EXPECT_EQ(surface->strokes()[0].front(), Vec2(300, 600));
    EXPECT_EQ(surface->strokes()[0].back(), Vec2(700, 600));
    ASSERT_EQ(outcomes.size(), 1u);
    ASSERT_TRUE(outcomes[0].has_value());
    EXPECT_EQ(outcomes[0]->name, "line");
}

TEST_F(DrawingSurfaceInputTest, ATapDrawsNothing) {
    finger({300, 600}, true);
    // Moves 3 across and 2 up, about 3.6 units from the press, which must stay too short to open a
    // stroke.
    finger({303, 602}, true);
    finger({303, 602}, false);
    EXPECT_TRUE(surface->strokes().empty());
    EXPECT_TRUE(outcomes.empty());
}

} // namespace
} // namespace brawn
