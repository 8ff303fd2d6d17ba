/*
 * Writes down the calls it receives instead of making sound, so they can be looked at or counted
 * afterwards. Sound calls arrive in take() as commands, while pausing has no command kind and is
 * recorded by setPaused() itself.
 */
#include "platform/audio/recording_mixer.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene_object.h"

namespace brawn {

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

void RecordingMixer::take(MixerCommand c) {
    const Kind kind = [&c] {
        switch (c.kind) {
        case MixerCommand::Kind::OneShot:
            return Kind::OneShot;
        case MixerCommand::Kind::Stop:
            return Kind::Stop;
        case MixerCommand::Kind::Change:
            return Kind::Change;
        case MixerCommand::Kind::Start:
            break;
        }
        return Kind::Start;
    }();
    // The object's name is read through the source, which must therefore still exist. A command
    // without a clip, such as a stop, gets an empty clip name.
    calls_.add({kind, Ref<const AudioSource>(c.source), c.source->object().name(),
                c.clip ? c.clip->name() : std::string(), c.loop, c.volume, false});
}

} // namespace brawn
