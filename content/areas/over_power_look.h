#pragma once

#include <vector>

#include "content/areas/roster_models.h"

namespace brawn {
class OverPowerEffect;
class PlayerScript;
class Scene;
} // namespace brawn

namespace brawn::content {

// Dresses a fight's fighter for over-power: on every character's model a glow that grows out
// of the torso and arms and a sash whose shirt material lights up, and over the fighter a
// burst of sparks, all driven by the OverPowerEffect it puts next to the fighter component.
OverPowerEffect& buildOverPowerLook(Scene& scene, PlayerScript& fighter,
                                    const std::vector<RosterModel>& models);

} // namespace brawn::content
