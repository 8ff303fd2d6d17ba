/*
 * Sets the losing pose, plays the fail sound and writes the amount each time the screen opens,
 * skipping whichever of the three has no object to work on.
 */
#include "game/screens/game_over_canvas.h"

#include "game/fight/animation_states_holder.h"
#include "game/services/audio_manager.h"
#include "platform/ui/text.h"

namespace brawn {

void GameOverCanvas::onActivated() {
    if (animPlayerWin) {
        animPlayerWin->SetLoseAnimation();
    }
    if (AudioManager::Instance) {
        AudioManager::Instance->PlayTrivialSounds(AudioManager::Instance->lvlFail.get());
    }
    if (countAdding) {
        countAdding->setText(std::to_string(finalCoins));
    }
}

} // namespace brawn
