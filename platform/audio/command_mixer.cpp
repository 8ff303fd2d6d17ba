/*
 * Packs sound calls into MixerCommand values and unpacks them again. The four overrides feed a
 * single take(), which a derived mixer defines, and replay() turns such a value back into the
 * matching call on another mixer, so both sides must agree on the fields each kind uses.
 */
#include "platform/audio/command_mixer.h"

#include <utility>

namespace brawn {

void replay(AudioMixer& mixer, MixerCommand c) {
    switch (c.kind) {
    case MixerCommand::Kind::Start:
        // The command is this function's own value, so its clip can be moved on.
        mixer.start(*c.source, std::move(c.clip), c.loop, c.volume);
        break;
    case MixerCommand::Kind::OneShot:
        mixer.startOneShot(*c.source, std::move(c.clip), c.volume);
        break;
    case MixerCommand::Kind::Stop:
        mixer.stop(*c.source);
        break;
    case MixerCommand::Kind::Change:
        mixer.change(*c.source, c.loop, c.volume);
        break;
    }
}

void CommandMixer::start(const AudioSource& source, std::shared_ptr<const AudioClip> clip,
                         bool loop, float volume) {
    take({MixerCommand::Kind::Start, &source, std::move(clip), loop, volume});
}

void CommandMixer::startOneShot(const AudioSource& source, std::shared_ptr<const AudioClip> clip,
                                float volume) {
    take({MixerCommand::Kind::OneShot, &source, std::move(clip), false, volume});
}

void CommandMixer::stop(const AudioSource& source) {
    // Only the kind and the source matter here; replay() reads nothing else for a stop.
    take({MixerCommand::Kind::Stop, &source, nullptr, false, 0});
}

void CommandMixer::change(const AudioSource& source, bool loop, float volume) {
    take({MixerCommand::Kind::Change, &source, nullptr, loop, volume});
}

} // namespace brawn
