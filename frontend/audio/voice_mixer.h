#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/mixer_command.h"

namespace brawn::frontend {

// The sounds playing, and the sum of them: each source has at most one main voice (looping or
// not) and any number of one-shots over it. Clips are mono at the device's rate; every channel
// of a frame gets the same sample. Lives on the audio thread; the game's thread reaches it only
// through commands.
class VoiceMixer {
public:
    // Past this many voices the oldest one-shot makes room.
    static constexpr std::size_t maxVoices = 48;

    void apply(const MixerCommand& command);
    // Writes the next frames (`out` holds frames × channels samples, interleaved) and moves
    // every voice on; voices that reach their end leave.
    void mix(std::span<float> out, int channels);
    std::size_t voiceCount() const { return voices_.size(); }

private:
    struct Voice {
        const AudioSource* source;
        std::shared_ptr<const AudioClip> clip;
        std::size_t position = 0;
        bool loop = false;
        float volume = 1.0f;
        bool main = false;
    };

    void add(Voice voice);

    std::vector<Voice> voices_;
};

} // namespace brawn::frontend
