#pragma once

#include <vector>

#include "content/areas/roster_models.h"

namespace brawn {
class PlayerScript;
class Scene;
class SceneObject;
} // namespace brawn

namespace brawn::content {

// Who watches a fight level: the girl next to the fighter, the crowd, the followers display
// and the emoji bursts, built under the level's root; and the fighter's over-power look on
// each of its characters' `models`.
void buildRingside(Scene& scene, SceneObject& level, int levelIndex, PlayerScript& fighter,
                   const std::vector<RosterModel>& models);

} // namespace brawn::content
