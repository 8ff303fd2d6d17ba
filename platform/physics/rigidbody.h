#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brawn {

// How addForce reads its vector.
enum class ForceMode {
    // A force in newtons, spread over the next physics step (scaled by 1 / mass).
    Force,
    // An acceleration, spread over the next physics step (mass ignored).
    Acceleration,
    // A kick in newton-seconds, applied at once (scaled by 1 / mass).
    Impulse,
    // A change of velocity, applied at once (mass ignored).
    VelocityChange,
};

// Makes its object a body the physics world knows about. A kinematic body is moved only by
// code and pushes simulated ones out of its way; a simulated body falls with gravity, moves by
// its velocity at every physics step and stops on solid colliders. The colliders of the object
// and of its children that have no body of their own move with it. Bodies do not turn.
class Rigidbody final : public Component {
public:
    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 velocity) { velocity_ = velocity; }

    float mass() const { return mass_; }
    // A mass of zero or less raises std::invalid_argument.
    void setMass(float mass);

    bool isKinematic() const { return isKinematic_; }
    // Turning kinematic drops the forces not yet applied; the velocity is kept.
    void setKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use) { useGravity_ = use; }

    // Ignored by a kinematic body, as code alone moves it.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);

    // A simulated body that is active and enabled: one the world moves.
    bool isSimulated() const { return !isKinematic_ && isActiveAndEnabled(); }

protected:
    void onActivated() final;
    void onDeactivated() final;

private:
    friend class PhysicsWorld;

    // One step of gravity and the forces gathered since the last one, then the move.
    void integrate(float dt, Vec3 gravity);

    Vec3 velocity_{0};
    Vec3 pendingAcceleration_{0};
    float mass_ = 1;
    bool isKinematic_ = false;
    bool useGravity_ = true;
};

} // namespace brawn
