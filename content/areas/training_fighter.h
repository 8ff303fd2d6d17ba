#pragma once

#include <memory>

namespace brawn {
class AnimatorController;
class Scene;
class SceneObject;
} // namespace brawn

namespace brawn::content {

// The fighter of the training area, "TrainingFighter": it faces the row of targets, with its
// fighter component in training and its stamina bars. The roster puts the characters' figures
// under it (see character_roster.h).
SceneObject& buildTrainingFighter(Scene& scene, SceneObject& area);

// The training figures' poses, chosen by the integer "player": 0 guard, 1 punch (driving the
// right fist into the shown target), 11 tired, 10 muscles up, 2 and 3 walking, 8 and 9 showing
// off, 100 sitting for a tattoo.
std::shared_ptr<const AnimatorController> trainingFighterController();

// Where the fighter stands, facing +x; the targets hang within the punch's reach.
inline constexpr float trainingFighterX = -1.0f;

} // namespace brawn::content
