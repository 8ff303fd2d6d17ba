/*
 * Derives a single touch from the left mouse button, one phase per update. It relies on the
 * input's down and up edges, so update belongs once in each frame, after Input::beginFrame.
 */
#include "platform/input/touch_simulator.h"

#include "platform/input/input.h"

namespace brawn {

void TouchSimulator::update(const Input& input, float deltaTime) {
    const Vec2 pos = input.mousePosition();
    if (input.mouseButtonDown(0)) {
        current_ = Touch{0, pos, Vec2(0), deltaTime, 1, TouchPhase::Began};
        return;
    }
    if (input.mouseButton(0) && current_) {
        // Taken before the stored position is overwritten: from (10, 10) to (13, 10) gives (3, 0).
        const Vec2 delta = pos - current_->position;
        current_->deltaPosition = delta;
        current_->deltaTime = deltaTime;
        current_->position = pos;
        current_->phase =
            (delta.x != 0 || delta.y != 0) ? TouchPhase::Moved : TouchPhase::Stationary;
        return;
    }
    if (input.mouseButtonUp(0) && current_) {
        current_->deltaPosition = pos - current_->position;
        current_->position = pos;
        current_->deltaTime = deltaTime;
        current_->phase = TouchPhase::Ended;
        return;
    }
    // Reached the frame after release, which drops the ended touch.
    current_.reset();
}

} // namespace brawn
