#pragma once

#include <memory>
#include <vector>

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

// How a fighter built from shapes looks: colours, and its build relative to the player's.
struct FighterLook {
    Color skin{0.93f, 0.72f, 0.56f, 1};
    Color shorts{0.15f, 0.3f, 0.85f, 1};
    Color hair{0.2f, 0.12f, 0.08f, 1};
    float height = 1.0f;
    float bulk = 1.0f;
};

// A fighter standing on its parent's floor, facing along its own forward axis. Its bones are
// named for the poses: "Hips" (the upper body turns about it), "ShoulderL", "ShoulderR" and
// "Neck"; the animator sits on the root.
struct FighterBody {
    SceneObject& root;
    Animator& animator;
    // The body meshes that take the tired tint, shorts first (their second material is skin).
    std::vector<Ref<SkinnedMeshRenderer>> body;
    ParticleEffect& sweat;
};

// The player's fighter, with skinned body meshes whose skin materials can be tinted.
FighterBody buildPlayerFighter(Scene& scene, SceneObject& parent, Vec3 position);
// An opponent of plain shapes, turned by `yaw` degrees; returns its animator, on its root,
// which reads the player's push and result from the other side.
Animator& buildOpponentFighter(Scene& scene, SceneObject& parent, Vec3 position, float yaw,
                               const FighterLook& look);

// The fighters' animation: "point" (float) leans the pair into the push in the "Blend Tree"
// state, "result" 10 starts the push, 2 and 1 end it in the win and lose poses; "player" is
// the training fighter's punch value.
std::shared_ptr<const AnimatorController> fighterController(bool opponent);

} // namespace brawn::content
