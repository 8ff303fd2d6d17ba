#pragma once

#include "platform/core/component.h"

namespace brawn {

// On a dialog, card or result screen that a tap closes: as a tap closes it, the screens take no
// new press for a moment (UiSystem::holdPresses), so a second tap of a hasty double tap does not
// fall through to whatever lay under it. Closed any other way (by the game, by code), it holds
// nothing.
class PressHoldOnClose final : public Component {
public:
    // Real seconds: about the gap between the two taps of a double tap.
    double seconds = 0.3;
    // How long after the finger lifted a close still counts as the tap's: a result screen's
    // buttons reload the game a moment later.
    double tapReach = 0.25;

protected:
    void onDeactivated() override;
};

} // namespace brawn
