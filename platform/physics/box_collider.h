#pragma once

#include "platform/physics/collider.h"

namespace brawn {

// A box volume: `size` along the object's local axes around `center`, scaled by the lossy
// scale and turned with the object, so it stays an oriented box in the world.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 center = Vec3{0})
        : Collider(center), size_(size) {}

    Vec3 size() const { return size_; }
    void setSize(Vec3 size) { size_ = size; }

    CollisionShape worldShape() const override;

private:
    Vec3 size_;
};

} // namespace brawn
