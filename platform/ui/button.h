#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/ui/press_handler.h"

namespace brawn {

// A control that runs its click listeners when the pointer is pressed and released over it,
// and its refusal listeners instead while it takes no clicks (so a tap that cannot act can
// still be answered). It needs a raycast-target graphic on its object or below to be hit. The
// pressed state is there for the front-end to draw.
class Button final : public Component, public PressHandler {
public:
    Event<> onClick;
    // A pointer click while the button is not interactable.
    Event<> onRefused;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable, and no canvas group above forbids interaction.
    bool isInteractable() const;
    // Held down by the pointer while it takes clicks.
    bool isPressed() const { return pressed_ && isInteractable(); }

    // Runs the click listeners whatever the interactable state: for code that clicks on
    // purpose; a pointer click goes through isInteractable() first. A listener that throws is
    // reported as an engine error.
    void invokeClick() {
        guarded("click", [this] { onClick.invoke(); });
    }

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;

protected:
    void onDeactivated() override { pressed_ = false; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

} // namespace brawn
