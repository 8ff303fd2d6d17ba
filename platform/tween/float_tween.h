#pragma once

#include <functional>

#include "platform/tween/ease.h"

namespace brawn {

// What a float tween does: it runs from `from` to `to` over `duration` seconds of game time,
// hands every value to onUpdate and calls onComplete after the last one (which is `to`
// exactly). A duration of 0 or less finishes on its first update.
struct FloatTween {
    float from = 0.0f;
    float to = 0.0f;
    float duration = 0.0f;
    std::function<void(float)> onUpdate{};
    std::function<void()> onComplete{};
    Ease ease = Ease::OutQuad;
};

} // namespace brawn
