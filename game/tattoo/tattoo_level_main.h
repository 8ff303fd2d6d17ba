#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace brawn {

class SceneObject;

// The tattoo controller of the tattoo shop: once the drawing is accepted it closes the drawing
// screen and shows the tattoo object that goes to the body; from the contact on, the tattoo
// machine flies to the contact point and works there with puffs and short vibrations, and five
// seconds after the first contact the game reloads into the tattoo area. It sits on the same
// object as the mode camera.
class TattooLevelMain : public Component {
public:
    // Settings, and the state other components write, in the scene's order.
    // The tattoo object brought to the body; hidden before the first frame.
    Ref<SceneObject> applyTattoo;
    // The drawing screen, opened by the mode camera.
    Ref<SceneObject> drawCanvas;
    Ref<SceneObject> tattooMachine;
    // A puff made at the machine at every working step; its root carries the effect.
    Prefab cloudPart;
    // Set when the drawing is accepted.
    bool isTattooDrawn = false;
    // Set on contact with the body; the machine works from then on.
    bool isApply = false;
    // World position of the latest contact.
    Vec3 collidePoint{0};
    // The reload has not been started yet.
    bool once = true;

protected:
    void onFirstFrame() override;
    void onFrame() override;

private:
    void ApplyTattooOnPlayer();
    Sequence DrawTattooOnBody();
    Sequence MoveToTattooLevel();
};

} // namespace brawn
