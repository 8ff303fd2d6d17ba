#pragma once

#include "platform/ui/pointer_event.h"

namespace brawn {

// A component that takes drags on its screen element also derives from this. A drag goes to
// the nearest object with an active drag handler, from the pressed element up through its
// parents, once the pointer has moved past the UI system's drag threshold.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void onBeginDrag(const PointerEvent& /*event*/) {}
    // Every frame the pointer moves during the drag, the frame it began included.
    virtual void onDrag(const PointerEvent& /*event*/) {}
    virtual void onEndDrag(const PointerEvent& /*event*/) {}
};

} // namespace brawn
