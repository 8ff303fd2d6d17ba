#include "game/fight/audiance_animation.h"

#include <cmath>

#include "platform/animation/animator.h"
#include "platform/core/scene_object.h"
#include "platform/engine/engine.h"

namespace brawn {

void AudianceAnimation::onFirstFrame() {
    anim = object().getComponentInChildren<Animator>();
    ChangeAnimation();
}

void AudianceAnimation::onFrame() {
    time += engine().time().deltaTime();
    if (time >= timeToChange) {
        ChangeAnimation();
        // What the frame ran past the change counts toward the next, so the changes keep
        // their pace at any frame rate.
        time = timeToChange > 0.0f ? std::fmod(time, timeToChange) : 0.0f;
    }
}

void AudianceAnimation::ChangeAnimation() {
    const int r = engine().random().range(0, 5);
    anim->setInteger("point", r / 2);
}

} // namespace brawn
