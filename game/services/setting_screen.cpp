/*
 * Mirrors the switches held by AudioManager by firing the matching on or off event; it keeps no
 * state of its own, so an AudioManager must exist before this screen opens.
 */
#include "game/services/setting_screen.h"

#include "game/services/audio_manager.h"

namespace brawn {

void SettingScreen::onActivated() {
    (AudioManager::IsVibrateOn() ? hapticOn : hapticOff).invoke();
    (AudioManager::IsSoundOn() ? soundOn : soundOff).invoke();
}

// Flip first, then read back, so the event fired shows the new state.
void SettingScreen::OnMusicButtonPressed() {
    AudioManager::Instance->SetMusicOnOff();
    (AudioManager::IsSoundOn() ? soundOn : soundOff).invoke();
}

void SettingScreen::OnVibrateButtonPressed() {
    AudioManager::Instance->SetVibrateOnOff();
    (AudioManager::IsVibrateOn() ? hapticOn : hapticOff).invoke();
}

void SettingScreen::PlayBtnClick() {
    AudioManager::Instance->OnButtonClick();
}

} // namespace brawn
