#pragma once

#include "platform/ui/drag_handler.h"
#include "platform/ui/press_handler.h"

namespace brawn {

// For a component that takes both presses and drags. One that takes only one kind derives
// from PressHandler or DragHandler alone, so the other kind goes on to its parents.
class PointerHandler : public PressHandler, public DragHandler {};

} // namespace brawn
