#include "game/tattoo/drawing_surface_input.h"

#include "platform/gesture/drawing_surface.h"

namespace brawn {

void DrawingSurfaceInput::onBeginDrag(const PointerEvent& event) {
    // The drag begins past the threshold: the stroke starts where the finger went down.
    surface->beginStroke(event.pressPosition);
}

void DrawingSurfaceInput::onDrag(const PointerEvent& event) {
    surface->addPoint(event.position);
}

void DrawingSurfaceInput::onEndDrag(const PointerEvent& event) {
    surface->addPoint(event.position);
    surface->endStroke();
}

} // namespace brawn
