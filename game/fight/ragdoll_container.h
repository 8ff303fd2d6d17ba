#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class Collider;
class Rigidbody;

// Turns a character into a ragdoll and back: with the ragdoll on, its limbs are solid bodies
// thrown up and backward; with it off, they are kinematic triggers that stay where they fell.
class RagdollContainer : public Component {
public:
    std::vector<Ref<Rigidbody>> parts;
    // Collider i belongs to parts[i]; there must be at least as many as parts.
    std::vector<Ref<Collider>> colliderParts;

    bool ActivateRagDoll() const { return ragDollStatus; }
    // Fewer colliders than parts raises std::out_of_range and changes nothing.
    void ActivateRagDoll(bool on);

private:
    static constexpr float throwSpeed = 25.0f;

    bool ragDollStatus = false;
};

} // namespace brawn
