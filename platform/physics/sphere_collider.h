#pragma once

#include "platform/physics/collider.h"

namespace brawn {

// A sphere volume around `center`. Its radius grows with the largest axis of the lossy scale,
// so a stretched object keeps a round collider that holds it.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3{0})
        : Collider(center), radius_(radius) {}

    float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius; }

    CollisionShape worldShape() const override;

private:
    float radius_;
};

} // namespace brawn
