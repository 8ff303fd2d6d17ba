#pragma once

#include "platform/core/math.h"

namespace brawn {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, as the device reports it. Positions are screen pixels with the
// origin at the bottom left.
struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace brawn
