#pragma once

#include "game/input/events_new.h"
#include "game/input/type_of_controls.h"
#include "platform/core/component.h"
#include "platform/ui/drag_handler.h"

namespace brawn {

// Turns pointer drags on its screen element into three scene events carrying directions,
// reduced to the axes that typeControls allows.
class DragController : public Component, public DragHandler {
public:
    TypeOfControls typeControls = TypeOfControls::OnlyHorizontal;
    // The trailing pointer position in screen pixels.
    Vec2 lastPosition{0};
    EventsNew::Vector3 dragStart{"DragController.dragStart"};
    EventsNew::Vector3 dragEnd{"DragController.dragEnd"};
    EventsNew::Vector3 mainDrag;
    // The last drag direction.
    Vec3 directionMain{0};

    // In play, false clears the direction.
    void SetMovingStatus(bool status);

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
};

} // namespace brawn
