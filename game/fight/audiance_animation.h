#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class Animator;

// Keeps a crowd from moving in lockstep: every `timeToChange` seconds of frame time it picks
// one of the crowd controller's three animations at random through the integer parameter
// "point" (0 and 1 twice as likely as 2).
class AudianceAnimation : public Component {
public:
    // Replaced before the first frame by the first controller on this object or below it.
    Ref<Animator> anim;
    float timeToChange = 2.0f;
    // Frame time since the last change was due.
    float time = 0.0f;

protected:
    void onFirstFrame() override;
    void onFrame() override;

private:
    void ChangeAnimation();
};

} // namespace brawn
