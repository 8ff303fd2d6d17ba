/*
 * Draws one clip index and uses it for both the parameter and the state to play.
 */
#include "game/fight/character_animation_play.h"

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/engine/engine.h"

namespace brawn {

void CharacterAnimationPlay::onActivated() {
    if (clips.empty()) {
        return;
    }
    const int i = engine().random().range(0, static_cast<int>(clips.size()));
    // Both calls must refer to the same clip, or the parameter would select a different state.
    anim->setInteger(animStateName, i + 1);
    anim->play(clips[static_cast<std::size_t>(i)]->name(), 0);
}

void CharacterAnimationPlay::TurnOff() {
    anim->setInteger(animStateName, 0);
}

} // namespace brawn
