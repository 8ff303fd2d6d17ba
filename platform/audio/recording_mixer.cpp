#include "platform/audio/recording_mixer.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene_object.h"

namespace brawn {

void RecordingMixer::start(const AudioSource& source, std::shared_ptr<const AudioClip> clip,
                           bool loop, float volume) {
    record(Kind::Start, source, clip.get(), loop, volume);
}

void RecordingMixer::startOneShot(const AudioSource& source, std::shared_ptr<const AudioClip> clip,
                                  float volume) {
    record(Kind::OneShot, source, clip.get(), false, volume);
}

void RecordingMixer::stop(const AudioSource& source) {
    record(Kind::Stop, source, nullptr, false, 0);
}

void RecordingMixer::change(const AudioSource& source, bool loop, float volume) {
    record(Kind::Change, source, nullptr, loop, volume);
}

void RecordingMixer::setPaused(bool paused) {
    paused_ = paused;
    Call call{};
    call.kind = Kind::Pause;
    call.paused = paused;
    calls_.add(std::move(call));
}

int RecordingMixer::count(Kind kind) const {
    return static_cast<int>(std::count_if(calls().begin(), calls().end(),
                                          [kind](const Call& c) { return c.kind == kind; }));
}

void RecordingMixer::record(Kind kind, const AudioSource& source, const AudioClip* clip, bool loop,
                            float volume) {
    calls_.add({kind, Ref<const AudioSource>(&source), source.object().name(),
                clip ? clip->name() : std::string(), loop, volume, false});
}

} // namespace brawn
