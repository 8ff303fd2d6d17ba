/*
 * Pointer events only record the press; a click is judged when it arrives, by the button's own
 * flag and the canvas groups on and above it.
 */
#include "platform/ui/button.h"

#include "platform/ui/canvas_group.h"

namespace brawn {

bool Button::isInteractable() const {
    return interactable_ && CanvasGroup::interactionAllowedAt(object());
}

void Button::onPointerDown(const PointerEvent&) {
    pressed_ = true;
}

void Button::onPointerUp(const PointerEvent&) {
    pressed_ = false;
}

void Button::onPointerClick(const PointerEvent&) {
    if (isInteractable()) {
        invokeClick();
    } else {
        onRefused.invoke();
    }
}

} // namespace brawn
