/*
 * Judges from environment variables alone whether a window can open, and steers SDL to its
 * offscreen driver by a hint.
 */
#include "frontend/sdl/video_driver.h"

#include <cstdlib>

#include <SDL.h>

namespace brawn::frontend {

namespace {
// A variable set to an empty string counts as unset.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}
} // namespace

bool displayAvailable() {
    return isSet("SDL_VIDEODRIVER") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

void useOffscreenDriver() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
}

} // namespace brawn::frontend
