#pragma once

#include "platform/core/math.h"

namespace brawn {

// One point where two colliders touch, as seen from the collider that receives the contact.
struct ContactPoint {
    // World position.
    Vec3 point{0};
    // Unit direction from the other collider towards the receiving one: the way out.
    Vec3 normal{0, 1, 0};
    // Negative while the colliders overlap: how deep they were in at the moment of contact.
    float separation = 0;
};

} // namespace brawn
