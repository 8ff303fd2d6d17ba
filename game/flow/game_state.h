#pragma once

#include <cstdint>

namespace brawn {

// The state of play, held and changed by UiManager.
enum class GameState : std::int32_t {
    Splash = 0,
    BeforePlay = 1,
    Play = 2,
    Closed = 3,
    Win = 4,
    Loss = 5,
};

const char* toString(GameState state);

} // namespace brawn
