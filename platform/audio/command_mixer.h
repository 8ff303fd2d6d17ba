#pragma once

#include "platform/audio/audio_mixer.h"
#include "platform/audio/mixer_command.h"

namespace brawn {

// A mixer that takes each sound call as one MixerCommand, for those that queue or hold the
// calls rather than act on them at once. Pausing stays a call of its own.
class CommandMixer : public AudioMixer {
public:
    void start(const AudioSource& source, std::shared_ptr<const AudioClip> clip, bool loop,
               float volume) final;
    void startOneShot(const AudioSource& source, std::shared_ptr<const AudioClip> clip,
                      float volume) final;
    void stop(const AudioSource& source) final;
    void change(const AudioSource& source, bool loop, float volume) final;

protected:
    virtual void take(MixerCommand command) = 0;
};

// Makes the call the command stands for on `mixer` (the source must still be there).
void replay(AudioMixer& mixer, MixerCommand command);

} // namespace brawn
