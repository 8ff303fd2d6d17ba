#include "platform/ui/press_hold_on_close.h"

#include "platform/engine/engine.h"
#include "platform/ui/ui_system.h"

namespace brawn {

void PressHoldOnClose::onDeactivated() {
    engine().ui().holdPresses(seconds);
}

} // namespace brawn
