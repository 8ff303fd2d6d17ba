#pragma once

#include <memory>
#include <vector>

#include "game/fight/state_animation.h"
#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace brawn {

class Material;
class ParticleEffect;
class RagdollContainer;
class SkinnedMeshRenderer;
class Transform;

// The parts of one animated character gathered in one place, so scene wiring can pose it,
// recolour it, light its hands and put its bones back with one call each.
class CharacterMeshProperties : public Component {
public:
    static inline const int State = Animator::stringToHash("State");

    StateAnimation animationStates;
    Ref<RagdollContainer> myRagDoll;
    Ref<Animator> myAnimator;
    std::vector<Ref<SkinnedMeshRenderer>> skins;
    Ref<ParticleEffect> leftHandParticle;
    Ref<ParticleEffect> rightHandParticle;
    std::vector<Ref<Transform>> allBoneTransforms;

    // Plays both hand particles, or stops both.
    void ParticlePlayStatus(bool status);
    // Sets "State"; a disabled or missing controller is left as it is.
    void SetAnimation(int index);
    void SetMySkinColor(std::shared_ptr<Material> singleMat);
    // Bone i goes to allPositions[i]; a list shorter than the bones raises std::out_of_range
    // and moves no bone.
    void SetBonesDefaultPos(const std::vector<Vec3>& allPositions);
    // Does nothing; the hands' particles are driven by ParticlePlayStatus.
    void SetMyParticleBlast(int index);
};

} // namespace brawn
