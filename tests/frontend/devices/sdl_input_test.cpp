/*
 * SDL events are built by hand and passed straight to `queueInput`, so no window or event loop is
 * needed. The shared mapping turns window or touch coordinates into game pixels, the queue holds
 * the result, and `frame` moves it into the `Input` that the assertions read. The cases cover
 * positions, the duplicates SDL makes between mouse and touch, key names and events that are not
 * input.
 */
#include <SDL.h>

#include <gtest/gtest.h>

#include "frontend/input/input_queue.h"
#include "frontend/input/sdl_input.h"
#include "platform/input/input.h"

namespace brawn::frontend {
namespace {

// A 540x960 game in a 640x960 window whose drawable has twice its pixels.
const PointerMapping mapping{GameArea::fit({1280, 1920}), {640, 960}, {1280, 1920}};

SDL_Event mouseButton(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse, which comes
// in window points.
SDL_Event finger(Uint32 type, SDL_TouchID device, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = 3;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    // Nothing queued shows in `input_` until this has run, so a test queues its events first and
    // asserts afterwards.
    void frame() {
        queue_.applyFrame(input_, 1 / 60.0f);
        input_.beginFrame();
    }

    InputQueue queue_;
    Input input_;
};

TEST_F(SdlInputTest, TheMouseLandsInGamePixelsFromTheAreasBottomLeft) {
    // The area is 1080x1920 drawable pixels from x 100; window point (100, 120) is drawable
    // point (200, 240).
    EXPECT_TRUE(queueInput(mouseButton(SDL_MOUSEBUTTONDOWN, 0, 100, 120), mapping, queue_));
    frame();
    EXPECT_TRUE(input_.mouseButtonDown(0));
    // x is 200 - 100 = 100 from the left edge of the area, and y is flipped: 1920 - 240 = 1680
    // from the bottom.
    EXPECT_EQ(input_.mousePosition(), Vec2(100, 1680));
}

TEST_F(SdlInputTest, TheMouseCopiesOfTouchesAreNotASecondTap) {
    queueInput(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), mapping, queue_);
    queueInput(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 320, 480), mapping, queue_);
    frame();
    EXPECT_FALSE(input_.mouseButton(0));
    EXPECT_TRUE(input_.touchSupported());
    ASSERT_EQ(input_.touchCount(), 1);
    // Half of the drawable is (640, 960). Less the 100 pixel bar that is x 540, and y is 1920 -
    // 960 = 960.
    EXPECT_EQ(input_.touch(0).position, Vec2(540, 960));
}

TEST_F(SdlInputTest, TheTouchCopiesOfTheMouseAreNotTouches) {
    queueInput(finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0.5f, 0.5f), mapping, queue_);
    frame();
    EXPECT_EQ(input_.touchCount(), 0);
    EXPECT_FALSE(input_.touchSupported());
}

TEST_F(SdlInputTest, KeysGoByTheirLowerCaseNamesAndRepeatsAreDropped) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_t;
    queueInput(key, mapping, queue_);
    // The repeat carries another key than the first event, so if it got through, `escape` would
    // read as held.
    key.key.repeat = 1;
    key.key.keysym.sym = SDLK_ESCAPE;
    queueInput(key, mapping, queue_);
    frame();
    EXPECT_TRUE(input_.keyDown("t"));
    EXPECT_FALSE(input_.key("escape"));
    EXPECT_EQ(keyName(SDLK_ESCAPE), "escape");
    EXPECT_EQ(keyName(SDLK_LSHIFT), "left shift");
    EXPECT_EQ(keyName(SDLK_SPACE), "space");
}

TEST_F(SdlInputTest, OtherEventsAreNotInput) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(queueInput(quit, mapping, queue_));
    EXPECT_FALSE(queue_.pending());
}

} // namespace
} // namespace brawn::frontend
