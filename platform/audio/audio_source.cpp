/*
 * Tracks what a source is playing by the clock alone and tells the engine's mixer when sounds
 * start, stop or change. Nothing marks the end of a sound: playing_ stays set after the clip has
 * run out, and mainPlaying() works out from the start time and the clip's length whether it still
 * sounds. One-shots share a single end time.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/trace.h"
#include "platform/engine/engine.h"

namespace brawn {

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) {
        return;
    }
    if (mainPlaying()) {
        // The mixer has no way to end the main sound alone, so one-shots end with it.
        stop();
    }
    // Needed when the old clip had already run out, as the branch above is skipped then. A 1 s
    // clip started 3 s ago and swapped for a 5 s one would otherwise seem to be playing, since 3 <
    // 5.
    playing_ = false;
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    changed();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    changed();
}

void AudioSource::setLoop(bool loop) {
    // A clip already past its end does not come back by looping.
    if (playing_ && !mainPlaying()) {
        playing_ = false;
    }
    loop_ = loop;
    changed();
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        return;
    }
    if (!clip_) {
        Log::warning("audio source '" + object().name() + "' has no clip to play");
        return;
    }
    playing_ = true;
    startedAt_ = now();
    engine().mixer().start(*this, clip_, loop_, effectiveVolume());
    report(*clip_);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        return;
    }
    if (!clip) {
        Log::warning("audio source '" + object().name() + "' was given no clip to play once");
        return;
    }
    // The latest end wins: a 3 s one-shot at 10 ends at 13, and a 1 s one at 11 leaves that
    // unchanged.
    oneShotsEndAt_ = std::max(oneShotsEndAt_, now() + clip->length());
    engine().mixer().startOneShot(*this, clip, effectiveVolume() * std::max(volumeScale, 0.0f));
    report(*clip);
}

void AudioSource::stop() {
    // Read before the fields are cleared, as the mixer is told only if something was still
    // sounding.
    const bool wasPlaying = isPlaying();
    playing_ = false;
    oneShotsEndAt_ = 0;
    if (wasPlaying) {
        engine().mixer().stop(*this);
    }
}

bool AudioSource::isPlaying() const {
    return mainPlaying() || now() < oneShotsEndAt_;
}

double AudioSource::time() const {
    if (!mainPlaying() || clip_->length() <= 0) {
        return 0;
    }
    const double elapsed = now() - startedAt_;
    // A looping 2.5 s clip is at 1 s when 6 s have passed since its start.
    return loop_ ? std::fmod(elapsed, clip_->length()) : elapsed;
}

void AudioSource::onActivated() {
    if (playOnActivate_) {
        play();
    }
}

void AudioSource::onDeactivated() {
    stop();
}

bool AudioSource::mainPlaying() const {
    if (!playing_ || !clip_) {
        return false;
    }
    // A looping clip does not run out, but one of zero length has nothing to repeat and counts as
    // not playing.
    return loop_ ? clip_->length() > 0 : now() - startedAt_ < clip_->length();
}

double AudioSource::now() const {
    return engine().time().realtimeSinceStartup();
}

void AudioSource::changed() {
    if (mainPlaying()) {
        engine().mixer().change(*this, loop_, effectiveVolume());
    }
}

void AudioSource::report(const AudioClip& clip) const {
    if (!Trace::enabled()) {
        return;
    }
    nlohmann::json fields{{"source", object().name()}, {"clip", clip.name()}};
    if (mute_) {
        fields["muted"] = true;
    }
    Trace::emit("sound", std::move(fields));
}

} // namespace brawn
