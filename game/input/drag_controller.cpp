/*
 * Measures each drag from a trailing point that starts at the press and chases the pointer, so the
 * direction reflects recent movement rather than the whole drag.
 */
#include "game/input/drag_controller.h"

#include <stdexcept>

#include "game/flow/ui_manager.h"
#include "platform/engine/engine.h"

namespace brawn {

void DragController::onBeginDrag(const PointerEvent& event) {
    lastPosition = event.position;
    dragStart.invoke(Vec3(event.position, 0));
}

void DragController::onDrag(const PointerEvent& event) {
    const Vec3 d(event.position - lastPosition, 0);
    // Normalising comes before the axes are reduced, so a diagonal drag of (3, 4) gives 0.6
    // horizontally, not 1.
    const Vec3 n = math::normalizedOrZero(d);
    switch (typeControls) {
    case TypeOfControls::OnlyHorizontal:
        directionMain = {n.x, 0, 0};
        break;
    case TypeOfControls::OnlyVertical:
        directionMain = {0, n.y, 0};
        break;
    case TypeOfControls::UniDirectional:
        // Screen height becomes depth here.
        directionMain = {n.x, 0, n.y};
        break;
    default:
        throw std::out_of_range("not a kind of drag control: " +
                                std::to_string(static_cast<int>(typeControls)));
    }
    // A frame of 0.05 s closes a fifth of the gap; the clamp keeps frames over 0.25 s from
    // overshooting the pointer.
    const float t = math::clamp01(engine().time().deltaTime() * 4.0f);
    lastPosition += (event.position - lastPosition) * t;
    mainDrag.invoke(directionMain);
}

void DragController::onEndDrag(const PointerEvent& event) {
    dragEnd.invoke(Vec3(event.position, 0));
}

void DragController::SetMovingStatus(bool status) {
    if (UiManager::IsPlaying() && !status) {
        directionMain = Vec3(0);
    }
}

} // namespace brawn
