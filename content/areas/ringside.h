#pragma once

namespace brawn {
class PlayerScript;
class Scene;
class SceneObject;
} // namespace brawn

namespace brawn::content {

// Who watches a fight level: the girl next to the fighter, the crowd, the followers display
// and the emoji bursts, built under the level's root.
void buildRingside(Scene& scene, SceneObject& level, int levelIndex, PlayerScript& fighter);

} // namespace brawn::content
