#pragma once

#include <memory>

#include "content/kit/character_model.h"
#include "platform/core/math.h"

namespace brawn {
class Animator;
class AnimatorController;
class Scene;
class SceneObject;
} // namespace brawn

namespace brawn::content {

// A fighter of the arena standing on its parent's floor, facing along its own forward axis,
// built as a character model (see character_model.h) a size up from the training figure: an
// opponent turned by `yaw` degrees. Returns its animator, on its root, which reads the
// player's push and result from the other side. The player's figures are the roster's (see
// roster_models.h), posed by fighterController(false).
Animator& buildOpponentFighter(Scene& scene, SceneObject& parent, Vec3 position, float yaw,
                               const CharacterLook& look);

// The fighters' animation: "point" (float) leans the pair into the push in the "Blend Tree"
// state, "result" 10 starts the push, 2 and 1 end it in the win and lose poses; "player" is
// the training fighter's punch value.
std::shared_ptr<const AnimatorController> fighterController(bool opponent);

// How much bigger the arena's figures are than the training area's.
inline constexpr float arenaScale = 1.15f;

} // namespace brawn::content
