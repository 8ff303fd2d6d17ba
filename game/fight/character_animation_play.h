#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class AnimationClip;
class Animator;

// Starts one of a character's clips at random each time it is activated, so a row of the same
// figures does not move in step. The controller has one state per clip, named like the clip,
// selected by the integer parameter `animStateName` (clip i is value i + 1; 0 is none).
class CharacterAnimationPlay : public Component {
public:
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    Ref<Animator> anim;
    std::string animStateName = "State";

    // Sets the parameter back to 0; for the scene's events, as no code calls it.
    void TurnOff();

protected:
    void onActivated() override;
};

} // namespace brawn
