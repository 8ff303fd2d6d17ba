#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/collision_shape.h"

namespace brawn {

class Rigidbody;

// Base of the volumes the physics world tests against each other. A solid collider stops
// simulated bodies and reports contacts; a trigger volume lets everything through and reports
// what enters and leaves it. A collider takes part while it is active and enabled: it joins the
// world when activated and leaves it when deactivated (which also comes before destruction).
class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    // Changing it while touching something ends that pair and starts one of the new kind.
    void setTrigger(bool trigger) { isTrigger_ = trigger; }

    // Offset of the volume in the object's local space.
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center) { center_ = center; }

    // The volume in world space, from the transform as it is now.
    virtual CollisionShape worldShape() const = 0;
    // The point of the volume nearest to `point` (world space); the point itself when inside.
    Vec3 closestPoint(Vec3 point) const;
    // The active body on this object or the nearest parent that has one; it moves this collider.
    Rigidbody* attachedRigidbody() const;

protected:
    explicit Collider(Vec3 center) : center_(center) {}

    void onCreated() final;
    void onActivated() final;
    void onDeactivated() final;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    Vec3 center_;
    bool isTrigger_ = false;
    // Rank in the order colliders were created, which decides the order of their callbacks.
    std::uint64_t creationIndex_ = 0;
    bool inWorld_ = false;
};

} // namespace brawn
