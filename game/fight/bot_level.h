#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class Animator;
class Text;

// The opponent's level label, shown only while the fighters push.
class BotLevel : public Component {
public:
    // The label on its own object.
    Ref<Text> lvltxt;
    // The opponent's animator: the first on this object or above it.
    Ref<Animator> Anim;

protected:
    void onFirstFrame() override;
    void onFrame() override;
};

} // namespace brawn
