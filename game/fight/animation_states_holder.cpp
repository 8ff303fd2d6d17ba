/*
 * Each pose method takes its number from AnimationStates and passes it to SetAnimation, which
 * alone checks for the controller and writes the parameter.
 */
#include "game/fight/animation_states_holder.h"

namespace brawn {

void AnimationStatesHolder::SetIdleAnimation() {
    SetAnimation(AnimationStates.idleState);
}

void AnimationStatesHolder::SetRunAnimation() {
    SetAnimation(AnimationStates.runState);
}

void AnimationStatesHolder::SetWinAnimation() {
    SetAnimation(AnimationStates.happyState);
}

void AnimationStatesHolder::SetLoseAnimation() {
    SetAnimation(AnimationStates.sadState);
}

void AnimationStatesHolder::SetDribbleAnimation() {
    SetAnimation(AnimationStates.dribbleState);
}

void AnimationStatesHolder::SetKickBallAnimation() {
    SetAnimation(AnimationStates.kickBallState);
}

// The parameter is addressed by its hash, computed once for the class, not by name.
void AnimationStatesHolder::SetAnimation(int index) {
    if (MainAnimator) {
        MainAnimator->setInteger(State, index);
    }
}

} // namespace brawn
