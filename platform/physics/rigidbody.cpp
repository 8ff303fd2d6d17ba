/*
 * Holds a body's motion state and advances it when the world steps. Continuous forces gather as an
 * acceleration until integrate consumes them, while impulses change the velocity directly.
 */
#include "platform/physics/rigidbody.h"

#include <stdexcept>
#include <string>

#include "platform/core/transform.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics_world.h"

namespace brawn {

void Rigidbody::setMass(float mass) {
    // Written as a negated comparison so that NaN is refused too; mass is used as a divisor.
    if (!(mass > 0)) {
        throw std::invalid_argument("a body's mass must be above zero, got " +
                                    std::to_string(mass));
    }
    mass_ = mass;
}

void Rigidbody::setKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    if (kinematic) {
        pendingAcceleration_ = Vec3{0};
    }
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    if (isKinematic_) {
        return;
    }
    switch (mode) {
    case ForceMode::Force:
        // Divided by the mass at the time of the call, so a later setMass does not rescale it:
        // force 10 on mass 2 adds 5.
        pendingAcceleration_ += force / mass_;
        break;
    case ForceMode::Acceleration:
        pendingAcceleration_ += force;
        break;
    case ForceMode::Impulse:
        velocity_ += force / mass_;
        break;
    case ForceMode::VelocityChange:
        velocity_ += force;
        break;
    }
}

void Rigidbody::onActivated() {
    engine().physics().add(*this);
}

void Rigidbody::onDeactivated() {
    engine().physics().remove(*this);
}

void Rigidbody::integrate(float dt, Vec3 gravity) {
    // Velocity is updated before the position uses it: from rest under gravity, a step of 0.02
    // gives -0.1962 and a move of -0.003924.
    velocity_ += (pendingAcceleration_ + (useGravity_ ? gravity : Vec3{0})) * dt;
    pendingAcceleration_ = Vec3{0};
    transform().translate(velocity_ * dt);
}

} // namespace brawn
