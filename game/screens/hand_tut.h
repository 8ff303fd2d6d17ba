#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace brawn {

class SceneObject;

// A hand picture that follows the player's finger while it is on the screen and disappears
// at most 0.3 s after the finger lifts.
class HandTut : public Component {
public:
    // A hand picture on a screen-space canvas.
    Ref<SceneObject> hand;

    // The primary pointer's place in screen pixels while a finger is down on the screen.
    static std::optional<Vec2> fingerOnScreen();

protected:
    void onFirstFrame() override;
    void onFrame() override;

    // Whether the hide that follows the finger is waiting.
    bool filter = false;

private:
    Sequence hideAfterRelease();
};

} // namespace brawn
