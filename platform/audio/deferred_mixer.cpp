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
            mixer.reset();
        }
        finishOpening(std::move(mixer));
    });
}

DeferredMixer::~DeferredMixer() = default;

void DeferredMixer::finishOpening(std::unique_ptr<AudioMixer> mixer) {
    const std::lock_guard lock(mutex_);
    if (mixer) {
        if (paused_) {
            mixer->setPaused(true);
        }
        for (Held& h : held_) {
            switch (h.kind) {
            case Held::Kind::Start:
                mixer->start(*h.source, std::move(h.clip), h.loop, h.volume);
                break;
            case Held::Kind::OneShot:
                mixer->startOneShot(*h.source, std::move(h.clip), h.volume);
                break;
            }
        }
    }
    held_.clear();
    mixer_ = std::move(mixer);
    opened_ = true;
    done_.notify_all();
}

void DeferredMixer::start(const AudioSource& source, std::shared_ptr<const AudioClip> clip,
                          bool loop, float volume) {
    const std::lock_guard lock(mutex_);
    if (opened_) {
        if (mixer_) {
            mixer_->start(source, std::move(clip), loop, volume);
        }
        return;
    }
    // The new main sound replaces the old one and whatever changed it.
    std::erase_if(
        held_, [&](const Held& h) { return h.source == &source && h.kind != Held::Kind::OneShot; });
    held_.push_back({Held::Kind::Start, &source, std::move(clip), loop, volume});
}

void DeferredMixer::startOneShot(const AudioSource& source, std::shared_ptr<const AudioClip> clip,
                                 float volume) {
    const std::lock_guard lock(mutex_);
    if (opened_) {
        if (mixer_) {
            mixer_->startOneShot(source, std::move(clip), volume);
        }
        return;
    }
    const auto oneShots = std::count_if(
        held_.begin(), held_.end(), [](const Held& h) { return h.kind == Held::Kind::OneShot; });
    if (static_cast<std::size_t>(oneShots) >= maxHeldOneShots) {
        held_.erase(std::find_if(held_.begin(), held_.end(),
                                 [](const Held& h) { return h.kind == Held::Kind::OneShot; }));
    }
    held_.push_back({Held::Kind::OneShot, &source, std::move(clip), false, volume});
}

void DeferredMixer::stop(const AudioSource& source) {
    const std::lock_guard lock(mutex_);
    if (opened_) {
        if (mixer_) {
            mixer_->stop(source);
        }
        return;
    }
    // Nothing of the source has sounded yet, so there is nothing left to stop.
    std::erase_if(held_, [&](const Held& h) { return h.source == &source; });
}

void DeferredMixer::change(const AudioSource& source, bool loop, float volume) {
    const std::lock_guard lock(mutex_);
    if (opened_) {
        if (mixer_) {
            mixer_->change(source, loop, volume);
        }
        return;
    }
    for (Held& h : held_) {
        if (h.source == &source && h.kind == Held::Kind::Start) {
            h.loop = loop;
            h.volume = volume;
            return;
        }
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
    done_.wait(lock, [this] { return opened_; });
}

} // namespace brawn
