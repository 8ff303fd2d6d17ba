#pragma once

#include "platform/core/event.h"

namespace brawn {

class Collider;
struct Contact;

// The two kinds of scene event a contact relay raises.
struct ColliderEvents {
    // Listeners receive the other collider.
    using Collider = Event<::brawn::Collider&>;
    // Listeners receive the contact: the other object and the contact points.
    using Collision = Event<const Contact&>;
};

} // namespace brawn
