/*
 * Moves the hand to the finger every frame and keeps one delayed hide check pending. The check
 * hides the hand only if the finger is gone, then clears `filter` so that the next touched frame
 * can start another.
 */
#include "game/screens/hand_tut.h"

#include "game/input/input_controller.h"
#include "platform/core/scene_object.h"

namespace brawn {

std::optional<Vec2> HandTut::fingerOnScreen() {
    if (InputController::TouchCount() <= 0) {
        return std::nullopt;
    }
    const Touch touch = InputController::GetTouch(0);
    // A touch that is just ending can still be counted, so its phase decides.
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        return std::nullopt;
    }
    return touch.position;
}

void HandTut::onFirstFrame() {
    hand->setActive(false);
}

void HandTut::onFrame() {
    const std::optional<Vec2> finger = fingerOnScreen();
    if (!finger) {
        return;
    }
    // Only x and y follow the finger; the hand keeps its own depth.
    hand->transform().setPosition(Vec3(*finger, hand->transform().position().z));
    hand->setActive(true);
    if (!filter) {
        startSequence(hideAfterRelease());
    }
}

Sequence HandTut::hideAfterRelease() {
    filter = true;
    co_await wait::gameSeconds(0.3);
    // Hiding under a finger that is still down would blink the hand for a frame.
    if (!fingerOnScreen()) {
        hand->setActive(false);
    }
    filter = false;
}

} // namespace brawn
