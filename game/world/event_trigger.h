#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace brawn {

// Raises a scene event when told to, so that one control or animation moment of the scene can
// start whatever listeners are wired to it.
class EventTrigger : public Component {
public:
    Event<> onActionPerform{"EventTrigger.onActionPerform"};

    // Wired in the scene; nothing in the code calls it.
    void ActionPerform() { onActionPerform.invoke(); }
};

} // namespace brawn
