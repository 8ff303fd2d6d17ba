#pragma once

#include "platform/core/event.h"
#include "platform/core/math.h"

namespace brawn {

// The scene-event types of the input components.
struct EventsNew {
    // A scene event whose listeners receive one 3D vector.
    using Vector3 = Event<Vec3>;
};

} // namespace brawn
