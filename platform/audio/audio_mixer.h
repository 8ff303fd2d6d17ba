#pragma once

namespace brawn {

// Where the audio sources' sound goes: a sound device, or nowhere.
class AudioMixer {
public:
    virtual ~AudioMixer() = default;
    virtual void setPaused(bool /*paused*/) {}
};

// Plays nothing; the headless game and the tests use it.
class SilentMixer final : public AudioMixer {};

} // namespace brawn
