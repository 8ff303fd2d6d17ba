#pragma once

#include <cstdint>
#include <vector>

#include "game/services/vibration_type.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class AudioSource;

// All sound and vibration of the game go through here: it holds the sound and vibration
// switches, keeps them in the store (inverted: 1 means off) and gates every sound and
// vibration on them.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> Instance;

    bool isSoundEnabled = true;
    bool isVibrateEnabled = true;

    Ref<AudioSource> audioSourceSfx; // background music
    Ref<AudioSource> btnClick;
    Ref<AudioSource> lvlFail;
    Ref<AudioSource> lvlComplete;
    Ref<AudioSource> upgradeBtSource;
    Ref<AudioSource> Blast;
    Ref<AudioSource> punch;
    Ref<AudioSource> musclesUp;
    Ref<AudioSource> audiance;
    std::vector<Ref<AudioSource>> coinSource;

    static bool IsSoundOn();
    static bool IsVibrateOn();
    void SetMusicOnOff();
    void SetVibrateOnOff();
    // Enables or silences every source by the sound switch.
    void SetGameMusicOnStart();
    // Click sound and pop for any button.
    void OnButtonClick();
    void UpgradeButtonClick();
    void PlayMusic();
    void StopMusic();
    // Plays `audioSource` if sound is on; a missing source does nothing.
    void PlayTrivialSounds(AudioSource* audioSource);
    // One vibration of the kind; `value` is the duration in ms, used by Custom only. A kind
    // outside VibrationType raises std::out_of_range.
    void MakeVibrate(VibrationType vibe, std::int64_t value);

protected:
    void onCreated() override;
    void onActivated() override;

private:
    void clickWith(const Ref<AudioSource>& source);
    void LightVibrate();
    void LowVibrate();
    void MediumVibrate();
    void CustomizedVibrate(std::int64_t millisecond);
};

} // namespace brawn
