/*
 * Checks where layout puts UI elements, in canvas units through canvasRect() and in screen pixels
 * through screenRect(). Each test builds its scene inside harness.load(), which also fills the
 * element pointers, then changes the screen, a parent or a transform and compares rectangles. The
 * expected numbers rest on a 1080x1920 reference canvas with y growing upwards. Tests on the
 * RectTransformTest fixture start on a 540x960 screen, where a canvas unit is half a pixel.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

#include "support/engine_harness.h"
#include "ui_scene.h"

namespace brawn {
namespace {

using test::Layout;

// The tolerance absorbs float rounding from scale factors. None of the four checks stops the test,
// so a wrong rectangle reports all its differing sides at once.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct RectCase {
    const char* name;
    Layout layout;
    Screen screen;
    Rect canvasRect;
    Rect screenRect;
    // Lets GoogleTest print the case by name in a failure instead of dumping the bytes of the
    // struct.
    friend void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }
};

class RectTransformLayout : public ::testing::TestWithParam<RectCase> {};

// Each case loads on the reference screen and is then resized, so the layout pass has to
// follow the new size.
TEST_P(RectTransformLayout, PlacesElementInCanvasUnitsAndScreenPixels) {
    const RectCase& c = GetParam();
    test::EngineHarness harness;
    RectTransform* element = nullptr;
    harness.load([&](Scene& scene) {
        Canvas& canvas = test::addCanvas(scene, "canvas");
        element = &test::addElement(scene, canvas.object(), "element", c.layout);
    });
    harness.frame();
    harness.engine().screen() = c.screen;
    harness.frame();
    expectRect(element->canvasRect(), c.canvasRect);
    expectRect(element->screenRect(), c.screenRect);
}

// Anchor and pivot share the top-right corner, so the offset places that corner: (1080 - 20, 1920
// - 30) = (1060, 1890). Taking off the size gives the bottom-left corner (860, 1790).
const Layout topRight{{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100}};
// Where the anchors lie apart, the size is added to the span between them: width 1080 - 40 = 1040,
// height 0.25 * 1920 + 0 = 480. The pivot halfway along the width gives x = 540 - 520 = 20.
const Layout bottomBand{{0, 0}, {1, 0.25f}, {0.5f, 0}, {0, 10}, {-40, 0}};
const Layout centred{};

// A screen rectangle is the canvas rectangle times the scale. On the square screen the band is
// 1920 - 40 = 1880 units wide, and 1880 * 0.5625 = 1057.5 pixels. The case names become part of
// the test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Screens, RectTransformLayout,
    ::testing::Values(
        RectCase{"TopRightReference",
                 topRight,
                 {1080, 1920},
                 {860, 1790, 200, 100},
                 {860, 1790, 200, 100}},
        RectCase{
            "TopRightHalfSize", topRight, {540, 960}, {860, 1790, 200, 100}, {430, 895, 100, 50}},
        // A square window: the height fits (scale 0.5625) and the canvas widens to 1920.
        RectCase{"TopRightSquare",
                 topRight,
                 {1080, 1080},
                 {1700, 1790, 200, 100},
                 {956.25f, 1006.875f, 112.5f, 56.25f}},
        RectCase{
            "BandReference", bottomBand, {1080, 1920}, {20, 10, 1040, 480}, {20, 10, 1040, 480}},
        RectCase{"BandSquare",
                 bottomBand,
                 {1080, 1080},
                 {20, 10, 1880, 480},
                 {11.25f, 5.625f, 1057.5f, 270}},
        RectCase{"CentredHalfSize", centred, {540, 960}, {490, 910, 100, 100}, {245, 455, 50, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

class RectTransformTest : public ::testing::Test {
protected:
    // Set before load, so the first layout already works at scale 0.5.
    void SetUp() override { harness.engine().screen() = {540, 960}; }

    test::EngineHarness harness;
};

TEST_F(RectTransformTest, WorldPositionIsThePivotInScreenPixels) {
    RectTransform* element = nullptr;
    harness.load([&](Scene& scene) {
        Canvas& canvas = test::addCanvas(scene, "canvas");
        element = &test::addElement(scene, canvas.object(), "element", topRight);
    });
    // The pivot is the top-right corner, (1060, 1890) in canvas units, which halves to (530, 945).
    // It is read straight after load, without a frame.
    const Vec3 p = element->transform().position();
    EXPECT_NEAR(p.x, 530, 1e-3f);
    EXPECT_NEAR(p.y, 945, 1e-3f);
    // World scale turns canvas units into pixels, as code measuring elements expects.
    EXPECT_NEAR(element->rect().width * element->transform().lossyScale().x, 100, 1e-3f);
}

TEST_F(RectTransformTest, ChildrenFollowParentSizePivotAndScale) {
    RectTransform* parent = nullptr;
    RectTransform* stretched = nullptr;
    RectTransform* corner = nullptr;
    harness.load([&](Scene& scene) {
        Canvas& canvas = test::addCanvas(scene, "canvas");
        parent =
            &test::addElement(scene, canvas.object(), "parent", test::at({100, 200}, {400, 300}));
        // Stretched over the parent with a size of -20, it is inset by 10 on each side: 100 + 10 =
        // 110 and 400 - 20 = 380.
        stretched = &test::addElement(scene, parent->object(), "stretched",
                                      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}});
        // Hangs from the parent's bottom-right corner (500, 200). Its top-left pivot lands on
        // (510, 205), so its bottom edge is at 205 - 50 = 155.
        corner = &test::addElement(scene, parent->object(), "corner",
                                   {{1, 0}, {1, 0}, {0, 1}, {10, 5}, {50, 50}});
    });
    expectRect(stretched->canvasRect(), {110, 210, 380, 280});
    expectRect(corner->canvasRect(), {510, 155, 50, 50});

    // The rectangles are read with no frame in between, so a resize of the parent must reach its
    // children at once.
    parent->setSizeDelta({500, 300});
    expectRect(stretched->canvasRect(), {110, 210, 480, 280});
    expectRect(corner->canvasRect(), {610, 155, 50, 50});

    // A scale (a clip's pop, say) grows the branch about the parent's pivot.
    parent->transform().setLocalScale({2, 2, 1});
    harness.frame();
    expectRect(stretched->canvasRect(), {120, 220, 960, 560});
    expectRect(stretched->screenRect(), {60, 110, 480, 280});
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* hand = nullptr;
    harness.load([&](Scene& scene) {
        Canvas& canvas = test::addCanvas(scene, "canvas");
        hand = &test::addElement(scene, canvas.object(), "hand", {});
    });
    harness.frame();
    // Pixel (100, 200) is canvas point (200, 400). The anchor is the canvas centre (540, 960),
    // which leaves an offset of (-340, -560).
    hand->transform().setPosition({100, 200, 0});
    EXPECT_NEAR(hand->anchoredPosition().x, -340, 1e-3f);
    EXPECT_NEAR(hand->anchoredPosition().y, -560, 1e-3f);

    // The layout pass keeps the element where the code put it, also across a resize.
    harness.frame();
    expectRect(hand->screenRect(), {75, 175, 50, 50});
    harness.engine().screen() = {1080, 1920};
    harness.frame();
    expectRect(hand->screenRect(), {150, 350, 100, 100});
}

TEST_F(RectTransformTest, ReparentedElementStaysWhereItWas) {
    RectTransform* element = nullptr;
    RectTransform* target = nullptr;
    harness.load([&](Scene& scene) {
        Canvas& canvas = test::addCanvas(scene, "canvas");
        element = &test::addElement(scene, canvas.object(), "coin", topRight);
        target =
            &test::addElement(scene, canvas.object(), "pile", test::at({100, 100}, {300, 300}));
    });
    harness.frame();
    // Reparenting must rewrite the offset against the new parent, or the element would jump.
    element->object().setParent(&target->object());
    harness.frame();
    expectRect(element->screenRect(), {430, 895, 100, 50});
    // From there on it moves with its new parent.
    target->setAnchoredPosition({200, 100});
    expectRect(element->screenRect(), {480, 895, 100, 50});
}

TEST_F(RectTransformTest, CameraCanvasPutsElementsWhereTheCameraSeesThem) {
    Camera* camera = nullptr;
    RectTransform* element = nullptr;
    harness.load([&](Scene& scene) {
        SceneObject& eye = scene.createObject("camera");
        // The camera is moved and turned so that a canvas placed without regard to its pose would
        // miss the expected points.
        eye.transform().setPosition({3, 2, -10});
        eye.transform().setEulerAngles({10, 30, 0});
        camera = &eye.addComponent<Camera>();
        Canvas& canvas = test::addCanvas(scene, "canvas");
        canvas.renderMode = Canvas::RenderMode::ScreenSpaceCamera;
        canvas.worldCamera = camera;
        canvas.planeDistance = 5;
        element = &test::addElement(scene, canvas.object(), "element", topRight);
    });
    harness.frame();
    expectRect(element->screenRect(), {430, 895, 100, 50});
    // Projecting the world position back must give the pivot's pixel, with the plane distance as
    // depth. The pixel tolerance is wider because the point passes through the camera's
    // transforms.
    const Vec3 seen = camera->worldToScreenPoint(element->transform().position());
    EXPECT_NEAR(seen.x, 530, 0.05f);
    EXPECT_NEAR(seen.y, 945, 0.05f);
    EXPECT_NEAR(seen.z, 5, 1e-3f);
}

} // namespace
} // namespace brawn
