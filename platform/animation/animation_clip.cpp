/*
 * Checks a clip's data as it is built up, so that its length is above 0 and its events stay in
 * time order.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace brawn {

AnimationClip::AnimationClip(std::string name, float length, bool loop, Sampler sampler)
    : name_(std::move(name)), length_(length), loop_(loop), sampler_(std::move(sampler)) {
    // Written as a negation so that NaN, which is not above 0 either, is refused as well.
    if (!(length_ > 0.0f)) {
        throw std::invalid_argument("clip '" + name_ + "' needs a length above 0 seconds");
    }
}

AnimationClip& AnimationClip::addEvent(float time, EventHandler handler) {
    if (time < 0.0f || time > length_) {
        throw std::invalid_argument("an event of clip '" + name_ + "' lies outside the clip");
    }
    if (!handler) {
        throw std::invalid_argument("an event of clip '" + name_ + "' has no handler");
    }
    if (loop_ && time == length_) {
        time = 0.0f;
    }
    // upper_bound lands after events of equal time, so those keep the order they were added. On a
    // looping 2 second clip, one added at 2 goes behind those already at 0.
    const auto at = std::upper_bound(events_.begin(), events_.end(), time,
                                     [](float t, const Event& e) { return t < e.time; });
    events_.insert(at, {time, std::move(handler)});
    return *this;
}

void AnimationClip::sample(SceneObject& object, float normalizedTime) const {
    if (sampler_) {
        sampler_(object, normalizedTime);
    }
}

} // namespace brawn
