#pragma once

namespace brawn {
class Scene;
class SceneObject;
class UiManager;
} // namespace brawn

namespace brawn::content {

// The over-power indicators (closed and open) and the over-power button, on `canvas`, wired
// into the controller.
void buildOverPowerUi(Scene& scene, SceneObject& canvas, UiManager& ui);

} // namespace brawn::content
