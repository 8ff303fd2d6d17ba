#pragma once

#include <memory>

namespace brawn {

class AudioClip;
class AudioSource;

// One sound call of the game to a mixer, as a value: handed from the game's thread to an audio
// thread, or held until a device opens. The source is only a key there, never followed.
struct MixerCommand {
    enum class Kind { Start, OneShot, Stop, Change };

    Kind kind = Kind::Start;
    const AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;
};

} // namespace brawn
