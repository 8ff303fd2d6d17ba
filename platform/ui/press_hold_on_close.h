#pragma once

#include "platform/core/component.h"

namespace brawn {

// On a dialog, card or result screen that a tap closes: as it closes, the screens take no new
// press for a moment (UiSystem::holdPresses), so a second tap of a hasty double tap does not
// fall through to whatever lay under it.
class PressHoldOnClose final : public Component {
public:
    // Real seconds: about the gap between the two taps of a double tap.
    double seconds = 0.3;

protected:
    void onDeactivated() override;
};

} // namespace brawn
