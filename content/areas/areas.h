#pragma once

#include <vector>

namespace brawn {
class LevelManager;
class Scene;
class SceneObject;
} // namespace brawn

namespace brawn::content {

// How many fight levels the game has.
inline constexpr int fightLevelCount = 6;

// The play areas, all inactive until the level manager opens one.
SceneObject& buildTrainingArea(Scene& scene);
SceneObject& buildTattooArea(Scene& scene);
SceneObject& buildFightLevel(Scene& scene, int index);

} // namespace brawn::content
