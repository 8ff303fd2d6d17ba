#include "platform/tween/tween_system.h"

namespace brawn {

void TweenSystem::update(float) {}
void TweenSystem::killAll() {}

} // namespace brawn
