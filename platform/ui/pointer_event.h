#pragma once

#include "platform/core/math.h"

namespace brawn {

// What a pointer handler learns about the pointer: where it is and how it moved, in screen
// pixels with the origin at the bottom left.
struct PointerEvent {
    // The mouse stands for finger 0, the finger the touch simulator makes of it.
    static constexpr int mouseId = 0;

    // The finger id of the touch, or mouseId.
    int pointerId = mouseId;
    Vec2 position{0};
    // Movement since the previous event of this press.
    Vec2 delta{0};
    // Where the press began.
    Vec2 pressPosition{0};
};

} // namespace brawn
