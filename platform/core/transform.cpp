/*
 * Stores placement relative to the parent and works out world values on demand. Local setters mark
 * the transform and its descendants dirty, and localToWorld rebuilds the cached matrix when next
 * asked. World setters convert into the parent's space and then use the local ones. setParent
 * relinks the tree and then tells the owner, which may activate or deactivate.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/scene_object.h"

namespace brawn {

// Unlinks both ways, so neither the parent nor the children keep a pointer to this transform.
Transform::~Transform() {
    detachFromParent();
    for (Transform* c : children_) {
        c->parent_ = nullptr;
    }
}

void Transform::markDirty() {
    if (dirty_) {
        return; // a dirty transform already has dirty descendants
    }
    dirty_ = true;
    for (Transform* c : children_) {
        c->markDirty();
    }
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markDirty();
}

void Transform::setLocalRotation(Quat q) {
    // Kept at unit length, as rotation() returns it unchanged for a root.
    localRotation_ = glm::normalize(q);
    markDirty();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    markDirty();
}

const Mat4& Transform::localToWorld() const {
    if (dirty_) {
        Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1), localScale_);
        // The parent is brought up to date first, so a clean transform has only clean ancestors.
        // The early return in markDirty relies on this.
        world_ = parent_ ? parent_->localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

Mat4 Transform::worldToLocal() const {
    return glm::inverse(localToWorld());
}

Vec3 Transform::position() const {
    // The fourth column of the matrix holds the translation.
    return Vec3(localToWorld()[3]);
}

Quat Transform::rotation() const {
    // Multiplied up the chain rather than read from the matrix, which has scale mixed in.
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(Vec3 p) {
    // Under an unrotated, unscaled parent at x = 10, a world x of 12 is stored as 2.
    setLocalPosition(parent_ ? Vec3(parent_->worldToLocal() * Vec4(p, 1)) : p);
}

void Transform::setRotation(Quat q) {
    // Chosen so that the parent's rotation times the stored one gives q again.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vec3 Transform::forward() const {
    return rotation() * math::forward;
}
Vec3 Transform::up() const {
    return rotation() * math::up;
}
Vec3 Transform::right() const {
    return rotation() * math::right;
}

void Transform::lookAt(Vec3 worldPoint, Vec3 worldUp) {
    const Vec3 d = worldPoint - position();
    // A point at the transform's own position gives no direction, so the rotation is left alone.
    if (glm::length(d) > math::epsilon) {
        setRotation(math::lookRotation(d, worldUp));
    }
}

Vec3 Transform::transformPoint(Vec3 local) const {
    return Vec3(localToWorld() * Vec4(local, 1));
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    return Vec3(worldToLocal() * Vec4(world, 1));
}

Vec3 Transform::transformDirection(Vec3 local) const {
    // Applies rotation only; position and scale have no effect.
    return rotation() * local;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    // Starts at the transform itself, so it counts as its own child. setParent thereby refuses
    // itself as well as its descendants, which would form a loop.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::detachFromParent() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    }
}

void Transform::setParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_ || (newParent && newParent->isChildOf(*this))) {
        return;
    }
    const bool wasActive = owner_->activeInHierarchy();
    // Only a move that keeps the world placement needs it (building a scene parents thousands
    // of objects without).
    const Vec3 worldPos = keepWorld ? position() : Vec3(0);
    const Quat worldRot = keepWorld ? rotation() : Quat(1, 0, 0, 0);
    const Vec3 worldScale = keepWorld ? lossyScale() : Vec3(1);
    detachFromParent();
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    dirty_ = false; // force markDirty to reach the children
    markDirty();
    if (keepWorld) {
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
        // A world scale of 6 under a parent scale of 2 is stored as 3. An axis where the parent's
        // scale is 0 gets 0 instead of a division by zero.
        localScale_ = Vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                           ps.z != 0 ? worldScale.z / ps.z : 0);
        setRotation(worldRot);
        setPosition(worldPos);
    }
    // Comes last because hooks may run here, and they must see the finished placement.
    owner_->hierarchyMayHaveChanged(wasActive);
}

} // namespace brawn
