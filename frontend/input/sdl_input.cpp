/*
 * Translates SDL events into calls on the input queue. Each pointer position first goes through
 * the mapping, which scales it to drawable pixels and then lets the game area turn it into game
 * pixels; keys go in under their lower-case SDL names.
 */
#include "frontend/input/sdl_input.h"

#include <cctype>

#include <SDL.h>

#include "frontend/input/input_queue.h"

namespace brawn::frontend {

namespace {

// SDL's left, middle and right buttons are the engine's 0, 2 and 1.
int engineButton(Uint8 sdlButton) {
    // Further buttons follow on without a clash: SDL's 4 becomes 3 and 5 becomes 4.
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return sdlButton - 1;
    }
}

} // namespace

// On a high-density display a window 800 wide may have a drawable 1600 wide, so x 100 becomes
// pixel 200. A window side of zero uses a scale of 1 to avoid dividing by zero.
Vec2 PointerMapping::fromWindow(Vec2 point) const {
    const float sx = window.width > 0 ? static_cast<float>(drawable.width) / window.width : 1;
    const float sy = window.height > 0 ? static_cast<float>(drawable.height) / window.height : 1;
    return area.toGame({point.x * sx, point.y * sy});
}

Vec2 PointerMapping::fromTouch(float x, float y) const {
    return area.toGame(
        {x * static_cast<float>(drawable.width), y * static_cast<float>(drawable.height)});
}

bool queueInput(const SDL_Event& event, const PointerMapping& mapping, InputQueue& queue) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // SDL's mouse copy of a touch still counts as input but is not queued; its button press
        // would otherwise turn touch support off again.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            queue.mouseMoved(mapping.fromWindow(
                {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
        }
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) {
            queue.mouseButton(engineButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                              mapping.fromWindow({static_cast<float>(event.button.x),
                                                  static_cast<float>(event.button.y)}));
        }
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& f = event.tfinger;
        // The reverse case: a touch made from the mouse would add a finger beside the real click.
        if (f.touchId == SDL_MOUSE_TOUCHID) {
            return true;
        }
        const Vec2 at = mapping.fromTouch(f.x, f.y);
        if (event.type == SDL_FINGERDOWN) {
            queue.fingerDown(f.fingerId, at);
        } else if (event.type == SDL_FINGERMOTION) {
            queue.fingerMoved(f.fingerId, at);
        } else {
            queue.fingerUp(f.fingerId, at);
        }
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A repeat is no change of state, and queued it would use up the key's one change for the
        // frame.
        if (!event.key.repeat) {
            queue.key(keyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        }
        return true;
    default:
        return false;
    }
}

std::string keyName(std::int32_t keycode) {
    std::string name = SDL_GetKeyName(static_cast<SDL_Keycode>(keycode));
    for (char& c : name) {
        // tolower is undefined for negative values, which a plain char can hold, hence the cast to
        // unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

} // namespace brawn::frontend
