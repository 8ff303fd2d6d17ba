#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class SceneObject;

// A hint for a player who has finished the tutorial and stopped touching: after `timer`
// seconds of play without a touch the hand is shown where it stands, and the next touch hides
// it again.
class HandTutWait : public Component {
public:
    Ref<SceneObject> hand;

    // Seconds of play without a touch before the hand is shown.
    float timer = 15.0f;

protected:
    void onFirstFrame() override;
    void onFrame() override;

private:
    float time = 0.0f;
};

} // namespace brawn
