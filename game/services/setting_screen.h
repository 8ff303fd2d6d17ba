#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace brawn {

// The settings screen: shows the sound and vibration switches and flips them.
class SettingScreen : public Component {
public:
    // Wired to show the on or off look of the two switch buttons.
    Event<> soundOn{"SettingScreen.soundOn"};
    Event<> soundOff{"SettingScreen.soundOff"};
    Event<> hapticOn{"SettingScreen.hapticOn"};
    Event<> hapticOff{"SettingScreen.hapticOff"};

    void OnMusicButtonPressed();
    void OnVibrateButtonPressed();
    void PlayBtnClick();

protected:
    void onActivated() override;
};

} // namespace brawn
