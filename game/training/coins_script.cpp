/*
 * Plays the clink that an animation event asks for, after checking the index, the sound setting,
 * the source and the state of play in turn.
 */
#include "game/training/coins_script.h"

#include <stdexcept>
#include <string>

#include "game/flow/ui_manager.h"
#include "game/services/audio_manager.h"
#include "platform/audio/audio_source.h"

namespace brawn {

void CoinsScript::PlayThisCoinSound(int index) {
    if (index < 0 || index >= static_cast<int>(audios.size())) {
        throw std::out_of_range("coin sound " + std::to_string(index) + " of " +
                                std::to_string(audios.size()));
    }
    AudioSource* source = audios[static_cast<std::size_t>(index)].get();
    if (!AudioManager::IsSoundOn() || !source || !source->enabled()) {
        return;
    }
    // This comes after the sound check, so with sound off, or with a missing or disabled source,
    // there is no vibration either.
    if (AudioManager::IsVibrateOn()) {
        AudioManager::Instance->MakeVibrate(VibrationType::Low, 0);
    }
    if (UiManager::NotPlayAndClosed()) {
        source->play();
    }
}

} // namespace brawn
