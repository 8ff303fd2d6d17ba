#pragma once

#include "platform/ui/pointer_event.h"

namespace brawn {

// A component that takes presses on its screen element also derives from this. The UI system
// sends each event to the nearest object, from the element under the pointer up through its
// parents, that carries an active press handler, and to every such handler on that object.
class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    // Sent to the pressed object wherever the pointer is released.
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
    // Released over the same object that was pressed, and no drag elsewhere took the press.
    virtual void onPointerClick(const PointerEvent& /*event*/) {}
};

} // namespace brawn
