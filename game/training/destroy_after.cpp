/*
 * A sequence started on creation waits in game time, then destroys the whole object, not just this
 * component.
 */
#include "game/training/destroy_after.h"

#include "platform/core/scene.h"

namespace brawn {

void DestroyAfter::onCreated() {
    startSequence(countdown());
}

Sequence DestroyAfter::countdown() {
    co_await wait::gameSeconds(seconds_);
    scene().destroy(object());
}

} // namespace brawn
