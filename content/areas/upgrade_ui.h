#pragma once

namespace brawn {
class Scene;
class SceneObject;
class UpgradeSystem;
} // namespace brawn

namespace brawn::content {

struct CharacterPanel;

// The upgrade system, on the level manager's object, for the training area: the Power and
// Stamina buttons ("PowerUpgrade", "StaminaUpgrade") at the bottom of the training screen,
// each with its value and price; the muscle-up screen and the burst around `fighter`; and the
// character buttons of `characters`, kept in step with the coin total.
UpgradeSystem& buildUpgradeUi(Scene& scene, SceneObject& area, SceneObject& fighter,
                              const CharacterPanel& characters);

} // namespace brawn::content
