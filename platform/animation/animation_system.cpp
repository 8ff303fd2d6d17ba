#include "platform/animation/animation_system.h"

namespace brawn {

void AnimationSystem::update(float) {
    (void)scene_;
}

} // namespace brawn
