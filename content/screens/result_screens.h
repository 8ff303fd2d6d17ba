#pragma once

namespace brawn {
class GameOverCanvas;
class Scene;
class SuccessCanvas;
} // namespace brawn

namespace brawn::content {

// The win screen: the happy fighter, the reward and the "Continue" control.
SuccessCanvas& buildWinScreen(Scene& scene);
// The loss screen: the sad fighter, "Retry" (the same level again) and "Home" (training).
GameOverCanvas& buildLossScreen(Scene& scene);

} // namespace brawn::content
