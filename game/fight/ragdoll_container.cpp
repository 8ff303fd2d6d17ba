/*
 * Switches a character's limbs between simulated bodies and kinematic triggers, checking the list
 * sizes before touching either list.
 */
#include "game/fight/ragdoll_container.h"

#include <stdexcept>
#include <string>

#include "platform/core/math.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace brawn {

void RagdollContainer::ActivateRagDoll(bool on) {
    if (colliderParts.size() < parts.size()) {
        throw std::out_of_range("ragdoll of " + name() + " has " + std::to_string(parts.size()) +
                                " parts but " + std::to_string(colliderParts.size()) +
                                " colliders");
    }
    ragDollStatus = on;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Collider& collider = *colliderParts[i];
        collider.setEnabled(on);
        collider.setTrigger(!on);
        parts[i]->setKinematic(!on);
    }
    if (!on) {
        return;
    }
    // The throw waits until every part is non-kinematic, because a kinematic body ignores forces.
    // A velocity change disregards mass, so 25 up and 25 back give each limb about 35 units per
    // second.
    for (const Ref<Rigidbody>& part : parts) {
        part->addForce(math::up * throwSpeed, ForceMode::VelocityChange);
        part->addForce(-math::forward * throwSpeed, ForceMode::VelocityChange);
    }
}

} // namespace brawn
