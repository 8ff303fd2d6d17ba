/*
 * Gives each game state a fixed name as text; a number outside the enumeration, such as a cast 6,
 * yields "?".
 */
#include "game/flow/game_state.h"

namespace brawn {

const char* toString(GameState state) {
    switch (state) {
    case GameState::Splash:
        return "Splash";
    case GameState::BeforePlay:
        return "BeforePlay";
    case GameState::Play:
        return "Play";
    case GameState::Closed:
        return "Closed";
    case GameState::Win:
        return "Win";
    case GameState::Loss:
        return "Loss";
    }
    return "?";
}

} // namespace brawn
