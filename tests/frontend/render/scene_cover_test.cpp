/*
 * Checks how the UI in front of the 3D scene affects the way the scene is drawn. The table of
 * small screens goes through SceneCover::of, which reports how much of the scene is hidden and how
 * many graphics lie under a strong backdrop. A separate test pins the drawing scale chosen from
 * such a cover value. The last two paint whole pictures, to show that these shortcuts leave
 * positions and brightness right.
 */
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frontend/render/frame_painter.h"
#include "frontend/render/texture_cache.h"
#include "frontend/ui/scene_cover.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include "render_fixture.h"

namespace brawn::test {
namespace {

// A screen root with one image over the whole screen (or a box of `size` in its middle).
Image& addImage(Scene& scene, Color color, Vec2 size = Vec2(0)) {
    SceneObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<Canvas>();
    SceneObject& o = scene.createObject("Image", &canvas);
    RectTransform& r = o.addComponent<RectTransform>();
    // Zero size stands for the whole screen: with the anchors at opposite corners, a zero size
    // delta adds nothing to the parent's extent. Otherwise the anchors stay as created and the
    // delta is the box's own size.
    if (size == Vec2(0)) {
        r.setAnchors({0, 0}, {1, 1});
    }
    r.setSizeDelta(size);
    Image& image = o.addComponent<Image>();
    image.setColor(color);
    return image;
}

// White throughout, so only the texture's alpha can make a difference to the cover.
std::shared_ptr<Sprite> sprite(float alpha) {
    auto texture = std::make_shared<Texture>("Picture", 2, 2);
    texture->fill({1, 1, 1, alpha});
    return std::make_shared<Sprite>("Picture", texture);
}

struct CoverCase {
    const char* name;
    std::function<void(Scene&)> build;
    float cover;
    // Graphics under (or being) a spanning image that hides 60 % or more.
    std::size_t under = 0;
};

class SceneCoverTest : public RenderTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(SceneCoverTest, CountsWhatSpansTheScreenAndLetsNothingThrough) {
    load(GetParam().build);
    UiSystem& ui = harness_.engine().ui();
    // Cover is judged from rectangles on the screen, so the layout is brought up to date before
    // the graphics are read.
    ui.layout();
    frontend::TextureCache textures;
    // The last argument is the strength from which a spanning image counts as a backdrop for
    // `under`; the expected counts in the table rest on this 0.6.
    const auto cover =
        frontend::SceneCover::of(ui.graphicsInDrawOrder(), {width, height}, textures, 0.6f);
    EXPECT_NEAR(cover.scene, GetParam().cover, 1e-4f);
    EXPECT_EQ(cover.under, GetParam().under);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SceneCoverTest,
    ::testing::Values(
        CoverCase{"BackdropOverALabelUnderAPanel",
                  [](Scene& s) {
                      // The label and the backdrop itself make the count of 2. The panel comes
                      // later in the draw order and is too small to add to the cover.
                      addImage(s, Color::white(), {100, 100});
                      addImage(s, {0, 0, 0, 0.72f});
                      addImage(s, Color::white(), {300, 300});
                  },
                  0.72f, 2},
        CoverCase{"StackedBackdrops",
                  [](Scene& s) {
                      // What gets through multiplies: 0.5 * 0.5 = 0.25, leaving 0.75 hidden.
                      // Neither image reaches 0.6 alone, so `under` stays 0.
                      addImage(s, {0, 0, 0, 0.5f});
                      addImage(s, {0, 0, 0, 0.5f});
                  },
                  0.75f},
        CoverCase{"Opaque", [](Scene& s) { addImage(s, Color::black()); }, 1.0f, 1},
        CoverCase{"SmallPanel",
                  [](Scene& s) {
                      addImage(s, Color::black(), {100, 100});
                  },
                  0.0f},
        CoverCase{"HalfFilled",
                  [](Scene& s) {
                      // Spans the screen by its rectangle but draws only part of it, so it can't
                      // count as cover.
                      Image& image = addImage(s, Color::black());
                      image.setType(Image::Type::Filled);
                      image.setFillAmount(0.5f);
                  },
                  0.0f},
        CoverCase{"Button",
                  [](Scene& s) { addImage(s, Color::black()).object().addComponent<Button>(); },
                  0.0f},
        CoverCase{"SeeThroughPicture",
                  [](Scene& s) { addImage(s, Color::white()).setSprite(sprite(0.5f)); }, 0.0f},
        CoverCase{"OpaquePicture",
                  [](Scene& s) { addImage(s, Color::white()).setSprite(sprite(1.0f)); }, 1.0f, 1},
        CoverCase{"FadedGroup",
                  [](Scene& s) {
                      // The group sits on the canvas, the image's parent, so its alpha has to be
                      // carried down: 1 * 0.5 = 0.5, which is also below the 0.6 limit.
                      Image& image = addImage(s, Color::black());
                      image.object().parent()->addComponent<CanvasGroup>().setAlpha(0.5f);
                  },
                  0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SceneScaleTest, TheSettingWinsAndAMostlyHiddenSceneIsDrawnSmaller) {
    using frontend::FramePainter;
    EXPECT_EQ(FramePainter::sceneScale(std::nullopt, false, 0), 1.0f);
    EXPECT_EQ(FramePainter::sceneScale(std::nullopt, true, 0), FramePainter::softwareScale);
    // A cover of 0.3 is too little to shrink the scene, so the setting stands, even over the
    // software scale. At 0.8 the hidden scale replaces 0.75, while a setting of 0.25 is not
    // raised.
    EXPECT_EQ(FramePainter::sceneScale(0.75f, true, 0.3f), 0.75f);
    EXPECT_EQ(FramePainter::sceneScale(0.75f, false, 0.8f), FramePainter::hiddenScale);
    EXPECT_EQ(FramePainter::sceneScale(0.25f, false, 0.8f), 0.25f);
}

// The scene drawn smaller under a backdrop is stretched back over the whole screen: a cube
// on the left stays on the left, dimmed, with the rest dark.
TEST_F(RenderTest, AMostlyHiddenSceneStaysInPlace) {
    load([](Scene& s) {
        addCamera(s);
        addCube(s, {-1.5f, 0, 6}, Color::white());
        addImage(s, {0, 0, 0, 0.7f});
    });
    const Picture p = paint();
    // The backdrop lets 30 % through, so the cube can't be brighter than 0.3; with no sun in the
    // scene it is darker still. The lower bound proves that it is there at all.
    const float left = p.mean(width / 4 - 10, height / 2 - 10, 20, 20).r;
    const float right = p.mean(width * 3 / 4 - 10, height / 2 - 10, 20, 20).r;
    EXPECT_GT(left, 0.02f);
    EXPECT_LT(left, 0.2f);
    EXPECT_LT(right, 0.005f);
    EXPECT_LT(p.at(5, 5).r, 0.005f);
}

// Screens under the backdrop are drawn with the scene, dimmed; those over it stay as they are.
TEST_F(RenderTest, ScreensUnderABackdropAreDimmedAndThoseOverItAreNot) {
    load([](Scene& s) {
        addImage(s, Color::white(), {400, 400});
        // The lower square reaches 200 units from the middle and the upper one 50. At 120 units,
        // 30 pixels here, white shows through the backdrop alone: 1 - 0.7 = 0.3.
        addImage(s, {0, 0, 0, 0.7f});
        addImage(s, Color::white(), {100, 100});
    });
    const Picture p = paint();
    EXPECT_NEAR(p.at(width / 2, height / 2).r, 1.0f, 0.02f);
    // 120 reference pixels right of the middle: under the backdrop only.
    EXPECT_NEAR(p.at(width / 2 + width * 120 / 1080, height / 2).r, 0.3f, 0.05f);
    EXPECT_LT(p.at(5, 5).r, 0.02f);
}

} // namespace
} // namespace brawn::test
