/*
 * Answers touch queries from the real touch screen or from the simulator, choosing anew on every
 * call, while button and mouse queries go straight to the engine's input. TouchCount, GetTouch and
 * Touches make the same choice, so a positive count means GetTouch(0) has a touch to return.
 */
#include "game/input/input_controller.h"

#include <stdexcept>

#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/input/touch_simulator.h"

namespace brawn {

namespace {
// The class has no instances and so no engine of its own; it asks for the current one on each
// call.
Input& input() {
    return Engine::current().input();
}
const std::optional<Touch>& fakeTouch() {
    return Engine::current().touchSimulator().current();
}
} // namespace

bool InputController::touchSupported() {
    return input().touchSupported();
}

bool InputController::GetButton(const std::string& name) {
    return input().button(name);
}
bool InputController::GetButtonDown(const std::string& name) {
    return input().buttonDown(name);
}
bool InputController::GetButtonUp(const std::string& name) {
    return input().buttonUp(name);
}
bool InputController::GetMouseButton(int button) {
    return input().mouseButton(button);
}
bool InputController::GetMouseButtonDown(int button) {
    return input().mouseButtonDown(button);
}
bool InputController::GetMouseButtonUp(int button) {
    return input().mouseButtonUp(button);
}

int InputController::TouchCount() {
    if (touchSupported()) {
        return input().touchCount();
    }
    // The simulator holds one touch at most, so the count is 0 or 1.
    return fakeTouch() ? 1 : 0;
}

Touch InputController::GetTouch(int index) {
    if (touchSupported()) {
        return input().touch(index);
    }
    if (!fakeTouch()) {
        throw std::out_of_range("there is no touch to get");
    }
    return *fakeTouch();
}

std::vector<Touch> InputController::Touches() {
    if (touchSupported()) {
        return input().touches();
    }
    // No touch gives an empty list here, where GetTouch throws.
    if (!fakeTouch()) {
        return {};
    }
    return {*fakeTouch()};
}

} // namespace brawn
