/*
 * Filters the physics callbacks of one object by tag and passes matching ones on. The tag name is
 * looked up for each callback, so a changed allTags applies from the next one.
 */
#include "game/world/trigger_or_collision_events.h"

#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"

namespace brawn {

void TriggerOrCollisionEvents::onTriggerEnter(Collider& other) {
    if (other.object().compareTag(CurrentString())) {
        trigEnter.invoke(other);
    }
}

void TriggerOrCollisionEvents::onTriggerExit(Collider& other) {
    if (other.object().compareTag(CurrentString())) {
        trigExit.invoke(other);
    }
}

void TriggerOrCollisionEvents::onContactEnter(const Contact& contact) {
    // A contact may carry no object, so that is tested first.
    if (contact.object && contact.object->compareTag(CurrentString())) {
        colEnter.invoke(contact);
    }
}

} // namespace brawn
