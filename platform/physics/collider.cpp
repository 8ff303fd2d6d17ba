/*
 * Connects a collider to the physics world through its component lifecycle and answers queries
 * from the current transforms.
 */
#include "platform/physics/collider.h"

#include "platform/engine/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_overlap.h"

namespace brawn {

Vec3 Collider::closestPoint(Vec3 point) const {
    return brawn::closestPoint(worldShape(), point);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The search starts at the collider's own object; an inactive body is passed over, so an
    // active one further up can own it.
    for (const SceneObject* o = &object(); o; o = o->parent()) {
        if (auto* body = o->getComponent<Rigidbody>(); body && body->isActiveAndEnabled()) {
            return body;
        }
    }
    return nullptr;
}

void Collider::onCreated() {
    // Taken once at creation and kept, so a collider that is disabled and enabled again returns to
    // its old rank.
    creationIndex_ = engine().physics().nextCreationIndex();
}

void Collider::onActivated() {
    engine().physics().add(*this);
}

void Collider::onDeactivated() {
    engine().physics().remove(*this);
}

} // namespace brawn
