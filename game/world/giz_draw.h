#pragma once

#include <array>

#include "game/world/overlay_box.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brawn {

// A coloured box on an object for a debug view to show: a marker of a place or a volume that
// has no look of its own in the game.
class GizDraw : public Component {
public:
    Color cl;
    Vec3 halfExtents{1, 1, 1};
    // In the object's local space.
    Vec3 center{0};

    // A solid and a wire box of size 2 x halfExtents, turned and scaled with the object and
    // placed at its point `center`.
    std::array<OverlayBox, 2> overlay() const;
};

} // namespace brawn
