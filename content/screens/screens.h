#pragma once

namespace brawn {
class Scene;
class UiManager;
} // namespace brawn

namespace brawn::content {

// The screen roots of the game, wired into the controller: home, play, win, loss, the
// persistent screen with the coin total, the loading cover, and the tap control.
void buildScreens(Scene& scene, UiManager& ui);

} // namespace brawn::content
