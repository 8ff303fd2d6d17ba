/*
 * Holds sound calls until a mixer has been opened on another thread, then passes them straight
 * through. One mutex guards the state both threads use: take() holds or replays a command
 * depending on opened_, and finishOpening() hands over the held list and sets opened_ under the
 * same lock, so no call can slip in between.
 */
#include "platform/audio/deferred_mixer.h"

#include <algorithm>
#include <utility>

namespace brawn {

DeferredMixer::DeferredMixer(Open open) : open_(std::move(open)) {}

void DeferredMixer::startOpening() {
    if (opening_.joinable() || !open_) {
        return;
    }
    opening_ = std::jthread([this, open = std::move(open_)] {
        std::unique_ptr<AudioMixer> mixer;
        try {
            mixer = open();
        } catch (...) {
            // An exception leaving the thread's function would end the program, so a failed
            // opening counts as having no mixer.
            mixer.reset();
        }
        finishOpening(std::move(mixer));
    });
}

DeferredMixer::~DeferredMixer() = default;

void DeferredMixer::finishOpening(std::unique_ptr<AudioMixer> mixer) {
    const std::lock_guard lock(mutex_);
    if (mixer) {
        // Comes before the replay, so the held sounds reach a mixer already told to pause.
        if (paused_) {
            mixer->setPaused(true);
        }
        for (MixerCommand& h : held_) {
            replay(*mixer, std::move(h));
        }
    }
    held_.clear();
    mixer_ = std::move(mixer);
    opened_ = true;
    done_.notify_all();
}

void DeferredMixer::take(MixerCommand command) {
    const std::lock_guard lock(mutex_);
    if (!opened_) {
        hold(std::move(command));
    } else if (mixer_) {
        replay(*mixer_, std::move(command));
    }
}

void DeferredMixer::hold(MixerCommand c) {
    using Kind = MixerCommand::Kind;
    const auto isOneShot = [](const MixerCommand& h) { return h.kind == Kind::OneShot; };
    switch (c.kind) {
    case Kind::Start:
        // The new main sound replaces the old one and whatever changed it.
        std::erase_if(held_, [&](const MixerCommand& h) {
            return h.source == c.source && h.kind == Kind::Start;
        });
        held_.push_back(std::move(c));
        break;
    case Kind::OneShot:
        // The limit counts the one-shots of all sources together. New commands go to the back, so
        // the first one found is the oldest: the 33rd pushes out the 1st.
        if (static_cast<std::size_t>(std::count_if(held_.begin(), held_.end(), isOneShot)) >=
            maxHeldOneShots) {
            held_.erase(std::find_if(held_.begin(), held_.end(), isOneShot));
        }
        held_.push_back(std::move(c));
        break;
    case Kind::Stop:
        // Nothing of the source has sounded yet, so there is nothing left to stop.
        std::erase_if(held_, [&](const MixerCommand& h) { return h.source == c.source; });
        break;
    case Kind::Change:
        // A change is folded into the held start rather than stored. A source has at most one, so
        // the search ends there; without one the change is dropped.
        for (MixerCommand& h : held_) {
            if (h.source == c.source && h.kind == Kind::Start) {
                h.loop = c.loop;
                h.volume = c.volume;
                break;
            }
        }
        break;
    }
}

void DeferredMixer::setPaused(bool paused) {
    const std::lock_guard lock(mutex_);
    paused_ = paused;
    if (mixer_) {
        mixer_->setPaused(paused);
    }
}

bool DeferredMixer::opened() const {
    const std::lock_guard lock(mutex_);
    return opened_;
}

void DeferredMixer::waitUntilOpened() const {
    std::unique_lock lock(mutex_);
    // Only finishOpening() sets opened_, so an opening must have been started or this waits
    // forever.
    done_.wait(lock, [this] { return opened_; });
}

} // namespace brawn
