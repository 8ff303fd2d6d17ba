#pragma once

#include <memory>

namespace brawn {

class AudioClip;
class AudioSource;

// Where the audio sources' sound goes: a sound device, or nowhere. Sources tell it each sound
// they start and stop. A mixer keys its voices by source: a source stops its sounds before it
// is disabled or destroyed, so the reference stays good for as long as any of them plays. The
// clip is shared so its samples stay alive while they play. Every call defaults to nothing.
class AudioMixer {
public:
    virtual ~AudioMixer() = default;

    // The source's main sound begins from its start, replacing the one it had.
    virtual void start(const AudioSource& /*source*/, std::shared_ptr<const AudioClip> /*clip*/,
                       bool /*loop*/, float /*volume*/) {}
    // A sound layered over whatever the source plays; it ends on its own.
    virtual void startOneShot(const AudioSource& /*source*/,
                              std::shared_ptr<const AudioClip> /*clip*/, float /*volume*/) {}
    // Ends every sound of the source, one-shots included.
    virtual void stop(const AudioSource& /*source*/) {}
    // The source's volume (0 when muted) or loop flag changed while it plays.
    virtual void change(const AudioSource& /*source*/, bool /*loop*/, float /*volume*/) {}
    // Holds every sound where it is (the game went to the background) or lets them go on.
    virtual void setPaused(bool /*paused*/) {}
};

// Plays nothing; the headless game and the tests use it.
class SilentMixer final : public AudioMixer {};

} // namespace brawn
