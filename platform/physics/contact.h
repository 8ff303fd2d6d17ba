#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/physics/contact_point.h"

namespace brawn {

class Collider;
class SceneObject;

// What a component learns when a collider of its object starts touching a solid collider:
// which collider of its own object touched, what it touched, and where.
struct Contact {
    Ref<Collider> thisCollider;
    // The other collider.
    Ref<Collider> collider;
    // The other collider's object.
    Ref<SceneObject> object;
    // At least one point, in world space.
    std::vector<ContactPoint> points;
};

} // namespace brawn
