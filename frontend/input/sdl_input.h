#pragma once

#include <cstdint>
#include <string>

#include "frontend/window/game_area.h"

union SDL_Event;

namespace brawn::frontend {

class InputQueue;

// Where the window's points land in the game. SDL gives mouse positions in window units and
// touches in fractions of the window; the game wants pixels of its area from the bottom left.
struct PointerMapping {
    GameArea area;
    PixelSize window;
    PixelSize drawable;

    Vec2 fromWindow(Vec2 point) const;
    Vec2 fromTouch(float x, float y) const;
};

// Queues one SDL event if it is input: the mouse (but not the copies SDL makes of touches), the
// fingers of a touch screen (but not the touches SDL makes from the mouse) and keys (not their
// repeats). Returns whether the event was input.
bool queueInput(const SDL_Event& event, const PointerMapping& mapping, InputQueue& queue);

// The engine's name for a key: SDL's name in lower case ("t", "escape", "space", "left shift").
std::string keyName(std::int32_t keycode);

} // namespace brawn::frontend
