#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/drag_handler.h"

namespace brawn {

class DrawingSurface;

// Turns the finger's drags on a screen element into strokes of a drawing surface: a drag
// from where the finger went down to where it lifts is one stroke. A press that never drags
// is a tap and draws nothing.
class DrawingSurfaceInput : public Component, public DragHandler {
public:
    Ref<DrawingSurface> surface;

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
};

} // namespace brawn
