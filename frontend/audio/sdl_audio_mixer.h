#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "frontend/audio/audio_device.h"
#include "frontend/audio/voice_mixer.h"
#include "frontend/sdl/sdl_subsystem.h"
#include "platform/audio/command_mixer.h"

namespace brawn::frontend {

// The sound card: the sources' sounds mixed on SDL's audio thread. The game's calls become
// commands on a mutex-guarded queue that the audio thread takes whole at the start of each
// buffer, so neither thread holds the other up for longer than a swap of two lists.
class SdlAudioMixer final : public CommandMixer {
public:
    // Opens the default device (SDL_AUDIODRIVER picks another driver, such as "disk" to write
    // the sound to a file); throws std::runtime_error with SDL's reason when none opens.
    SdlAudioMixer();
    ~SdlAudioMixer() override;

    void setPaused(bool paused) override;

private:
    void take(MixerCommand command) override;
    static void fill(void* self, float* samples, int count);

    SdlSubsystem audio_;
    std::mutex mutex_;
    std::vector<MixerCommand> pending_;
    // The audio thread's own.
    std::vector<MixerCommand> taken_;
    VoiceMixer voices_;
    // Last, so it closes (and the audio thread stops) before the rest goes.
    AudioDevice device_;
};

// The game's sound: the sound card, or silence (a machine without a sound card still plays the
// game) with one line in the log: a warning when a card is there but does not open.
std::unique_ptr<AudioMixer> openAudioMixer();
// The same on a thread of its own that ends soon after: SDL's data for that thread (its error
// text) are freed here, as SDL frees them only for threads it started itself.
std::unique_ptr<AudioMixer> openAudioMixerOnOwnThread();

} // namespace brawn::frontend
