#pragma once

namespace brawn {
class OverPowerEffect;
class PlayerScript;
class Scene;
} // namespace brawn

namespace brawn::content {

// Dresses a fight's fighter for over-power: a glow that grows out of the torso and arms, a
// sash whose shirt material lights up, and a burst of sparks, all driven by the
// OverPowerEffect it puts next to the fighter component.
OverPowerEffect& buildOverPowerLook(Scene& scene, PlayerScript& fighter);

} // namespace brawn::content
