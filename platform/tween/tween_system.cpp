/*
 * Advances tweens held in one list in the order they started. A text tween is run as a float tween
 * from 0 to 1 whose update callback builds and hands on the text. Ending or killing a single tween
 * just clears its active flag, and update() removes such entries after its loop, so callbacks may
 * start and kill tweens while the list is being walked.
 */
#include "platform/tween/tween_system.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/core/error_reporter.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/tween/text_reveal.h"

namespace brawn {

TweenSystem::TweenSystem(Random& random, ErrorReporter& errors)
    : random_(random), errors_(errors) {}

TweenSystem::~TweenSystem() = default;

TweenId TweenSystem::startFloat(FloatTween tween) {
    const TweenId id = nextId_++;
    entries_.push_back(std::make_unique<Entry>(Entry{id, std::move(tween)}));
    ++activeCount_;
    if (activeCount_ > tweenCapacity_ && !capacityWarned_) {
        capacityWarned_ = true;
        Log::warning(std::to_string(activeCount_) +
                     " tweens are running, more than the capacity of " +
                     std::to_string(tweenCapacity_));
    }
    return id;
}

TweenId TweenSystem::startText(TextTween tween) {
    // Copies the old text, because it is moved into the callback below as the text already shown.
    TextReveal reveal(tween.from, std::move(tween.to), tween.richText);
    // Unchanged text is not handed on, so a label is not rewritten on every update.
    auto update = [this, setText = std::move(tween.setText), scramble = tween.scramble,
                   reveal = std::move(reveal),
                   shown = std::move(tween.from)](float progress) mutable {
        std::string text = scramble == TextScramble::Numerals ? reveal.scrambled(progress, random_)
                                                              : reveal.at(progress);
        if (text != shown) {
            shown = std::move(text);
            setText(shown);
        }
    };
    // The float tween applies the ease, so the callback receives progress that is already eased.
    return startFloat({.from = 0.0f,
                       .to = 1.0f,
                       .duration = tween.duration,
                       .onUpdate = std::move(update),
                       .onComplete = std::move(tween.onComplete),
                       .ease = tween.ease});
}

void TweenSystem::kill(TweenId id) {
    if (Entry* entry = find(id); entry && entry->active) {
        end(*entry);
    }
}

bool TweenSystem::isActive(TweenId id) const {
    const Entry* entry = find(id);
    return entry && entry->active;
}

void TweenSystem::killAll() {
    for (auto& entry : entries_) {
        entry->active = false;
    }
    activeCount_ = 0;
    // During an update the loop still indexes the list and a callback's own entry is in use, so
    // removal is left to update().
    if (!updating_) {
        entries_.clear();
    }
}

void TweenSystem::setCapacity(int tweens, int sequences) {
    if (tweens < 0 || sequences < 0) {
        throw std::invalid_argument("tween capacities must not be negative");
    }
    tweenCapacity_ = tweens;
    sequenceCapacity_ = sequences;
    // A new capacity may be warned about again.
    capacityWarned_ = false;
    entries_.reserve(static_cast<std::size_t>(tweens));
}

void TweenSystem::update(float gameDeltaTime) {
    updating_ = true;
    // Tweens started by the callbacks below lie past `count` and wait for the next update.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the entry itself, not its slot, so it stays valid when a callback's new tween
        // makes the list grow.
        Entry& entry = *entries_[i];
        if (entry.active) {
            advance(entry, gameDeltaTime);
        }
    }
    updating_ = false;
    removeEnded();
}

TweenSystem::Entry* TweenSystem::find(TweenId id) const {
    // Ids grow with every start and removal keeps the order, so the entries stay sorted.
    const auto it =
        std::lower_bound(entries_.begin(), entries_.end(), id,
                         [](const auto& entry, TweenId key) { return entry->id < key; });
    return it != entries_.end() && (*it)->id == id ? it->get() : nullptr;
}

void TweenSystem::advance(Entry& entry, float deltaTime) {
    FloatTween& tween = entry.tween;
    entry.elapsed += deltaTime;
    // Negated so that a duration of 0 or NaN finishes at once and is never divided by. With
    // OutQuad, 10 to 20 over 2 s stands at 17.5 after 1 s.
    const bool finished = !(tween.duration > 0.0f) || entry.elapsed >= tween.duration;
    const float value =
        finished ? tween.to
                 : tween.from + (tween.to - tween.from) *
                                    applyEase(tween.ease, entry.elapsed / tween.duration);
    const bool ranThrough = errors_.guarded({}, "tween callback", [&] {
        if (tween.onUpdate) {
            tween.onUpdate(value);
        }
        // A callback may have killed its own tween.
        if (finished && entry.active) {
            // Ended before onComplete runs, so the callback sees its tween as inactive, and a
            // throw from it does not count the tween off twice.
            end(entry);
            if (tween.onComplete) {
                tween.onComplete();
            }
        }
    });
    // A tween whose onUpdate threw is still active; without this it would run again on the next
    // update.
    if (!ranThrough && entry.active) {
        end(entry);
    }
}

// The entry must be active, or the count would drop twice for one tween.
void TweenSystem::end(Entry& entry) {
    entry.active = false;
    --activeCount_;
}

void TweenSystem::removeEnded() {
    std::erase_if(entries_, [](const auto& entry) { return !entry->active; });
}

} // namespace brawn
