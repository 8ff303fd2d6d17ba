/*
 * Clears `filter` on each opening, since a leftover true would stop HandTut from starting a hide.
 */
#include "game/screens/hand_tuton_click.h"

#include "platform/core/scene_object.h"

namespace brawn {

void HandTutonClick::onActivated() {
    filter = false;
    hand->setActive(false);
}

} // namespace brawn
