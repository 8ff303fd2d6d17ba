/*
 * Derives a box collider's world shape from its object's current transform; the absolute value
 * keeps the half extents non-negative under a mirroring scale.
 */
#include "platform/physics/box_collider.h"

#include <cmath>

#include "platform/core/transform.h"

namespace brawn {

CollisionShape BoxCollider::worldShape() const {
    const Transform& t = transform();
    return BoxShape{t.transformPoint(center()), glm::mat3_cast(t.rotation()),
                    glm::abs(size_ * t.lossyScale()) * 0.5f};
}

} // namespace brawn
