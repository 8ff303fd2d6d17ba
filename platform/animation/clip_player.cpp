/*
 * Steps one clip through time. Starting it sets the clock to zero and shows the first pose; after
 * that, advance() fires the events the clock has passed and samples the pose for the new time.
 * Event handlers may start or stop playback in the middle of an advance, so both bump a counter
 * that tells the advance to give up.
 */
#include "platform/animation/clip_player.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/animation/animation_system.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"

namespace brawn {

void ClipPlayer::addClip(ClipPtr clip) {
    if (!clip) {
        return;
    }
    const auto same = std::find_if(clips_.begin(), clips_.end(),
                                   [&](const ClipPtr& c) { return c->name() == clip->name(); });
    if (same == clips_.end()) {
        clips_.push_back(clip);
    } else {
        // The default follows the replacement, and must be compared before the slot is
        // overwritten. A clip already playing goes on with the old object until the next start.
        if (default_ == *same) {
            default_ = clip;
        }
        *same = clip;
    }
    if (!default_) {
        default_ = std::move(clip);
    }
}

ClipPlayer::ClipPtr ClipPlayer::clip(std::string_view name) const {
    const auto it = std::find_if(clips_.begin(), clips_.end(),
                                 [&](const ClipPtr& c) { return c->name() == name; });
    return it == clips_.end() ? nullptr : *it;
}

void ClipPlayer::setDefaultClip(std::string_view name) {
    if (ClipPtr found = clip(name)) {
        default_ = std::move(found);
    } else {
        Log::warning("the clip player of '" + this->name() + "' has no clip '" + std::string(name) +
                     "' to make its default");
    }
}

bool ClipPlayer::play() {
    return default_ && start(default_);
}

bool ClipPlayer::play(std::string_view name) {
    ClipPtr found = clip(name);
    if (!found) {
        Log::warning("the clip player of '" + this->name() + "' has no clip '" + std::string(name) +
                     "'");
        return false;
    }
    return start(std::move(found));
}

bool ClipPlayer::start(ClipPtr clip) {
    if (!isActiveAndEnabled()) {
        return false;
    }
    playing_ = std::move(clip);
    seconds_ = 0.0f;
    // Marks even a restart of the same clip, which comparing playing_ would not reveal.
    ++run_;
    playing_->sample(object(), 0.0f);
    return true;
}

void ClipPlayer::stop() {
    if (playing_) {
        playing_.reset();
        seconds_ = 0.0f;
        ++run_;
    }
}

bool ClipPlayer::isPlaying(std::string_view name) const {
    return playing_ && playing_->name() == name;
}

void ClipPlayer::onActivated() {
    engine().animation().add(*this);
    if (playAutomatically_) {
        play();
    }
}

void ClipPlayer::onDeactivated() {
    stop();
    engine().animation().remove(*this);
}

void ClipPlayer::advance(float dt) {
    if (!playing_) {
        return;
    }
    // A handler may replace the clip; this one stays alive until its frame is done.
    const ClipPtr clip = playing_;
    const float length = clip->length();
    float from = seconds_;
    float to = seconds_ + dt;
    if (!clip->loop() && to >= length) {
        seconds_ = length;
        if (!fireEvents(*clip, from, length, true)) {
            return;
        }
        clip->sample(object(), 1.0f);
        stop();
        return;
    }
    // One long frame can cross the end several times. With length 1, from 0.75 and to 2.25, this
    // fires [0.75, 1) and [0, 1) and leaves 0.25 for the events and pose below.
    while (to >= length) {
        if (!fireEvents(*clip, from, length, false)) {
            return;
        }
        from = 0.0f;
        to -= length;
    }
    seconds_ = to;
    // Once a handler has stopped or restarted playback, sampling here would overwrite the pose the
    // new start has set.
    if (fireEvents(*clip, from, to, false)) {
        clip->sample(object(), to / length);
    }
}

bool ClipPlayer::fireEvents(const AnimationClip& clip, float from, float to, bool throughEnd) {
    const std::uint64_t run = run_;
    for (const AnimationClip::Event& e : clip.events()) {
        // The open end leaves an event at exactly `to` for the next step, which begins there: one
        // at 0.5 is skipped by [0.25, 0.5) and fired by [0.5, 0.75).
        if (e.time < from || e.time > to || (e.time == to && !throughEnd)) {
            continue;
        }
        e.handler(object());
        if (run_ != run) {
            return false;
        }
    }
    return true;
}

} // namespace brawn
