/*
 * Passes calls from scene wiring on to the character's particles, animator, skins and bones. The
 * methods do not depend on one another and can be called in any order. The particles, skins and
 * bones are used without a null check, so the scene has to fill them first.
 */
#include "game/fight/character_mesh_properties.h"

#include <stdexcept>
#include <string>

#include "platform/core/transform.h"
#include "platform/render/particle_effect.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace brawn {

void CharacterMeshProperties::ParticlePlayStatus(bool status) {
    if (status) {
        leftHandParticle->play();
        rightHandParticle->play();
    } else {
        leftHandParticle->stop();
        rightHandParticle->stop();
    }
}

void CharacterMeshProperties::SetAnimation(int index) {
    if (myAnimator && myAnimator->enabled()) {
        myAnimator->setInteger(State, index);
    }
}

void CharacterMeshProperties::SetMySkinColor(std::shared_ptr<Material> singleMat) {
    for (const Ref<SkinnedMeshRenderer>& skin : skins) {
        skin->setMaterial(singleMat);
    }
}

void CharacterMeshProperties::SetBonesDefaultPos(const std::vector<Vec3>& allPositions) {
    if (allPositions.size() < allBoneTransforms.size()) {
        throw std::out_of_range(std::to_string(allPositions.size()) + " positions for " +
                                std::to_string(allBoneTransforms.size()) + " bones of " + name());
    }
    // Positions beyond the last bone are ignored: with three positions for two bones, the third is
    // not read.
    for (std::size_t i = 0; i < allBoneTransforms.size(); ++i) {
        allBoneTransforms[i]->setLocalPosition(allPositions[i]);
    }
}

void CharacterMeshProperties::SetMyParticleBlast(int /*index*/) {}

} // namespace brawn
