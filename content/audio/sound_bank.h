#pragma once

#include <memory>

namespace brawn {
class AudioClip;
}

namespace brawn::content {

// Every sound of the game, synthesised once per run on first use and shared by every load.
struct SoundBank {
    std::shared_ptr<AudioClip> punch;
    std::shared_ptr<AudioClip> coin;
    std::shared_ptr<AudioClip> blast;
    std::shared_ptr<AudioClip> muscles;
    // Loops.
    std::shared_ptr<AudioClip> crowd;
    std::shared_ptr<AudioClip> win;
    std::shared_ptr<AudioClip> fail;
    std::shared_ptr<AudioClip> click;
    std::shared_ptr<AudioClip> upgrade;
    // A low double buzz: that tap cannot act.
    std::shared_ptr<AudioClip> refused;
    // Loops: 4 bars at 120 beats a minute.
    std::shared_ptr<AudioClip> music;

    static const SoundBank& get();
};

} // namespace brawn::content
