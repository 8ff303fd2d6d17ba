/*
 * Deactivating soon enough after a pointer release makes the UI system hold new presses.
 */
#include "platform/ui/press_hold_on_close.h"

#include "platform/engine/engine.h"
#include "platform/ui/ui_system.h"

namespace brawn {

void PressHoldOnClose::onDeactivated() {
    UiSystem& ui = engine().ui();
    if (ui.releasedWithin(tapReach)) {
        ui.holdPresses(seconds);
    }
}

} // namespace brawn
