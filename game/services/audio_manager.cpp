/*
 * Loads the two switches from the store on activation and applies the sound switch to the sources
 * by enabling or disabling them. The play methods test the switch again before they start a
 * source, and vibrations pass through MakeVibrate or a click to VibrationController. Code that
 * changes isSoundEnabled has to call SetGameMusicOnStart afterwards, or the sources keep their old
 * state.
 */
#include "game/services/audio_manager.h"

#include <stdexcept>

#include "game/flow/stored_progress.h"
#include "game/services/vibration_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/program_statics.h"
#include "platform/prefs/preference_store.h"

namespace brawn {

namespace {
const bool audioManagerStaticsRegistered =
    ProgramStatics::add([] { AudioManager::Instance.reset(); });

void enable(const Ref<AudioSource>& source, bool enabled) {
    if (source) {
        source->setEnabled(enabled);
    }
}
} // namespace

// Reads through Instance without a test, so an AudioManager must have been created before.
bool AudioManager::IsSoundOn() {
    return Instance->isSoundEnabled;
}
bool AudioManager::IsVibrateOn() {
    return Instance->isVibrateEnabled;
}

void AudioManager::onCreated() {
    // The first instance created keeps the role; later ones do not replace it.
    if (!Instance) {
        Instance = this;
    }
}

void AudioManager::onActivated() {
    // An absent key reads as 0, which means on, so a new player starts with sound and vibration.
    isSoundEnabled = prefs().getInt(keys::IsSoundOn, 0) == 0;
    isVibrateEnabled = prefs().getInt(keys::IsVibrateOn, 0) == 0;
    SetGameMusicOnStart();
}

void AudioManager::SetMusicOnOff() {
    const bool wasOn = isSoundEnabled;
    isSoundEnabled = !isSoundEnabled;
    // Stored inverted: switching off from on writes 1, switching back on writes 0.
    prefs().setInt(keys::IsSoundOn, wasOn ? 1 : 0);
    SetGameMusicOnStart();
}

void AudioManager::SetVibrateOnOff() {
    const bool wasOn = isVibrateEnabled;
    isVibrateEnabled = !isVibrateEnabled;
    prefs().setInt(keys::IsVibrateOn, wasOn ? 1 : 0);
}

void AudioManager::SetGameMusicOnStart() {
    // The list holds pointers to the members, so no Ref is copied; sources left unset are skipped
    // by enable().
    for (const Ref<AudioSource>* source :
         {&audioSourceSfx, &btnClick, &lvlFail, &lvlComplete, &upgradeBtSource, &Blast, &punch,
          &musclesUp, &audiance}) {
        enable(*source, isSoundEnabled);
    }
    for (const auto& source : coinSource) {
        enable(source, isSoundEnabled);
    }
}

// The pop belongs to the click sound: with sound off or the source missing, the method returns
// before it reaches the vibration.
void AudioManager::clickWith(const Ref<AudioSource>& source) {
    if (!isSoundEnabled || !source || !source->enabled()) {
        return;
    }
    source->play();
    if (isVibrateEnabled) {
        LowVibrate();
    }
}

void AudioManager::OnButtonClick() {
    clickWith(btnClick);
}
void AudioManager::UpgradeButtonClick() {
    clickWith(upgradeBtSource);
}

void AudioManager::PlayMusic() {
    if (isSoundEnabled && audioSourceSfx && audioSourceSfx->enabled()) {
        audioSourceSfx->play();
    }
}

void AudioManager::StopMusic() {
    if (isSoundEnabled && audioSourceSfx) {
        audioSourceSfx->stop();
    }
}

void AudioManager::PlayTrivialSounds(AudioSource* audioSource) {
    if (isSoundEnabled && audioSource) {
        audioSource->play();
    }
}

void AudioManager::MakeVibrate(VibrationType vibe, std::int64_t value) {
    if (!isVibrateEnabled) {
        return;
    }
    switch (vibe) {
    case VibrationType::Light:
        LightVibrate();
        break;
    case VibrationType::Low:
        LowVibrate();
        break;
    case VibrationType::Medium:
        MediumVibrate();
        break;
    case VibrationType::Custom:
        CustomizedVibrate(value);
        break;
    // An enum with a fixed underlying type can hold values without a name, such as a cast 7; those
    // end here. With vibration off the method has already returned, so nothing is thrown.
    default:
        throw std::out_of_range("vibe: not a vibration type: " +
                                std::to_string(static_cast<int>(vibe)));
    }
}

// The names shift by one step between the classes: Light here is VeryLightVibrate there, and Low
// here is LightVibrate.
void AudioManager::LightVibrate() {
    VibrationController::instance->VeryLightVibrate();
}
void AudioManager::LowVibrate() {
    VibrationController::instance->LightVibrate();
}
void AudioManager::MediumVibrate() {
    VibrationController::instance->MediumVibrate();
}
void AudioManager::CustomizedVibrate(std::int64_t millisecond) {
    VibrationController::instance->CustomVibrate(millisecond);
}

} // namespace brawn
