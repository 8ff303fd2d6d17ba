/*
 * Paints one small scene through the frontend into a square window, saves it and checks the pixels
 * of the saved picture. The scene is a plain green background with a red UI strip pinned to the
 * right, so bar, camera picture and UI can be told apart by colour alone.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "frontend/windowed_frontend.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

#include "picture.h"
#include "support/engine_harness.h"

namespace brawn::test {
namespace {

TEST(LetterboxTest, AWindowOfAnotherShapeShowsThePhonePictureBetweenBlackBars) {
    // Square: a 270x480 game area in the middle, 105 pixels of bar either side.
    frontend::WindowedFrontend frontend({480, 480, false, false});
    EngineHarness harness;
    frontend.pollEvents(harness.engine(), EngineHarness::frameTime);
    harness.load([](Scene& s) {
        SceneObject& eye = s.createObject("Main Camera");
        eye.setTag("MainCamera");
        Camera& camera = eye.addComponent<Camera>();
        camera.clearMode = Camera::ClearMode::SolidColor;
        camera.backgroundColor = {0, 1, 0, 1};
        // A strip along the right edge of the screen.
        SceneObject& canvas = s.createObject("Canvas");
        canvas.addComponent<Canvas>();
        SceneObject& strip = s.createObject("Strip", &canvas);
        RectTransform& r = strip.addComponent<RectTransform>();
        r.setAnchors({1, 0}, {1, 1});
        r.setPivot({1, 0.5f});
        r.setSizeDelta({40, 0});
        strip.addComponent<Image>().setColor({1, 0, 0, 1});
    });
    frontend.pollEvents(harness.engine(), EngineHarness::frameTime);
    harness.frame();
    // The engine has to see the game area as its screen, not the 480 pixel wide window.
    EXPECT_EQ(harness.engine().screen().width, 270);
    EXPECT_EQ(harness.engine().screen().height, 480);

    frontend.paint(harness.engine());
    const char* tmp = std::getenv("BRAWN_TEST_TMP");
    const auto file = std::filesystem::path(tmp ? tmp : "/tmp") / "letterbox.png";
    std::filesystem::create_directories(file.parent_path());
    // Stops the test on failure, since the pixel checks below need a picture with data in it.
    ASSERT_TRUE(frontend.saveScreenshot(file));
    const Picture p = Picture::load(file);
    ASSERT_EQ(p.width, 480);
    // The game area takes columns 105 to 374, so both bar checks span 104 columns and leave out
    // the one touching the seam.
    EXPECT_LT(p.maxDifference(0, 0, 104, 480, Color::black()), 0.01f);
    EXPECT_LT(p.maxDifference(376, 0, 104, 480, Color::black()), 0.01f);
    EXPECT_LT(difference(p.at(240, 240), {0, 1, 0, 1}), 0.01f);
    // The right edge of the screen is the right edge of the game area, not of the window.
    EXPECT_LT(difference(p.at(370, 240), {1, 0, 0, 1}), 0.01f);
    // The strip is 40 canvas units wide, which is 10 pixels at 270 across for a 1080 unit
    // reference width: columns 365 to 374. Column 360 is therefore still background.
    EXPECT_LT(difference(p.at(360, 240), {0, 1, 0, 1}), 0.01f);
}

} // namespace
} // namespace brawn::test
