#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

// Turns its object each frame to look at the main camera (the object tagged "MainCamera" when
// the first frame began); without one it does not turn.
class lookAt : public Component {
public:
    Ref<Transform> cam;

protected:
    void onFirstFrame() override;
    void onFrame() override;
};

} // namespace brawn
