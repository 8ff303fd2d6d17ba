#pragma once

namespace brawn {
class Scene;
class SceneObject;
class SettingScreen;
} // namespace brawn

namespace brawn::content {

// The settings screen, closed at the start: the "Sound" and "Vibration" switches, which show
// their state, and "CloseSettings".
SettingScreen& buildSettingsPanel(Scene& scene);

} // namespace brawn::content
