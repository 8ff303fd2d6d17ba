#pragma once

#include <string>

#include "game/world/all_tags.h"
#include "game/world/collider_events.h"
#include "platform/core/component.h"

namespace brawn {

// Turns the contacts of its object with objects of one tag into scene events, so that a scene
// reacts to, say, the player entering a volume by wiring listeners instead of writing code.
class TriggerOrCollisionEvents : public Component {
public:
    // The tag other objects must carry; None matches objects tagged "None".
    AllTags allTags = AllTags::None;
    // A matching collider entered this object's trigger volume.
    ColliderEvents::Collider trigEnter{"TriggerOrCollisionEvents.trigEnter"};
    // This object started touching a matching object.
    ColliderEvents::Collision colEnter{"TriggerOrCollisionEvents.colEnter"};
    // A matching collider left the trigger volume.
    ColliderEvents::Collider trigExit{"TriggerOrCollisionEvents.trigExit"};

    // The tag name of allTags.
    std::string CurrentString() const { return toString(allTags); }

protected:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onContactEnter(const Contact& contact) override;
};

} // namespace brawn
