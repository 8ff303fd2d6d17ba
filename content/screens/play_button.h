#pragma once

namespace brawn {
class Button;
class Scene;
class SceneObject;
class UiManager;
} // namespace brawn

namespace brawn::content {

// The persistent screen's small button that starts play: the training area presses it as it
// opens, and the retry and drag paths of the controller press it too. A finger can press it
// only while play waits to start; at any other moment a tap on its spot goes through to the
// tap control below, as if it were not there. It sits between the training screen's controls,
// never over one.
Button& buildPlayButton(Scene& scene, SceneObject& canvas, UiManager& ui);

} // namespace brawn::content
