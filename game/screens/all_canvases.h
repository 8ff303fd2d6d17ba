#pragma once

#include "platform/core/ref.h"

namespace brawn {

class GameOverCanvas;
class HomeCanvas;
class PersistentCanvas;
class PlayCanvas;
class SceneObject;
class SuccessCanvas;

// The six screen roots of the game.
struct AllCanvases {
    Ref<HomeCanvas> home;
    Ref<PlayCanvas> playArea;
    Ref<SuccessCanvas> success;
    Ref<GameOverCanvas> gameOver;
    // Visible in every mode: the coin total and its button.
    Ref<PersistentCanvas> persistent;
    // The loading cover, removed once an area is open.
    Ref<SceneObject> loading;
};

} // namespace brawn
