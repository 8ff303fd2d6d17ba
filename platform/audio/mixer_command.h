#pragma once

#include <memory>

namespace brawn {
class AudioClip;
class AudioSource;
} // namespace brawn

namespace brawn::frontend {

// One thing the game asked of the mixer, handed from the game's thread to the audio thread.
// The source is only a key there, never followed.
struct MixerCommand {
    enum class Kind { Start, OneShot, Stop, Change };

    Kind kind = Kind::Start;
    const AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;
};

} // namespace brawn::frontend
