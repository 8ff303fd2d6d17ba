/*
 * Forces a win or a loss through UiManager, calling Timer with one second before changing the
 * state; both do nothing while NotPlayAndClosed holds.
 */
#include "game/flow/level_pass_fail.h"

#include "game/flow/ui_manager.h"

namespace brawn {

void LevelPassFail::ExplicitWin() {
    if (UiManager::NotPlayAndClosed()) {
        return;
    }
    UiManager::Instance->Timer(1.0f);
    UiManager::Instance->StateOfGame(GameState::Win);
}

void LevelPassFail::ExplicitFail() {
    if (UiManager::NotPlayAndClosed()) {
        return;
    }
    UiManager::Instance->Timer(1.0f);
    UiManager::Instance->StateOfGame(GameState::Loss);
}

} // namespace brawn
