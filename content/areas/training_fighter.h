#pragma once

namespace brawn {
class Scene;
class SceneObject;
} // namespace brawn

namespace brawn::content {

// The fighter of the training area, "TrainingFighter": a figure of shapes that faces the row
// of targets, with its fighter component in training, an animator whose integer "player"
// chooses the pose (0 guard, 1 punch, 11 tired, 10 muscles up, 2 and 3 walking, 8 and 9
// showing off, 100 sitting for a tattoo), its stamina bars, and a right fist tagged "punch"
// that the punch pose drives into the shown target.
SceneObject& buildTrainingFighter(Scene& scene, SceneObject& area);

// Where the fighter stands, facing +x; the targets hang within the punch's reach.
inline constexpr float trainingFighterX = -1.0f;

} // namespace brawn::content
