#pragma once

#include "game/fight/animator_state_index.h"
#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

// Switches a character between its named poses through the controller's one integer
// parameter "State"; the result screens use it for the fighter's win and lose poses. Without
// a controller every call does nothing.
class AnimationStatesHolder : public Component {
public:
    static inline const int State = Animator::stringToHash("State");

    AnimatorStateIndex AnimationStates;
    Ref<Animator> MainAnimator;

    void SetIdleAnimation();
    void SetRunAnimation();
    void SetWinAnimation();
    void SetLoseAnimation();
    void SetDribbleAnimation();
    void SetKickBallAnimation();

private:
    void SetAnimation(int index);
};

} // namespace brawn
