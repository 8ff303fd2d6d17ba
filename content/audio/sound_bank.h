#pragma once

#include <memory>

namespace brawn {
class AudioClip;
}

namespace brawn::content {

// Every sound of the game, shared by every load. The clips exist with their lengths at once,
// which is all the game itself needs; their samples come from synthesise(), once per run, which
// a game with a sound device runs on a thread of its own so the first frame need not wait.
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
    // Gives every clip its samples; later calls return at once, and a call while another
    // thread synthesises waits for it. Samples may be read only after a call has returned.
    static void synthesise();
};

} // namespace brawn::content
