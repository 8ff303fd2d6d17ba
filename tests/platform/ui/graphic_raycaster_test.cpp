/*
 * Builds small scenes of overlapping images and checks which one a raycast finds and in what order
 * they are drawn. The hit cases share one path: build the scene, run a frame, cast at a fixed
 * point and compare the name of the hit object. The order test reads the draw list directly. Both
 * rest on the same rule, that what is drawn later lies on top.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_system.h"

#include "support/engine_harness.h"
#include "ui_scene.h"

namespace brawn {
namespace {

using test::addCanvas;
using test::addImage;

// Every image of a case covers the same square around (500, 500) of the reference screen.
const test::Layout square = test::at({400, 400}, {200, 200});

struct HitCase {
    const char* name;
    std::function<void(Scene&)> build;
    const char* expected; // "" for no hit
    // Found by googletest through argument-dependent lookup; without it a failing case would not
    // be printed by its name.
    friend void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }
};

class GraphicRaycasterHit : public ::testing::TestWithParam<HitCase> {};

TEST_P(GraphicRaycasterHit, TopmostTargetWins) {
    test::EngineHarness harness;
    harness.load(GetParam().build);
    harness.frame();
    Graphic* hit = harness.engine().ui().raycast({500, 500});
    // A missing hit becomes an empty name, so cases that expect nothing need no separate check.
    EXPECT_EQ(hit ? hit->object().name() : "", GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, GraphicRaycasterHit,
    ::testing::Values(
        HitCase{"LaterSiblingOnTop",
                [](Scene& s) {
                    Canvas& c = addCanvas(s, "c");
                    addImage(s, c.object(), "a", square);
                    addImage(s, c.object(), "b", square);
                },
                "b"},
        HitCase{
            "ChildOverParentAndItsLaterSibling",
            [](Scene& s) {
                Canvas& c = addCanvas(s, "c");
                Image& a = addImage(s, c.object(), "a", square);
                // Anchors from (0, 0) to (1, 1) with no extra size stretch the child over its
                // whole parent, so the point lies inside both.
                addImage(s, a.object(), "child", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
            },
            "child"},
        HitCase{"HigherSortOrderOverLaterCanvas",
                [](Scene& s) {
                    // The canvas with the higher order is created first, so creation order alone
                    // would give "b".
                    addImage(s, addCanvas(s, "top", 5).object(), "a", square);
                    addImage(s, addCanvas(s, "low", 0).object(), "b", square);
                },
                "a"},
        HitCase{"LaterCanvasOnEqualSortOrder",
                [](Scene& s) {
                    // Neither canvas is given a sort order, so the tie is settled by creation
                    // order.
                    addImage(s, addCanvas(s, "first").object(), "a", square);
                    addImage(s, addCanvas(s, "second").object(), "b", square);
                },
                "b"},
        HitCase{"OverlayOverCameraCanvas",
                [](Scene& s) {
                    addImage(s, addCanvas(s, "overlay", 0).object(), "a", square);
                    Canvas& world = addCanvas(s, "world", 10);
                    // The camera canvas has the higher order, 10 against 0, and is created later,
                    // but still loses: the render mode is compared before the sort order.
                    world.renderMode = Canvas::RenderMode::ScreenSpaceCamera;
                    world.worldCamera = &s.createObject("camera").addComponent<Camera>();
                    addImage(s, world.object(), "b", square);
                },
                "a"},
        HitCase{"NonTargetLetsThePointerThrough",
                [](Scene& s) {
                    Canvas& c = addCanvas(s, "c");
                    addImage(s, c.object(), "a", square);
                    // The image is still drawn on top; only the raycast skips it and goes on to
                    // the one below.
                    addImage(s, c.object(), "b", square).setRaycastTarget(false);
                },
                "a"},
        HitCase{"GroupThatDoesNotBlockLetsThePointerThrough",
                [](Scene& s) {
                    Canvas& c = addCanvas(s, "c");
                    addImage(s, c.object(), "a", square);
                    SceneObject& panel = s.createObject("panel", &c.object());
                    // The setting is on the parent, while the image itself stays a raycast target,
                    // so the group alone lets the point through.
                    panel.addComponent<CanvasGroup>().setBlocksRaycasts(false);
                    addImage(s, panel, "b", square);
                },
                "a"},
        HitCase{"InactiveElementIsNotHit",
                [](Scene& s) {
                    Canvas& c = addCanvas(s, "c");
                    addImage(s, c.object(), "a", square);
                    // Deactivates the whole object, where the next case disables only the canvas
                    // component and leaves its image untouched.
                    addImage(s, c.object(), "b", square).object().setActive(false);
                },
                "a"},
        HitCase{"DisabledCanvasIsNotHit",
                [](Scene& s) {
                    Canvas& c = addCanvas(s, "c");
                    addImage(s, c.object(), "a", square);
                    c.setEnabled(false);
                },
                ""},
        HitCase{"PointOutsideHitsNothing",
                [](Scene& s) {
                    // This image spans 600 to 650 on both axes, so the point at 500 misses it.
                    addImage(s, addCanvas(s, "c").object(), "a", test::at({600, 600}, {50, 50}));
                },
                ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The canvas of order 1 is created first but drawn last. Within a canvas the order is depth first:
// a parent, then its children, then its next sibling, which puts the icon between panel and
// footer.
TEST(GraphicRaycasterTest, DrawOrderIsBackToFront) {
    test::EngineHarness harness;
    harness.load([](Scene& s) {
        Canvas& high = addCanvas(s, "high", 1);
        addImage(s, high.object(), "popup", square);
        Canvas& base = addCanvas(s, "base", 0);
        Image& panel = addImage(s, base.object(), "panel", square);
        addImage(s, panel.object(), "icon", square);
        addImage(s, base.object(), "footer", square);
    });
    harness.frame();
    std::vector<std::string> names;
    for (const Graphic* g : harness.engine().ui().graphicsInDrawOrder()) {
        names.push_back(g->object().name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"panel", "icon", "footer", "popup"}));
}

} // namespace
} // namespace brawn
