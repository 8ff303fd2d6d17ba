#pragma once

#include "platform/core/math.h"

namespace brawn {

// A box a debug view may draw over the scene to show a volume: centred at `center` in the
// space of `frame`, `size` along that space's axes.
struct OverlayBox {
    Mat4 frame{1};
    Vec3 center{0};
    Vec3 size{0};
    Color color;
    // Filled, or only its edges.
    bool solid = false;
};

} // namespace brawn
