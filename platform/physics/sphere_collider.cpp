/*
 * Builds the collider's world-space sphere from its transform; radius 0.5 under scale (1, -3, 2)
 * gives 0.5 * 3 = 1.5.
 */
#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"

namespace brawn {

CollisionShape SphereCollider::worldShape() const {
    const Transform& t = transform();
    const Vec3 s = glm::abs(t.lossyScale());
    return SphereShape{t.transformPoint(center()), std::abs(radius_) * std::max({s.x, s.y, s.z})};
}

} // namespace brawn
