#pragma once

#include <memory>
#include <vector>

#include "content/kit/character_model.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace brawn {
class Animator;
class AnimatorController;
class ParticleEffect;
class Scene;
class SceneObject;
class SkinnedMeshRenderer;
} // namespace brawn

namespace brawn::content {

// A fighter of the arena standing on its parent's floor, facing along its own forward axis,
// built as a character model (see character_model.h) a size up from the training figure.
// Its bones are named for the poses: "Pelvis" moves the figure, "Hips" turns the upper body,
// "ShoulderL"/"ShoulderR" and "ElbowL"/"ElbowR" carry the arms, "Neck" the head; the animator
// sits on the root.
struct FighterBody {
    SceneObject& root;
    Animator& animator;
    // The body meshes that take the tired tint, shorts first (their second material is skin).
    std::vector<Ref<SkinnedMeshRenderer>> body;
    ParticleEffect& sweat;
};

// The player's fighter, whose muscles show the current character's stored size.
FighterBody buildPlayerFighter(Scene& scene, SceneObject& parent, Vec3 position);
// An opponent turned by `yaw` degrees; returns its animator, on its root, which reads the
// player's push and result from the other side.
Animator& buildOpponentFighter(Scene& scene, SceneObject& parent, Vec3 position, float yaw,
                               const CharacterLook& look);

// The fighters' animation: "point" (float) leans the pair into the push in the "Blend Tree"
// state, "result" 10 starts the push, 2 and 1 end it in the win and lose poses; "player" is
// the training fighter's punch value.
std::shared_ptr<const AnimatorController> fighterController(bool opponent);

// How much bigger the arena's figures are than the training area's.
inline constexpr float arenaScale = 1.15f;

} // namespace brawn::content
