/*
 * Keeps two lists of raw pointers and walks them once per update, animators first. During an
 * update, leaving members become null instead of being erased, so the positions in a list hold
 * still until the sweep that ends its walk.
 */
#include "platform/animation/animation_system.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"

namespace brawn {

void AnimationSystem::update(float dt) {
    updating_ = true;
    advance(animators_, dt, "animator update");
    // This list's end is read when its own walk starts, so a clip player that an animator adds
    // still runs in this update.
    advance(clipPlayers_, dt, "clip player update");
    updating_ = false;
}

template <class T> void AnimationSystem::advance(Members<T>& members, float dt, const char* what) {
    // Members that join during the update start with the next one.
    const std::size_t end = members.list.size();
    // Goes by index, because an added member can make the vector reallocate, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < end; ++i) {
        T* member = members.list[i];
        if (!member || !member->isActiveAndEnabled()) {
            continue;
        }
        scene_.engine().errors().guarded(member->name(), what, [&] { member->advance(dt); });
    }
    if (members.hasGaps) {
        std::erase(members.list, nullptr);
        members.hasGaps = false;
    }
}

template <class T> void AnimationSystem::remove(Members<T>& members, T* member) {
    const auto it = std::find(members.list.begin(), members.list.end(), member);
    // Removing a component that is not in the list does nothing.
    if (it == members.list.end()) {
        return;
    }
    if (updating_) {
        *it = nullptr;
        members.hasGaps = true;
    } else {
        members.list.erase(it);
    }
}

void AnimationSystem::remove(Animator& animator) {
    remove(animators_, &animator);
}

void AnimationSystem::remove(ClipPlayer& player) {
    remove(clipPlayers_, &player);
}

template <class T> int AnimationSystem::count(const Members<T>& members) {
    // Skips the nulls of members that left during an update; an animator removed in the clip
    // player pass leaves one until the next update.
    return static_cast<int>(
        std::count_if(members.list.begin(), members.list.end(), [](T* m) { return m; }));
}

int AnimationSystem::animatorCount() const {
    return count(animators_);
}

int AnimationSystem::clipPlayerCount() const {
    return count(clipPlayers_);
}

} // namespace brawn
