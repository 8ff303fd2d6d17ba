#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class CameraSystem;
class TattooLevelMain;

// Sits on the body that receives the tattoo: a contact with the tattoo object (tagged
// "tattoo") hides the hint, hands the contact point to the tattoo controller, which starts the
// machine, turns the camera move under way into the tattoo view, and puts the tattoo object
// away.
class TattooApplied : public Component {
public:
    Ref<TattooLevelMain> main;
    // The mode camera on main's object; found before the first frame.
    Ref<CameraSystem> camManager;

protected:
    void onFirstFrame() override;
    void onContactEnter(const Contact& contact) override;
};

} // namespace brawn
