#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/command_mixer.h"

namespace brawn {

// A mixer that is opened on a thread of its own, so the game's first frame does not wait for
// a sound device (opening one that is not there takes a tenth of a second). The opening starts
// when asked, so it need not take the processor from the first frame either. What the game asks
// meanwhile is held and handed over, in order, the moment the mixer is there: the music started
// at the first frame is heard as soon as the device plays. When opening gives no mixer, the
// held calls go and the game plays silently. What is held stays small however long the opening
// takes: a source's stop drops all it had held, a start replaces its earlier main sound and
// only the newest one-shots are kept.
class DeferredMixer final : public CommandMixer {
public:
    // Runs `open` on the opening thread; it may return null (no sound to be had).
    using Open = std::function<std::unique_ptr<AudioMixer>()>;
    static constexpr std::size_t maxHeldOneShots = 32;

    explicit DeferredMixer(Open open);
    // Waits for an opening that has started to end.
    ~DeferredMixer() override;
    DeferredMixer(const DeferredMixer&) = delete;
    DeferredMixer& operator=(const DeferredMixer&) = delete;

    void setPaused(bool paused) override;

    // Starts opening on a thread of its own; later calls do nothing.
    void startOpening();
    // The opening has ended, with or without a mixer.
    bool opened() const;
    // Blocks until the opening has ended (tests and orderly shutdown).
    void waitUntilOpened() const;

private:
    void take(MixerCommand command) override;
    // While the opening goes on; called with the lock held.
    void hold(MixerCommand command);
    void finishOpening(std::unique_ptr<AudioMixer> mixer);

    Open open_;
    mutable std::mutex mutex_;
    mutable std::condition_variable done_;
    bool opened_ = false;
    std::unique_ptr<AudioMixer> mixer_;
    // Main sounds and one-shots only.
    std::vector<MixerCommand> held_;
    bool paused_ = false;
    // Last, so it ends before what it fills.
    std::jthread opening_;
};

} // namespace brawn
