#pragma once

#include <memory>

#include "platform/core/component.h"

namespace brawn {

class AudioClip;

// Plays clips on its object through the engine's mixer. A source plays one main clip at a time
// (play(), optionally looping) and any number of one-shots over it. Whether it is playing
// follows from the clip lengths and the real time since the sound began, as on a sound device:
// sound is not slowed by the game's time scale.
//
// A disabled source, or one on an inactive object, plays nothing, and disabling a source stops
// its sound. A muted source plays as usual at volume 0, so unmuting it mid-clip is heard at
// once. Every sound started is written to the trace as "sound" with the source's object name
// and the clip name, and "muted": true when it is silent.
class AudioSource final : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<AudioClip> clip) : clip_(std::move(clip)) {}

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Stops the main sound if one is playing.
    void setClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    // Clamped to 0 .. 1.
    void setVolume(float volume);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    // Play the clip each time the source becomes active and enabled.
    bool playOnActivate() const { return playOnActivate_; }
    void setPlayOnActivate(bool play) { playOnActivate_ = play; }

    // Starts the clip from its beginning, replacing the main sound; logs a warning without one.
    void play();
    // Plays `clip` once over whatever the source plays, at volume × `volumeScale`.
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // Ends every sound of the source.
    void stop();
    bool isPlaying() const;
    // Seconds into the main clip (wrapping when it loops); 0 when it is not playing.
    double time() const;

protected:
    void onActivated() override;
    void onDeactivated() override;

private:
    bool mainPlaying() const;
    double now() const;
    float effectiveVolume() const { return mute_ ? 0.0f : volume_; }
    void changed();
    void report(const AudioClip& clip) const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnActivate_ = false;
    bool playing_ = false; // the main sound was started and not stopped
    double startedAt_ = 0;
    double oneShotsEndAt_ = 0;
};

} // namespace brawn
