#pragma once

#include <variant>

#include <glm/mat3x3.hpp>

#include "platform/core/math.h"

namespace brawn {

// A box in world space: its centre, its three unit axes (the columns of `axes`) and its half
// size along each of them.
struct BoxShape {
    Vec3 center{0};
    glm::mat3 axes{1};
    Vec3 halfExtents{0.5f};
};

struct SphereShape {
    Vec3 center{0};
    float radius = 0.5f;
};

// The world-space volume of one collider at the moment it is tested.
using CollisionShape = std::variant<BoxShape, SphereShape>;

} // namespace brawn
