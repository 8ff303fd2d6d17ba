#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace brawn {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent, and the place of the
// object in the hierarchy. World values are derived from the chain of parents and cached until
// something above changes.
class Transform final : public Object {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    ~Transform() override;

    SceneObject& object() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return math::toEuler(localRotation_); }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalScale(Vec3 s);
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(math::fromEuler(degrees)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return math::toEuler(rotation()); }
    // The product of the scales up the chain, as far as a scale can be told without shear.
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    void setEulerAngles(Vec3 degrees) { setRotation(math::fromEuler(degrees)); }

    Vec3 forward() const;
    Vec3 up() const;
    Vec3 right() const;
    void lookAt(Vec3 worldPoint, Vec3 worldUp = math::up);
    void translate(Vec3 worldOffset) { setPosition(position() + worldOffset); }

    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const;

    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform& child(std::size_t index) const { return *children_.at(index); }
    // With `keepWorld` the object stays where it is in the world; otherwise its local values
    // are kept and it moves with the new parent.
    void setParent(Transform* newParent, bool keepWorld = true);
    bool isChildOf(const Transform& ancestor) const;

private:
    friend class SceneObject;
    void markDirty();
    void detachFromParent();

    SceneObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 world_{1};
    mutable bool dirty_ = true;
};

} // namespace brawn
